#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// The natural order (compare of ObjectUtil) reversed. One instance exists
// for the whole run, REVERSE_ORDER(); it is stateless, so every thread may
// use it.
class ReverseComparator : public runtime::Object, public object::Comparator {
    ORVIK_CLASS(ReverseComparator)
private:
    struct Token {};

public:
    // Only REVERSE_ORDER() makes one.
    explicit ReverseComparator(Token) {}

    static const std::shared_ptr<ReverseComparator>& REVERSE_ORDER();

    // compare of ObjectUtil with the arguments exchanged.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    // True only for the shared instance itself.
    bool equals(const runtime::Value& other) const override;
    // The shared instance's identity hash (holds for one run only).
    int32_t hashCode() const override;
};

}  // namespace orvik::collection
