/*
 * Declares the interface that joins OrderedSet and MultiSet; both inherit Set virtually, so an
 * implementing object has one Set part, not two. The count calls take a position where those of
 * MultiSet take the element.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/MultiSet.h"
#include "orvik/collection/OrderedSet.h"
#include "runtime/ClassDecl.h"

namespace orvik::collection {

// A multiset whose distinct elements have positions: the counts by position.
class OrderedMultiSet : public virtual OrderedSet, public virtual MultiSet {
    ORVIK_INTERFACE(OrderedMultiSet)
public:
    virtual bool addCountAt(int32_t index, int32_t count) = 0;
    virtual bool removeCountAt(int32_t index, int32_t count) = 0;
    virtual bool setCountAt(int32_t index, int32_t count) = 0;
    virtual int32_t elementCountAt(int32_t index) const = 0;
};

using OrderedMultiSetPtr = std::shared_ptr<OrderedMultiSet>;

}  // namespace orvik::collection
