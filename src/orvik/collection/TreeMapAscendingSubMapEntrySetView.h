#pragma once

#include "orvik/collection/TreeMapNavigableSubMapEntrySetView.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The entry set of a range view in ascending key order.
class TreeMapAscendingSubMapEntrySetView : public TreeMapNavigableSubMapEntrySetView {
    ORVIK_CLASS(TreeMapAscendingSubMapEntrySetView)
public:
    using TreeMapNavigableSubMapEntrySetView::TreeMapNavigableSubMapEntrySetView;
    iterator::IteratorPtr iterator() const override;
};

}  // namespace orvik::collection
