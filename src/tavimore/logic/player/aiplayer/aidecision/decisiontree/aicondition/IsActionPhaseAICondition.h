#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat takes its turn in the action phase: its action pool is
// its full action list. A seat that has passed is offered only reactions
// and answers false, so computer seats never react.
class IsActionPhaseAICondition : public AICondition {
    ORVIK_CLASS(IsActionPhaseAICondition)
public:
    using AICondition::AICondition;
    ~IsActionPhaseAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
