#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether upgrades may begin: from the game's second round on.
class IsPlayerReadyForStartUpgradeAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerReadyForStartUpgradeAICondition)
public:
    using AICondition::AICondition;
    ~IsPlayerReadyForStartUpgradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
