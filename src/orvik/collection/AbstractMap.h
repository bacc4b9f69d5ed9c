#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/Map.h"
#include "orvik/collection/MapEntry.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// Skeleton of a map: every operation as a linear walk of entrySet() in its
// iteration order. A subclass supplies entrySet (a Set of MapEntry objects
// whose iterator's remove and whose clear change the map), put, clone,
// readObject and writeObject; without them these fail with a definition
// error "This method is not implemented". Maps that need fast lookups
// replace the walks (the hash map does).
class AbstractMap : public runtime::Object, public virtual Map {
    ORVIK_CLASS(AbstractMap)
public:
    bool containsKey(const runtime::Value& key) const override;
    bool containsValue(const runtime::Value& value) const override;
    runtime::Value get(const runtime::Value& key) const override;
    // An AbstractMapKeySet over this map, made once.
    SetPtr keySet() const override;
    SetPtr entrySet() const override;
    runtime::Value put(const runtime::Value& key, const runtime::Value& value) override;
    runtime::Value removeKey(const runtime::Value& key) override;
    // put of every entry of the other map, in its entry-set order.
    void putAll(const Map& map) override;
    // An AbstractMapValuesCollection over this map, made once.
    CollectionPtr values() const override;
    void clear() override;
    bool isEmpty() const override;
    int32_t size() const override;
    // Same size and, for every entry here, an equal value under its key
    // there (a null value: the key present with a null value). Capacities
    // and orders play no part.
    bool equals(const runtime::Value& other) const override;
    // The sum of the entries' hashes (key hash XOR value hash), wrapping.
    int32_t hashCode() const override;
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;
    // "{k=v, k2=v2}" in iteration order; the map itself shows as "(this Map)".
    std::string toString() const override;

protected:
    AbstractMap() = default;

    [[noreturn]] static void notImplemented();
    // The entry-set element as a MapEntry; a type error when it is none.
    static MapEntryPtr entryOf(const runtime::Value& element);

    // A pointer to one of this map's views that shares the map's ownership:
    // holding a view keeps its map alive, while the map owns its views and
    // a view points back at its map without owning it.
    template <class V>
    std::shared_ptr<V> shareView(const std::shared_ptr<V>& view) const {
        return std::shared_ptr<V>(viewOwner(), view.get());
    }
    // The object whose ownership keeps this map's views alive: the map
    // itself, unless the map is a view owned by another object (the tree
    // map's descending view answers with its tree map).
    virtual runtime::ObjectPtr viewOwner() const { return self(); }

    // The views, made on first request and kept for the map's life.
    mutable std::shared_ptr<Set> _keySet;
    mutable std::shared_ptr<Collection> _values;
};

using AbstractMapPtr = std::shared_ptr<AbstractMap>;

}  // namespace orvik::collection
