#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the walk's research plan needs no science by trade; otherwise it
// names Science with the plan's shortfall. Reached only behind a fulfilled
// research-plan condition, which put the plan into the flow data.
class CanResearchTechnologyWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(CanResearchTechnologyWithoutTradeAICondition)
public:
    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~CanResearchTechnologyWithoutTradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
