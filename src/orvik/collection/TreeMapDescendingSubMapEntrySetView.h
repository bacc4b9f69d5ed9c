#pragma once

#include "orvik/collection/TreeMapNavigableSubMapEntrySetView.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The entry set of a range view in descending key order.
class TreeMapDescendingSubMapEntrySetView : public TreeMapNavigableSubMapEntrySetView {
    ORVIK_CLASS(TreeMapDescendingSubMapEntrySetView)
public:
    using TreeMapNavigableSubMapEntrySetView::TreeMapNavigableSubMapEntrySetView;
    iterator::IteratorPtr iterator() const override;
};

}  // namespace orvik::collection
