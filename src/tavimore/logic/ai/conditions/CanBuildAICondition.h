#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the Build action is offered and some ship could be built on one
// of the seat's sectors once a trade has brought what it can of materials.
class CanBuildAICondition : public AICondition {
    ORVIK_CLASS(CanBuildAICondition)
public:
    using AICondition::AICondition;
    ~CanBuildAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
