#pragma once

#include <memory>

#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

class AICondition;

// A partial copy of a decision's model on which a condition may try a build
// freely, with the seat in it and a configuration over it (same rules and
// helper). The decision's own model is never changed.
struct PlanningCopy {
    model::player::PlayerModelPtr player;
    helper::AIConfig config;

    // A new partial copy of the configuration's model.
    static PlanningCopy of(const helper::AIConfig& aiConfig, const std::shared_ptr<model::PlayerColor>& playerColor);
    // The reserved copy: the seat's stock lowered by the walk's reservations.
    static PlanningCopy reserved(const std::shared_ptr<AICondition>& condition);
    // The trade copy of a reserved copy: its materials raised by what one
    // trade could bring.
    static PlanningCopy withMaterialsTrade(const PlanningCopy& reservedCopy);

    int32_t materials() const;
};

}  // namespace tavimore::logic::ai::conditions
