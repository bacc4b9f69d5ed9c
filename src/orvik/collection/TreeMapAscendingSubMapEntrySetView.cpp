#include "orvik/collection/TreeMapAscendingSubMapEntrySetView.h"

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "orvik/collection/TreeMapNavigableSubMapEntryIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapAscendingSubMapEntrySetView, "orvik.collection::TreeMapAscendingSubMapEntrySetView",
                   TreeMapNavigableSubMapEntrySetView)

iterator::IteratorPtr TreeMapAscendingSubMapEntrySetView::iterator() const {
    return std::make_shared<TreeMapNavigableSubMapEntryIterator>(map->backingMapPtr(), map->absLowest(), map->absHighFence());
}

}  // namespace orvik::collection
