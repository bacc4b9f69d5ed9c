#include "orvik/collection/TreeMapDescendingSubMap.h"

#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapAscendingSubMap.h"
#include "orvik/collection/TreeMapDescendingSubMapEntrySetView.h"
#include "orvik/collection/TreeMapNavigableSubMapDescendingKeyIterator.h"
#include "orvik/collection/TreeMapNavigableSubMapKeyIterator.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(TreeMapDescendingSubMap, "orvik.collection::TreeMapDescendingSubMap", TreeMapNavigableSubMap)

TreeMapDescendingSubMap::TreeMapDescendingSubMap(TreeMap* m, std::shared_ptr<TreeMap> keep, bool fromStart, Value lo,
                                                 bool loInclusive, bool toEnd, Value hi, bool hiInclusive)
    : TreeMapNavigableSubMap(m, std::move(keep), fromStart, std::move(lo), loInclusive, toEnd, std::move(hi),
                             hiInclusive),
      _reverseComparator(CollectionUtil::reverseOrder(m->comparator())) {}

TreeMapEntryPtr TreeMapDescendingSubMap::subLowest() const { return absHighest(); }
TreeMapEntryPtr TreeMapDescendingSubMap::subHighest() const { return absLowest(); }
TreeMapEntryPtr TreeMapDescendingSubMap::subCeiling(const Value& key) const { return absFloor(key); }
TreeMapEntryPtr TreeMapDescendingSubMap::subHigher(const Value& key) const { return absLower(key); }
TreeMapEntryPtr TreeMapDescendingSubMap::subFloor(const Value& key) const { return absCeiling(key); }
TreeMapEntryPtr TreeMapDescendingSubMap::subLower(const Value& key) const { return absHigher(key); }

iterator::IteratorPtr TreeMapDescendingSubMap::keyIterator() const {
    return std::make_shared<TreeMapNavigableSubMapDescendingKeyIterator>(backingMapPtr(), absHighest(), absLowFence());
}

iterator::IteratorPtr TreeMapDescendingSubMap::descendingKeyIterator() const {
    return std::make_shared<TreeMapNavigableSubMapKeyIterator>(backingMapPtr(), absLowest(), absHighFence());
}

object::ComparatorPtr TreeMapDescendingSubMap::comparator() const {
    return _reverseComparator;
}

NavigableMapPtr TreeMapDescendingSubMap::descendingNavigableMap() const {
    if (!_descendingMapView) {
        _descendingMapView =
            std::make_shared<TreeMapAscendingSubMap>(m, keep, fromStart, lo, loInclusive, toEnd, hi, hiInclusive);
    }
    return share(_descendingMapView);
}

NavigableMapPtr TreeMapDescendingSubMap::subNavigableMap(const Value& fromKey, bool fromInclusive, const Value& toKey,
                                                         bool toInclusive) const {
    if (!inRangeInclusive(fromKey, fromInclusive)) throw RangeError("fromKey out of range");
    if (!inRangeInclusive(toKey, toInclusive)) throw RangeError("toKey out of range");
    return std::make_shared<TreeMapDescendingSubMap>(m, backingMapPtr(), false, toKey, toInclusive, false, fromKey,
                                                     fromInclusive);
}

NavigableMapPtr TreeMapDescendingSubMap::headNavigableMap(const Value& toKey, bool inclusive) const {
    if (!inRangeInclusive(toKey, inclusive)) throw RangeError("toKey out of range");
    return std::make_shared<TreeMapDescendingSubMap>(m, backingMapPtr(), false, toKey, inclusive, toEnd, hi,
                                                     hiInclusive);
}

NavigableMapPtr TreeMapDescendingSubMap::tailNavigableMap(const Value& fromKey, bool inclusive) const {
    if (!inRangeInclusive(fromKey, inclusive)) throw RangeError("fromKey out of range");
    return std::make_shared<TreeMapDescendingSubMap>(m, backingMapPtr(), fromStart, lo, loInclusive, false, fromKey,
                                                     inclusive);
}

std::shared_ptr<TreeMapNavigableSubMapEntrySetView> TreeMapDescendingSubMap::makeEntrySetView() const {
    return std::make_shared<TreeMapDescendingSubMapEntrySetView>(const_cast<TreeMapDescendingSubMap*>(this));
}

}  // namespace orvik::collection
