#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/Set.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace orvik::collection {

// A set of distinct elements with a count each: size() and the iterator
// see every distinct element once; counts are asked for separately.
class MultiSet : public virtual Set {
    ORVIK_INTERFACE(MultiSet)
public:
    virtual bool addCount(const runtime::Value& value, int32_t count) = 0;
    virtual bool removeCount(const runtime::Value& value, int32_t count) = 0;
    virtual bool setCount(const runtime::Value& value, int32_t count) = 0;
    // The element's count; 0 when absent.
    virtual int32_t elementCount(const runtime::Value& value) const = 0;
};

using MultiSetPtr = std::shared_ptr<MultiSet>;

}  // namespace orvik::collection
