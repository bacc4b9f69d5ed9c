#pragma once

#include <cstddef>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// A typed vector seen element by element as values; Vector<T> holds the
// elements with their static type.
class VectorBase : public Object {
    ORVIK_CLASS(VectorBase)
public:
    virtual size_t length() const noexcept = 0;
    virtual Value getValue(size_t i) const = 0;
    // Stores v at i (the vector must already be long enough).
    virtual void setValue(size_t i, const Value& v) = 0;
    // Appends v as an element (a type error when it does not fit).
    virtual void pushValue(const Value& v) = 0;
    // Whether v can be stored as an element.
    virtual bool accepts(const Value& v) const noexcept = 0;
    // True when both are vectors of the same element type.
    virtual bool sameElementType(const VectorBase& other) const noexcept = 0;
    // Copies n elements from src[from] to this[to] (same element type).
    virtual void copyElements(const VectorBase& src, size_t from, size_t to, size_t n) = 0;
};

}  // namespace runtime
