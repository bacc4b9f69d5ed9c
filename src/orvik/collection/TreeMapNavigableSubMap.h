#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/NavigableMap.h"
#include "orvik/collection/NavigableSet.h"
#include "orvik/collection/TreeMapEntry.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

class TreeMap;
class TreeMapKeySet;
class TreeMapNavigableSubMapEntrySetView;

// A live view of the keys of one TreeMap that lie between two optional
// bounds, in ascending or descending order: the common base of
// TreeMapAscendingSubMap and TreeMapDescendingSubMap. It holds no entries:
// every look-up, insertion and removal goes to the backing map, and the
// view shows the map's changes at once. The bounds are in the backing map's
// own order (also for a descending view) and need not be keys of the map.
//
// Ownership: a view that the tree map hands out as its descending view, and
// the views that view caches, belong to the tree map (keep is null) and hand
// out pointers that share the tree map's ownership; every other view shares
// the ownership of its backing map itself (keep). Iterators keep the backing
// map alive.
//
// containsValue, clear (the keys in range only), putAll (entry by entry;
// "key out of range" at the first key outside), values, equals, hashCode and
// toString (in the view's order) are the abstract map's. Cloning and
// streaming a view are the definition error "This method is not implemented";
// the direction-dependent operations of the bare base are the definition
// error "abstract method".
class TreeMapNavigableSubMap : public AbstractMap, public virtual NavigableMap {
    ORVIK_CLASS(TreeMapNavigableSubMap)
public:
    // With both bounds, lo above hi is an argument error "fromKey > toKey";
    // with one bound it is compared with itself, so that a bound the ordering
    // cannot compare fails here with the ordering's error.
    TreeMapNavigableSubMap(TreeMap* m, std::shared_ptr<TreeMap> keep, bool fromStart, runtime::Value lo,
                           bool loInclusive, bool toEnd, runtime::Value hi, bool hiInclusive);
    ~TreeMapNavigableSubMap() override;

    // Range tests, all through the backing map's compare.
    bool tooLow(const runtime::Value& key) const;
    bool tooHigh(const runtime::Value& key) const;
    bool inRange(const runtime::Value& key) const;
    // The bounds taken as inclusive whatever their flags.
    bool inClosedRange(const runtime::Value& key) const;
    bool inRangeInclusive(const runtime::Value& key, bool inclusive) const;

    // Live entries at the range's ends and next to a key, in the backing
    // map's ascending order; null when none lies in range.
    TreeMapEntryPtr absLowest() const;
    TreeMapEntryPtr absHighest() const;
    TreeMapEntryPtr absCeiling(const runtime::Value& key) const;
    TreeMapEntryPtr absHigher(const runtime::Value& key) const;
    TreeMapEntryPtr absFloor(const runtime::Value& key) const;
    TreeMapEntryPtr absLower(const runtime::Value& key) const;
    // The first entry beyond the range above / below it; null without that bound.
    TreeMapEntryPtr absHighFence() const;
    TreeMapEntryPtr absLowFence() const;

    // Direction-dependent operations.
    virtual TreeMapEntryPtr subLowest() const;
    virtual TreeMapEntryPtr subHighest() const;
    virtual TreeMapEntryPtr subCeiling(const runtime::Value& key) const;
    virtual TreeMapEntryPtr subHigher(const runtime::Value& key) const;
    virtual TreeMapEntryPtr subFloor(const runtime::Value& key) const;
    virtual TreeMapEntryPtr subLower(const runtime::Value& key) const;
    virtual iterator::IteratorPtr keyIterator() const;
    virtual iterator::IteratorPtr descendingKeyIterator() const;
    SetPtr entrySet() const override;
    object::ComparatorPtr comparator() const override;
    NavigableMapPtr descendingNavigableMap() const override;
    NavigableMapPtr subNavigableMap(const runtime::Value& fromKey, bool fromInclusive, const runtime::Value& toKey,
                                    bool toInclusive) const override;
    NavigableMapPtr headNavigableMap(const runtime::Value& toKey, bool inclusive) const override;
    NavigableMapPtr tailNavigableMap(const runtime::Value& fromKey, bool inclusive) const override;

