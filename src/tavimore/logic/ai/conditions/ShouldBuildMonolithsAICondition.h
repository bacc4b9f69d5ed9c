#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether monoliths are wanted: only in the game's last round.
class ShouldBuildMonolithsAICondition : public AICondition {
    ORVIK_CLASS(ShouldBuildMonolithsAICondition)
public:
    using AICondition::AICondition;
    ~ShouldBuildMonolithsAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
