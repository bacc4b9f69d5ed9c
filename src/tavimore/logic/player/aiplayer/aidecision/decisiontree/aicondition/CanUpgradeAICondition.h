/*
 * Declares a decision tree condition that keeps no findings, only the fulfilled or unfulfilled
 * result held by AICondition.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the Upgrade action is offered.
class CanUpgradeAICondition : public AICondition {
    ORVIK_CLASS(CanUpgradeAICondition)
public:
    using AICondition::AICondition;
    ~CanUpgradeAICondition() override;

    // Overrides the base's evaluation, which by itself would report the condition fulfilled
    // without looking at the offers.
    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
