/*
 * Takes the inherited battle forecasts first and widens them only when that list comes back empty.
 * The second pass has to get through a row of gates: the seat's technology, the populace on the
 * hex, the presence of ships there and, fleet by fleet, the missiles. A gate that fails ends the
 * search or skips the fleet, so the usual cost is just the inherited pass. Whichever pass finds
 * something, the caller gets it in the same list object.
 */
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithEnemyPlayersAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(EnoughFleetForFightWithEnemyPlayersAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughFleetForFightWithEnemyPlayersAICondition",
                   EnoughFleetForFightAICondition)

EnoughFleetForFightWithEnemyPlayersAICondition::EnoughFleetForFightWithEnemyPlayersAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : EnoughFleetForFightAICondition(playerColor, aiConfig) {}

EnoughFleetForFightWithEnemyPlayersAICondition::~EnoughFleetForFightWithEnemyPlayersAICondition() = default;

namespace {

// Goes by the design the fleet's owner currently has for each ship type, not by single ships.
// Types the fleet has no ship of are skipped, so a missile design counts only when a ship of that
// type is present; one such type is enough.
bool carriesMissiles(const model::combat::Fleet& fleet, const model::GameModelNode& gameModel) {
    for (const auto& type : model::ship::ShipType::all()) {
        if (fleet.shipCount(type) <= 0) continue;
        const auto& design = RulesSupport::present(gameModel.shipDesignForTypeAndPlayerColor(*type, fleet.ownerColor()));
        auto missiles = design.filterMissileAbilities();
        if (missiles && !missiles->isEmpty()) return true;
    }
    return false;
}

}  // namespace

graph::FlowData::List<model::combat::BattleForecast> EnoughFleetForFightWithEnemyPlayersAICondition::battleForecastsForFleets(
    const FleetList& fleets, const std::shared_ptr<HexModel>& hexModel) {
    auto forecasts = EnoughFleetForFightAICondition::battleForecastsForFleets(fleets, hexModel);
    // A single forecast from the inherited pass is enough to stop here, so the two kinds of
    // forecast never mix in one list.
    if (!forecasts->isEmpty()) return forecasts;
    const auto& player = RulesSupport::present(currentPlayerModel());
    if (RulesSupport::present(player.technologyTrack()).hasTechnologyWithName("neutron-bombs")) return forecasts;
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    if (rules.isHexModelWithEasyPopulationDestruction(hexModel, aiConfig().gameModel())) {
        return forecasts;
    }
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    bool anyShips = false;
    for (const auto& color : model::PlayerColor::all()) {
        // Colours are not filtered, so the seat's own ships count too. Once one colour has ships,
        // the short circuit spares the remaining lookups.
        anyShips = anyShips || sector.allShipsPerPlayer(*color) > 0;
    }
    if (!anyShips) return forecasts;
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    for (const auto& fleet : fleets) {
        if (!carriesMissiles(RulesSupport::present(fleet), gameModel)) continue;
        // The last argument asks for the forecast without the attack on planets. A null forecast
        // is left out, so this loop adds no null entries.
        if (auto forecast = battleForecastsForFleet(fleet, hexModel, true)) forecasts->add(forecast);
    }
    return forecasts;
}

}  // namespace tavimore::logic::ai::conditions
