#pragma once

#include "orvik/collection/TreeMapNavigableSubMapIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The live entries of a range in descending key order.
class TreeMapNavigableSubMapDescendingEntryIterator : public TreeMapNavigableSubMapIterator {
    ORVIK_CLASS(TreeMapNavigableSubMapDescendingEntryIterator)
public:
    using TreeMapNavigableSubMapIterator::TreeMapNavigableSubMapIterator;
    runtime::Value next() override;
    void remove() override;
};

}  // namespace orvik::collection
