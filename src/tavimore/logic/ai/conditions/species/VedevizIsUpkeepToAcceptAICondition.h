#pragma once

#include <cstdint>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"

namespace tavimore::logic::ai::conditions::species {

// The Vedeviz upkeep test: as the common one, and refused as well when the
// money income with the next disc's upkeep is at the limit or below (the
// common reservation and flow-data entry stay; the refusing branches do
// not read them).
class VedevizIsUpkeepToAcceptAICondition : public IsUpkeepToAcceptAICondition {
    ORVIK_CLASS(VedevizIsUpkeepToAcceptAICondition)
public:
    using IsUpkeepToAcceptAICondition::IsUpkeepToAcceptAICondition;
    ~VedevizIsUpkeepToAcceptAICondition() override;

    static constexpr int32_t minimalIncomeAfterUpkeep() noexcept { return -10; }

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions::species
