#pragma once

#include "orvik/collection/TreeMapPrivateEntryIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Hands out the keys of a TreeMap in ascending order.
class TreeMapKeyIterator : public TreeMapPrivateEntryIterator {
    ORVIK_CLASS(TreeMapKeyIterator)
public:
    using TreeMapPrivateEntryIterator::TreeMapPrivateEntryIterator;
    runtime::Value next() override;
};

}  // namespace orvik::collection
