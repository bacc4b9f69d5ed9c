#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"

namespace tavimore::logic::ai::conditions {

// Behind a conquered seat: in the last round it trades toward science as
// long as trade can bring any (not fulfilled, naming Science and that
// amount); in every other round fulfilled.
class IsConqueredPlayerTurnWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(IsConqueredPlayerTurnWithoutTradeAICondition)
public:
    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~IsConqueredPlayerTurnWithoutTradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
