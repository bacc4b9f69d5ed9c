#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::logic::ai::conditions::comparator {

// Research plans heaviest first. Like every AI comparator, equals answers
// false and the hash is 0.
class ResearchPlanByWeightComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ResearchPlanByWeightComparator)
public:
    ResearchPlanByWeightComparator() = default;

    // 1 when a is lighter, -1 when heavier, 0 for equal weights; a value
    // that is not a plan is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;
};

}  // namespace tavimore::logic::ai::conditions::comparator
