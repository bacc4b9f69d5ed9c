#include "orvik/collection/TreeMapDescendingSubMapEntrySetView.h"

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "orvik/collection/TreeMapNavigableSubMapDescendingEntryIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapDescendingSubMapEntrySetView, "orvik.collection::TreeMapDescendingSubMapEntrySetView",
                   TreeMapNavigableSubMapEntrySetView)

iterator::IteratorPtr TreeMapDescendingSubMapEntrySetView::iterator() const {
    return std::make_shared<TreeMapNavigableSubMapDescendingEntryIterator>(map->backingMapPtr(), map->absHighest(), map->absLowFence());
}

}  // namespace orvik::collection
