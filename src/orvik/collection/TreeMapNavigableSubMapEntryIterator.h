#pragma once

#include "orvik/collection/TreeMapNavigableSubMapIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// The live entries of a range in ascending key order.
class TreeMapNavigableSubMapEntryIterator : public TreeMapNavigableSubMapIterator {
    ORVIK_CLASS(TreeMapNavigableSubMapEntryIterator)
public:
    using TreeMapNavigableSubMapIterator::TreeMapNavigableSubMapIterator;
    runtime::Value next() override;
    void remove() override;
};

}  // namespace orvik::collection
