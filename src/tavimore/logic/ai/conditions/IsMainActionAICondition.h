#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the turn's main action is still open: the offered actions are
// more than the core actions (diplomacy, trade, colonise, pass).
class IsMainActionAICondition : public AICondition {
    ORVIK_CLASS(IsMainActionAICondition)
public:
    using AICondition::AICondition;
    ~IsMainActionAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
