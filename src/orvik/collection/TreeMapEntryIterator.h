#pragma once

#include "orvik/collection/TreeMapPrivateEntryIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Hands out the live entries of a TreeMap in ascending key order.
class TreeMapEntryIterator : public TreeMapPrivateEntryIterator {
    ORVIK_CLASS(TreeMapEntryIterator)
public:
    using TreeMapPrivateEntryIterator::TreeMapPrivateEntryIterator;
    runtime::Value next() override;
};

}  // namespace orvik::collection
