#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the Research action is offered.
class CanResearchAICondition : public AICondition {
    ORVIK_CLASS(CanResearchAICondition)
public:
    using AICondition::AICondition;
    ~CanResearchAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
