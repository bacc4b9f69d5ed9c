#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat's species has colony ships and Colonize is offered
// (which the rules do only while a colony ship is left).
class CanColonizeAICondition : public AICondition {
    ORVIK_CLASS(CanColonizeAICondition)
public:
    using AICondition::AICondition;
    ~CanColonizeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
