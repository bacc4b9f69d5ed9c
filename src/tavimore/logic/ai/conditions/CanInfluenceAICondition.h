#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the Influence action is offered.
class CanInfluenceAICondition : public AICondition {
    ORVIK_CLASS(CanInfluenceAICondition)
public:
    using AICondition::AICondition;
    ~CanInfluenceAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
