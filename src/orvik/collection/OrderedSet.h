#pragma once

#include <memory>

#include "orvik/collection/List.h"
#include "orvik/collection/Set.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// A set whose elements also have positions.
class OrderedSet : public virtual Set, public virtual List {
    ORVIK_INTERFACE(OrderedSet)
};

using OrderedSetPtr = std::shared_ptr<OrderedSet>;

}  // namespace orvik::collection
