#pragma once

#include "orvik/collection/TreeMapPrivateEntryIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Hands out the values of a TreeMap in ascending key order.
class TreeMapValueIterator : public TreeMapPrivateEntryIterator {
    ORVIK_CLASS(TreeMapValueIterator)
public:
    using TreeMapPrivateEntryIterator::TreeMapPrivateEntryIterator;
    runtime::Value next() override;
};

}  // namespace orvik::collection
