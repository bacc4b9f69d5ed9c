#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Whether some route map is planned on the walk.
class IsAnyShipToMoveAICondition : public AICondition {
    ORVIK_CLASS(IsAnyShipToMoveAICondition)
public:
    IsAnyShipToMoveAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                               const helper::AIConfig& aiConfig);
    ~IsAnyShipToMoveAICondition() override;

    void evaluate() override;
};

}  // namespace tavimore::logic::ai::conditions
