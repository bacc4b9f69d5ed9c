#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// A given comparator reversed.
class ReverseComparator2 : public runtime::Object, public object::Comparator {
    ORVIK_CLASS(ReverseComparator2)
public:
    // An argument error "comparator must not be null" for null.
    explicit ReverseComparator2(object::ComparatorPtr cmp);

    // The wrapped comparator.
    const object::ComparatorPtr& comparator() const noexcept { return cmp; }

    // The wrapped comparator's compare(b, a).
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    // This very instance, or a ReverseComparator2 whose wrapped comparator
    // equals this one's by ObjectUtil (this one's first).
    bool equals(const runtime::Value& other) const override;
    // The wrapped comparator's hash with the sign bit flipped.
    int32_t hashCode() const override;

private:
    object::ComparatorPtr cmp;
};

}  // namespace orvik::collection
