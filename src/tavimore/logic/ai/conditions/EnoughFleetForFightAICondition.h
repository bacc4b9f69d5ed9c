#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleForecast.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat's ships already on the board can win the battles at the
// hexes under hexModelsForFight (most valuable first). Hexes already won by
// the ships there keep those ships on hold; for every other hex, every fleet
// of one or two free ships that reaches it is forecast, and one smallest
// winning fleet per hex is chosen, no ship counted twice. The chosen
// forecasts go under battleForecasts, the holds under reservedShips, for the
// move-to-target condition after it. Hexes already targeted by a planned
// route map and ships bound to one are left out.
//
// Every forecast is a battle estimate (isSufficientFleetOnHexModel, the
// helper's simulated battles), one step that tests may replace.
class EnoughFleetForFightAICondition : public AICondition {
    ORVIK_CLASS(EnoughFleetForFightAICondition)
public:
    using Fleet = model::combat::Fleet;
    using FleetList = orvik::collection::TypedList<Fleet>;
    using FleetListPtr = std::shared_ptr<FleetList>;
    using HexModel = model::board::HexModel;
    using BattleForecast = model::combat::BattleForecast;
    using AIReservedShipsForMove = model::player::aiplayer::aidecision::AIReservedShipsForMove;

    EnoughFleetForFightAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                   const helper::AIConfig& aiConfig);
    ~EnoughFleetForFightAICondition() override;

    void evaluate() override;

    // One forecast per chosen battle place, in fight order; null until chosen.
    const graph::FlowData::List<BattleForecast>& battleForecasts() const noexcept { return _battleForecasts; }

    // The forecasts of the candidate fleets at the hex that win, in
    // candidate order; an empty list when none does.
    virtual graph::FlowData::List<BattleForecast> battleForecastsForFleets(const FleetList& fleets,
                                                                    const std::shared_ptr<HexModel>& hexModel);
    // The candidate fleet's forecast at the hex, or null when it does not
    // win. At a hex another colour owns, the owner's virtual defence of two
    // Starbases joins the battle.
    virtual std::shared_ptr<BattleForecast> battleForecastsForFleet(const std::shared_ptr<Fleet>& fleet,
                                                                    const std::shared_ptr<HexModel>& hexModel,
                                                                    bool isIgnoredPlanetsAttack);

    // Every distinct fleet of one or two of the seat's free movable ships
    // (a type repeated as often as it is available, singles and pairs in list
    // order), less the ships bound to the route maps and, when given, those
    // on hold. With a destination, only ships whose type reaches it at the
    // fight range count. Starbases never enter a fleet.
    FleetListPtr allOurFleetCombinationsWithRouteMaps(const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps,
                                                      const AIReservedShipsForMove* holdReservations,
                                                      const std::shared_ptr<HexModel>& destination) const;
    // One forecast per battle place (consecutive forecasts of one place form
    // its group): of those whose fleet the ships still free can make up, the
    // one with the fewest ships, the earliest on equal size; its ships are
    // then taken. Holds on the fight list's hexes up to a place are taken
    // before its group is examined. A place without a qualifying forecast
    // gets none.
    graph::FlowData::List<BattleForecast> battleForecastsWithUniqueFleetsForBattleForecasts(
        const orvik::collection::TypedList<BattleForecast>& forecasts,
        const orvik::collection::TypedList<HexModel>& fightList, const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps,
        const AIReservedShipsForMove& holdReservations) const;

protected:
    // The battle estimate: whether the seat wins at the hex with the fleets
    // added (none: the ships there as they stand), the share of wins in
    // winChance: the helper's estimate.
    virtual bool isSufficientFleetOnHexModel(const std::shared_ptr<HexModel>& hexModel, const FleetListPtr& fleets,
                                             double& winChance, bool isIgnoredPlanetsAttack);
    void setBattleForecasts(graph::FlowData::List<BattleForecast> forecasts) noexcept {
        _battleForecasts = std::move(forecasts);
    }

private:
    graph::FlowData::List<BattleForecast> _battleForecasts;
};

}  // namespace tavimore::logic::ai::conditions
