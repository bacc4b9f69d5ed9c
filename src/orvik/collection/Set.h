#pragma once

#include <memory>

#include "orvik/collection/Collection.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// A collection that holds every element at most once (the multisets hold
// distinct elements with a count each). Declares nothing of its own.
class Set : public virtual Collection {
    ORVIK_INTERFACE(Set)
};

using SetPtr = std::shared_ptr<Set>;

}  // namespace orvik::collection
