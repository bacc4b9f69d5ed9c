#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// Whether the seat is offered an action that serves a fight: Move, Build
// or Upgrade.
class CanFightAICondition : public AICondition {
    ORVIK_CLASS(CanFightAICondition)
public:
    CanFightAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig);
    ~CanFightAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
