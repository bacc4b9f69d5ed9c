#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"

namespace tavimore::logic::ai::conditions {

// The fleet-for-fight condition of the enemy-player branch: where no fleet
// wins the whole battle, a seat without "neutron-bombs" facing a populace it
// cannot easily destroy, at a sector holding ships, forecasts its
// missile-carrying fleets once more with the attack on planets left out.
class EnoughFleetForFightWithEnemyPlayersAICondition : public EnoughFleetForFightAICondition {
    ORVIK_CLASS(EnoughFleetForFightWithEnemyPlayersAICondition)
public:
    EnoughFleetForFightWithEnemyPlayersAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                                   const helper::AIConfig& aiConfig);
    ~EnoughFleetForFightWithEnemyPlayersAICondition() override;

    graph::FlowData::List<BattleForecast> battleForecastsForFleets(const FleetList& fleets,
                                                            const std::shared_ptr<HexModel>& hexModel) override;
};

}  // namespace tavimore::logic::ai::conditions
