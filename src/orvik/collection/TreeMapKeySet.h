#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractSet.h"
#include "orvik/collection/NavigableMap.h"
#include "orvik/collection/NavigableSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The live key view of a NavigableMap: a TreeMap or one of its range views,
// in the map's order. Every operation goes to the map. It accepts no
// additions; its range and descending forms are new key sets over the map's
// range and descending views.
class TreeMapKeySet : public AbstractSet, public virtual NavigableSet {
    ORVIK_CLASS(TreeMapKeySet)
public:
    // m is the map behind the set. A set that its map owns (the map's cached
    // key set) keeps nothing; any other set keeps the map alive through keep.
    explicit TreeMapKeySet(NavigableMap* m, std::shared_ptr<NavigableMap> keep = nullptr);

    // The key iterator of the map behind the set (ascending in its order).
    // Behind a map that is neither a TreeMap nor a TreeMapNavigableSubMap
    // both iterators are an argument error "this TreeMapKeySet must be
    // created using TreeMap or TreeMapNavigableSubMap instance".
    iterator::IteratorPtr iterator() const override;
    iterator::IteratorPtr descendingIterator() const override;
    int32_t size() const override;
    bool isEmpty() const override;
    bool contains(const runtime::Value& value) const override;
    void clear() override;
    // The map's removeKey; true when the map's size changed.
    bool remove(const runtime::Value& value) override;

    runtime::Value lower(const runtime::Value& e) const override;
    runtime::Value floor(const runtime::Value& e) const override;
    runtime::Value ceiling(const runtime::Value& e) const override;
    runtime::Value higher(const runtime::Value& e) const override;
    // An empty map is an argument error "e is null".
    runtime::Value first() const override;
    runtime::Value last() const override;
    object::ComparatorPtr comparator() const override;
    // The key of the map's polled entry; null when empty.
    runtime::Value pollFirst() override;
    runtime::Value pollLast() override;
    NavigableSetPtr subNavigableSet(const runtime::Value& fromElement, bool fromInclusive,
                                    const runtime::Value& toElement, bool toInclusive) const override;
    NavigableSetPtr headNavigableSet(const runtime::Value& toElement, bool inclusive) const override;
    NavigableSetPtr tailNavigableSet(const runtime::Value& fromElement, bool inclusive) const override;
    SortedSetPtr subSet(const runtime::Value& fromElement, const runtime::Value& toElement) const override;
    SortedSetPtr headSet(const runtime::Value& toElement) const override;
    SortedSetPtr tailSet(const runtime::Value& fromElement) const override;
    NavigableSetPtr descendingNavigableSet() const override;

private:
    static NavigableSetPtr over(NavigableMapPtr map);

    NavigableMap* m;
    std::shared_ptr<NavigableMap> keep;
};

using TreeMapKeySetPtr = std::shared_ptr<TreeMapKeySet>;

}  // namespace orvik::collection
