#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractSet.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/Owned.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Distinct elements kept as the keys of an inner HashMap (each mapped to
// true), so membership, hashing and iteration order are the map's.
//
// Stored form ("orvik.collection::HashSet"): "map", the inner HashMap.
class HashSet : public AbstractSet {
    ORVIK_CLASS(HashSet)
public:
    static constexpr int32_t DEFAULT_INITIAL_CAPACITY = 16;
    static constexpr double DEFAULT_LOAD_FACTOR = 0.75;

    // The inner map's argument errors apply.
    explicit HashSet(Owned, int32_t initialCapacity = DEFAULT_INITIAL_CAPACITY,
                     double loadFactor = DEFAULT_LOAD_FACTOR);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<HashSet> create(Args&&... args) {
        return makeOwned<HashSet>(std::forward<Args>(args)...);
    }

    // True when the element was absent.
    bool add(const runtime::Value& value) override;
    // True when the element was present.
    bool remove(const runtime::Value& value) override;
    bool contains(const runtime::Value& value) const override;
    int32_t size() const override;
    bool isEmpty() const override;
    void clear() override;
    // The inner map's key iterator.
    iterator::IteratorPtr iterator() const override;
    // A new set of initial capacity size(), filled in this set's order (so
    // its own table decides its order); elements cloned through the
    // context when one is given.
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // "map" must hold a HashMap (a type error otherwise); it is put in place as stored.
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The inner map, for diagnostics and the library.
    const HashMapPtr& innerMap() const noexcept { return map; }

private:
    HashMapPtr map;
};

using HashSetPtr = std::shared_ptr<HashSet>;

}  // namespace orvik::collection
