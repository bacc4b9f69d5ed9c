/*
 * Declares a decision tree condition with no fields of its own, whose answer reaches the tree
 * through the result kept by AICondition.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat is offered a Move action.
class CanMoveAICondition : public AICondition {
    ORVIK_CLASS(CanMoveAICondition)
public:
    CanMoveAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig);
    ~CanMoveAICondition() override;

    // Without this override the base's evaluation would stand and the condition would be fulfilled
    // whatever is offered.
    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
