#pragma once

#include <memory>

#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// A range view in the reverse of the backing map's order; its bounds stay in
// the backing map's order (a descending sub map from 70 to 30 has lo 30 and
// hi 70).
class TreeMapDescendingSubMap : public TreeMapNavigableSubMap {
    ORVIK_CLASS(TreeMapDescendingSubMap)
public:
    TreeMapDescendingSubMap(TreeMap* m, std::shared_ptr<TreeMap> keep, bool fromStart, runtime::Value lo, bool loInclusive,
                      bool toEnd, runtime::Value hi, bool hiInclusive);

    TreeMapEntryPtr subLowest() const override;
    TreeMapEntryPtr subHighest() const override;
    TreeMapEntryPtr subCeiling(const runtime::Value& key) const override;
    TreeMapEntryPtr subHigher(const runtime::Value& key) const override;
    TreeMapEntryPtr subFloor(const runtime::Value& key) const override;
    TreeMapEntryPtr subLower(const runtime::Value& key) const override;
    iterator::IteratorPtr keyIterator() const override;
    iterator::IteratorPtr descendingKeyIterator() const override;
    object::ComparatorPtr comparator() const override;
    // The view's one view in the other direction over the same bounds.
    NavigableMapPtr descendingNavigableMap() const override;
    // New views inside this one: a bound outside this view's range is a
    // range error "fromKey out of range" / "toKey out of range" (the from
    // bound is tested first); an exclusive bound may sit on this view's end.
    NavigableMapPtr subNavigableMap(const runtime::Value& fromKey, bool fromInclusive, const runtime::Value& toKey,
                                    bool toInclusive) const override;
    NavigableMapPtr headNavigableMap(const runtime::Value& toKey, bool inclusive) const override;
    NavigableMapPtr tailNavigableMap(const runtime::Value& fromKey, bool inclusive) const override;

private:
    std::shared_ptr<TreeMapNavigableSubMapEntrySetView> makeEntrySetView() const override;

    // The reverse of the backing map's comparator, made with the view.
    object::ComparatorPtr _reverseComparator;
};

}  // namespace orvik::collection
