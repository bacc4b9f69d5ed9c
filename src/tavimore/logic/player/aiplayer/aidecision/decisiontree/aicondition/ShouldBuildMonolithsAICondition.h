#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether monoliths are wanted: only in the game's last round.
class ShouldBuildMonolithsAICondition : public AICondition {
    ORVIK_CLASS(ShouldBuildMonolithsAICondition)
public:
    using AICondition::AICondition;
    ~ShouldBuildMonolithsAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
