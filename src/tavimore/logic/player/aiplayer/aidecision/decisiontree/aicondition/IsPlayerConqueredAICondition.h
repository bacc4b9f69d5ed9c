#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat has been driven off the board: it owns no sector.
class IsPlayerConqueredAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerConqueredAICondition)
public:
    using AICondition::AICondition;
    ~IsPlayerConqueredAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
