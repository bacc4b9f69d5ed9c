#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether upgrades may begin: from the game's second round on.
class IsPlayerReadyForStartUpgradeAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerReadyForStartUpgradeAICondition)
public:
    using AICondition::AICondition;
    ~IsPlayerReadyForStartUpgradeAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