    // Map operations.
    // Without bounds the backing map's size; else the entry-set view's
    // count, taken again after each structural change of the backing map.
    int32_t size() const override;
    bool isEmpty() const override;
    bool containsKey(const runtime::Value& key) const override;
    // Null for a key out of range.
    runtime::Value get(const runtime::Value& key) const override;
    // A range error "key out of range" for a key out of range.
    runtime::Value put(const runtime::Value& key, const runtime::Value& value) override;
    // Null, and no change, for a key out of range.
    runtime::Value removeKey(const runtime::Value& key) override;
    runtime::Value remove(const runtime::Value& key) { return removeKey(key); }
    // An empty view is an argument error "e is null".
    runtime::Value firstKey() const override;
    runtime::Value lastKey() const override;
    MapEntryPtr firstEntry() const override;
    MapEntryPtr lastEntry() const override;
    MapEntryPtr pollFirstEntry() override;
    MapEntryPtr pollLastEntry() override;
    MapEntryPtr ceilingEntry(const runtime::Value& key) const override;
    runtime::Value ceilingKey(const runtime::Value& key) const override;
    MapEntryPtr higherEntry(const runtime::Value& key) const override;
    runtime::Value higherKey(const runtime::Value& key) const override;
    MapEntryPtr floorEntry(const runtime::Value& key) const override;
    runtime::Value floorKey(const runtime::Value& key) const override;
    MapEntryPtr lowerEntry(const runtime::Value& key) const override;
    runtime::Value lowerKey(const runtime::Value& key) const override;
    SetPtr keySet() const override;
    NavigableSetPtr navigableKeySet() const override;
    NavigableSetPtr descendingNavigableKeySet() const override;
    SortedMapPtr subMap(const runtime::Value& fromKey, const runtime::Value& toKey) const override;
    SortedMapPtr headMap(const runtime::Value& toKey) const override;
    SortedMapPtr tailMap(const runtime::Value& fromKey) const override;

    // The view's state, for the library and tests.
    TreeMap& backingMap() const noexcept { return *m; }
    // The backing map as an owning pointer.
    std::shared_ptr<TreeMap> backingMapPtr() const;
    bool isFromStart() const noexcept { return fromStart; }
    bool isToEnd() const noexcept { return toEnd; }

protected:
    runtime::ObjectPtr viewOwner() const override;
    [[noreturn]] static void abstractMethod();

    // Hands out a view this view owns with the ownership of viewOwner().
    template <class V>
    std::shared_ptr<V> share(const std::shared_ptr<V>& view) const {
        return std::shared_ptr<V>(viewOwner(), view.get());
    }

    TreeMap* m;
    // The backing map's ownership, unless the map owns this view (see above).
    std::shared_ptr<TreeMap> keep;
    runtime::Value lo;
    runtime::Value hi;
    bool fromStart;
    bool toEnd;
    bool loInclusive;
    bool hiInclusive;
    mutable std::shared_ptr<TreeMapNavigableSubMap> _descendingMapView;
    mutable std::shared_ptr<TreeMapNavigableSubMapEntrySetView> _entrySetView;
    mutable std::shared_ptr<TreeMapKeySet> _navigableKeySetView;

    friend class TreeMapNavigableSubMapEntrySetView;

private:
    // The entry-set view, made on first request (the counted size lives there).
    TreeMapNavigableSubMapEntrySetView& entrySetView() const;
    virtual std::shared_ptr<TreeMapNavigableSubMapEntrySetView> makeEntrySetView() const;
};

using TreeMapNavigableSubMapPtr = std::shared_ptr<TreeMapNavigableSubMap>;

}  // namespace orvik::collection
