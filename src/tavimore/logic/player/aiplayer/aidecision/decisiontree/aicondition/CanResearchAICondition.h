/*
 * Declares the condition that guards the research steps, as in the Rerudo tree, where an
 * unfulfilled answer leaves the branch before a plan is made.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the Research action is offered.
class CanResearchAICondition : public AICondition {
    ORVIK_CLASS(CanResearchAICondition)
public:
    using AICondition::AICondition;
    ~CanResearchAICondition() override;

    // Sets the result anew on each call, so it follows the offers of that moment.
    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
