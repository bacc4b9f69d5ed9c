#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat is offered an action that serves a fight: Move, Build
// or Upgrade.
class CanFightAICondition : public AICondition {
    ORVIK_CLASS(CanFightAICondition)
public:
    CanFightAICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    ~CanFightAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
