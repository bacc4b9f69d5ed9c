#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat is offered a Move action.
class CanMoveAICondition : public AICondition {
    ORVIK_CLASS(CanMoveAICondition)
public:
    CanMoveAICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    ~CanMoveAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
