#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat takes its turn in the action phase: its action pool is
// its full action list. A seat that has passed is offered only reactions
// and answers false, so computer seats never react.
class IsActionPhaseAICondition : public AICondition {
    ORVIK_CLASS(IsActionPhaseAICondition)
public:
    using AICondition::AICondition;
    ~IsActionPhaseAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
