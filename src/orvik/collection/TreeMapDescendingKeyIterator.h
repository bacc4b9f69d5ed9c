#pragma once

#include "orvik/collection/TreeMapPrivateEntryIterator.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// Hands out the keys of a TreeMap in descending order; its removal keeps
// the next entry as it is.
class TreeMapDescendingKeyIterator : public TreeMapPrivateEntryIterator {
    ORVIK_CLASS(TreeMapDescendingKeyIterator)
public:
    using TreeMapPrivateEntryIterator::TreeMapPrivateEntryIterator;
    runtime::Value next() override;
    void remove() override;
};

}  // namespace orvik::collection
