#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::conditions {

// Turns the battle forecasts of the fleet-for-fight condition before it
// into routes: per battle place the shortest route map of its forecasts,
// one route per ship along the shortest path, accepted against the move
// budget. Accepted routes form one new route map appended to allRouteMaps;
// their ships are reserved and their moves added to reservedMoves. The trees
// lead both children to the same node: the condition serves for what it
// leaves in the flow data.
//
// Where more of the seat's ships can reach a battle place than the fleet
// holds, the ships nearest to it go, equal distances in board order.
class CanMoveFleetToTargetAICondition : public AICondition {
    ORVIK_CLASS(CanMoveFleetToTargetAICondition)
public:
    CanMoveFleetToTargetAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                    const helper::AIConfig& aiConfig);
    ~CanMoveFleetToTargetAICondition() override;

    void evaluate() override;

    // The list put under allRouteMaps (earlier route maps, then this one's);
    // null when nothing was accepted.
    const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps() const noexcept { return _routeMaps; }

    // The routes for one forecast, or null when no ship of the fleet can go:
    // from every free-ship sector other than the battle place's, ships of
    // the fleet's types not reserved, that may move and reach the place at
    // the fight range; at most as many per type as the fleet holds.
    model::player::aiplayer::aidecision::AIRouteMapPtr routeMapForBattleForecast(
        const model::combat::BattleForecast& battleForecast, int32_t moveFactor,
        const model::player::aiplayer::aidecision::AIReservedShipsForMove& reservedShips) const;

private:
    graph::FlowData::List<graph::FlowData::RouteMap> _routeMaps;
};

}  // namespace tavimore::logic::ai::conditions
