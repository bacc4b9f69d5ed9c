#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/AbstractSet.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/MultiSet.h"
#include "orvik/collection/Owned.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Distinct elements with a count each, kept in an inner HashMap from
// element to count: size() counts distinct elements and the iterator gives
// each once, in the map's order. Changing the count of an element already
// present is no structural change (open iterators go on). Callers pass
// positive counts; negative ones are stored as given.
//
// Stored form ("orvik.collection::HashMultiSet"): "map", the inner HashMap
// whose values are the counts.
class HashMultiSet : public AbstractSet, public virtual MultiSet {
    ORVIK_CLASS(HashMultiSet)
public:
    explicit HashMultiSet(Owned, int32_t initialCapacity = HashMap::DEFAULT_INITIAL_CAPACITY,
                          double loadFactor = HashMap::DEFAULT_LOAD_FACTOR);
    // Collections are only made owned (see Owned.h).
    template <class... Args>
    static std::shared_ptr<HashMultiSet> create(Args&&... args) {
        return makeOwned<HashMultiSet>(std::forward<Args>(args)...);
    }

    // Count plus 1; always true.
    bool add(const runtime::Value& value) override;
    // Count 0: false. Otherwise count plus count (a new element starts there); true.
    bool addCount(const runtime::Value& value, int32_t count) override;
    // Absent: false. Count above 1: lowered by 1; otherwise removed. True.
    bool remove(const runtime::Value& value) override;
    // Count 0 or absent: false. Lowered by count, or removed when that
    // leaves nothing; true.
    bool removeCount(const runtime::Value& value, int32_t count) override;
    // Count 0 removes (true when present); absent: stored, true; present:
    // replaced, true when it changed.
    bool setCount(const runtime::Value& value, int32_t count) override;
    int32_t elementCount(const runtime::Value& value) const override;
    bool contains(const runtime::Value& value) const override;
    int32_t size() const override;
    bool isEmpty() const override;
    void clear() override;
    // The inner map's key iterator; its remove takes all occurrences.
    iterator::IteratorPtr iterator() const override;
    // Against a MultiSet: every distinct element there has at least its
    // count here. Otherwise: every element there is contained.
    bool containsAll(const Collection& c) const override;
    bool addAll(const Collection& c) override;
    bool removeAll(const Collection& c) override;
    bool retainAll(const Collection& c) override;
    // A MultiSet: the same number of distinct elements, each with the same
    // count there. Another Set: the same size, every element there counted
    // once here. Anything else: false.
    bool equals(const runtime::Value& other) const override;
    runtime::ObjectPtr clone(object::CloningContext* context = nullptr) const override;
    // "map" must hold a HashMap (a type error otherwise).
    void readObject(object::ObjectInputStream& input) override;
    void writeObject(object::ObjectOutputStream& output) const override;

    // The inner map, for diagnostics and the library.
    const HashMapPtr& innerMap() const noexcept { return map; }

private:
    HashMapPtr map;
};

using HashMultiSetPtr = std::shared_ptr<HashMultiSet>;

}  // namespace orvik::collection
