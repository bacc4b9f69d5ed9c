#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat has already taken an Upgrade action this round.
class IsAnyUpgradeDoneInRoundAICondition : public AICondition {
    ORVIK_CLASS(IsAnyUpgradeDoneInRoundAICondition)
public:
    using AICondition::AICondition;
    ~IsAnyUpgradeDoneInRoundAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
