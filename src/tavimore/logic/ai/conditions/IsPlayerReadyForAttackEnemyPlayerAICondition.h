#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether it is late enough to attack other players: from the fourth
// round (counter 3) on.
class IsPlayerReadyForAttackEnemyPlayerAICondition : public AICondition {
    ORVIK_CLASS(IsPlayerReadyForAttackEnemyPlayerAICondition)
public:
    IsPlayerReadyForAttackEnemyPlayerAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                                 const helper::AIConfig& aiConfig);
    ~IsPlayerReadyForAttackEnemyPlayerAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
