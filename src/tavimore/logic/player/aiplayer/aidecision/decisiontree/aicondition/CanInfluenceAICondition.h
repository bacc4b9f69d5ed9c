/*
 * Declares a decision tree condition that adds no fields to AICondition and passes its answer on
 * through the result kept there.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the Influence action is offered.
class CanInfluenceAICondition : public AICondition {
    ORVIK_CLASS(CanInfluenceAICondition)
public:
    using AICondition::AICondition;
    ~CanInfluenceAICondition() override;

    // Replaces the base's evaluation, which alone would leave the condition fulfilled even with no
    // Influence on offer.
    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
