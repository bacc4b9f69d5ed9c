#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the Upgrade action is offered.
class CanUpgradeAICondition : public AICondition {
    ORVIK_CLASS(CanUpgradeAICondition)
public:
    using AICondition::AICondition;
    ~CanUpgradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
