#pragma once

#include "orvik/collection/TreeMapNavigableSubMapIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The keys of a range in descending order.
class TreeMapNavigableSubMapDescendingKeyIterator : public TreeMapNavigableSubMapIterator {
    ORVIK_CLASS(TreeMapNavigableSubMapDescendingKeyIterator)
public:
    using TreeMapNavigableSubMapIterator::TreeMapNavigableSubMapIterator;
    runtime::Value next() override;
    void remove() override;
};

}  // namespace orvik::collection
