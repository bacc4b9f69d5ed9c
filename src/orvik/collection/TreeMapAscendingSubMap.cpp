#include "orvik/collection/TreeMapAscendingSubMap.h"

#include <utility>

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapAscendingSubMapEntrySetView.h"
#include "orvik/collection/TreeMapDescendingSubMap.h"
#include "orvik/collection/TreeMapNavigableSubMapDescendingKeyIterator.h"
#include "orvik/collection/TreeMapNavigableSubMapKeyIterator.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace orvik::collection {

using runtime::Value;
using runtime::error::RangeError;

ORVIK_DEFINE_CLASS(TreeMapAscendingSubMap, "orvik.collection::TreeMapAscendingSubMap", TreeMapNavigableSubMap)

TreeMapAscendingSubMap::TreeMapAscendingSubMap(TreeMap* m, std::shared_ptr<TreeMap> keep, bool fromStart, Value lo,
                                               bool loInclusive, bool toEnd, Value hi, bool hiInclusive)
    : TreeMapNavigableSubMap(m, std::move(keep), fromStart, std::move(lo), loInclusive, toEnd, std::move(hi),
                             hiInclusive) {}

TreeMapEntryPtr TreeMapAscendingSubMap::subLowest() const { return absLowest(); }
TreeMapEntryPtr TreeMapAscendingSubMap::subHighest() const { return absHighest(); }
TreeMapEntryPtr TreeMapAscendingSubMap::subCeiling(const Value& key) const { return absCeiling(key); }
TreeMapEntryPtr TreeMapAscendingSubMap::subHigher(const Value& key) const { return absHigher(key); }
TreeMapEntryPtr TreeMapAscendingSubMap::subFloor(const Value& key) const { return absFloor(key); }
TreeMapEntryPtr TreeMapAscendingSubMap::subLower(const Value& key) const { return absLower(key); }

iterator::IteratorPtr TreeMapAscendingSubMap::keyIterator() const {
    return std::make_shared<TreeMapNavigableSubMapKeyIterator>(backingMapPtr(), absLowest(), absHighFence());
}

iterator::IteratorPtr TreeMapAscendingSubMap::descendingKeyIterator() const {
    return std::make_shared<TreeMapNavigableSubMapDescendingKeyIterator>(backingMapPtr(), absHighest(), absLowFence());
}

object::ComparatorPtr TreeMapAscendingSubMap::comparator() const {
    return m->comparator();
}

NavigableMapPtr TreeMapAscendingSubMap::descendingNavigableMap() const {
    if (!_descendingMapView) {
        _descendingMapView =
            std::make_shared<TreeMapDescendingSubMap>(m, keep, fromStart, lo, loInclusive, toEnd, hi, hiInclusive);
    }
    return share(_descendingMapView);
}

NavigableMapPtr TreeMapAscendingSubMap::subNavigableMap(const Value& fromKey, bool fromInclusive, const Value& toKey,
                                                        bool toInclusive) const {
    if (!inRangeInclusive(fromKey, fromInclusive)) throw RangeError("fromKey out of range");
    if (!inRangeInclusive(toKey, toInclusive)) throw RangeError("toKey out of range");
    return std::make_shared<TreeMapAscendingSubMap>(m, backingMapPtr(), false, fromKey, fromInclusive, false, toKey,
                                                    toInclusive);
}

NavigableMapPtr TreeMapAscendingSubMap::headNavigableMap(const Value& toKey, bool inclusive) const {
    if (!inRangeInclusive(toKey, inclusive)) throw RangeError("toKey out of range");
    return std::make_shared<TreeMapAscendingSubMap>(m, backingMapPtr(), fromStart, lo, loInclusive, false, toKey,
                                                    inclusive);
}

NavigableMapPtr TreeMapAscendingSubMap::tailNavigableMap(const Value& fromKey, bool inclusive) const {
    if (!inRangeInclusive(fromKey, inclusive)) throw RangeError("fromKey out of range");
    return std::make_shared<TreeMapAscendingSubMap>(m, backingMapPtr(), false, fromKey, inclusive, toEnd, hi,
                                                    hiInclusive);
}

std::shared_ptr<TreeMapNavigableSubMapEntrySetView> TreeMapAscendingSubMap::makeEntrySetView() const {
    return std::make_shared<TreeMapAscendingSubMapEntrySetView>(const_cast<TreeMapAscendingSubMap*>(this));
}

}  // namespace orvik::collection
