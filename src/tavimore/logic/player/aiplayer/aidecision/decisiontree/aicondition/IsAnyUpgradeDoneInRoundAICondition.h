#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat has already taken an Upgrade action this round.
class IsAnyUpgradeDoneInRoundAICondition : public AICondition {
    ORVIK_CLASS(IsAnyUpgradeDoneInRoundAICondition)
public:
    using AICondition::AICondition;
    ~IsAnyUpgradeDoneInRoundAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
