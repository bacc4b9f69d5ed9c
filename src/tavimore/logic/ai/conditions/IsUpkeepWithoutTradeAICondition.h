#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"

namespace tavimore::logic::ai::conditions {

// The exit of the upkeep tree: in the last round the seat trades toward
// money as long as trade can bring any (not fulfilled, naming Money and
// that amount); in every other round fulfilled, and the seat passes.
class IsUpkeepWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(IsUpkeepWithoutTradeAICondition)
public:
    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~IsUpkeepWithoutTradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
