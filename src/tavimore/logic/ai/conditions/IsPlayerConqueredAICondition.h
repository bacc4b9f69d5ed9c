#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat has been driven off the board: it owns no sector.
class IsPlayerConqueredAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerConqueredAICondition)
public:
    using AICondition::AICondition;
    ~IsPlayerConqueredAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
