#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the walk's build schedule holds a structure to build.
class IsAnyStructuresToBuildAICondition : public AICondition {
    ORVIK_CLASS(IsAnyStructuresToBuildAICondition)
public:
    using AICondition::AICondition;
    ~IsAnyStructuresToBuildAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
