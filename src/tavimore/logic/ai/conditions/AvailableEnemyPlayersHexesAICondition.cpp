/*
 * Looks for hexes the seat could attack this turn and hands them on through the walk data. One
 * pass over the board's sectors collects two lists: start hexes, where the seat has ships that no
 * planned route has claimed, and candidate hexes, held by an opponent and of suitable worth. The
 * candidates are then matched against the reach of each start. The route maps must already be in
 * the walk data, since they decide which ships count as free.
 */
#include "tavimore/logic/ai/conditions/AvailableEnemyPlayersHexesAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

using model::board::HexModel;
using model::PlayerColor;
using model::ship::ShipType;
using HexList = orvik::collection::TypedList<HexModel>;

ORVIK_DEFINE_CLASS(AvailableEnemyPlayersHexesAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableEnemyPlayersHexesAICondition",
                   AICondition)

AvailableEnemyPlayersHexesAICondition::AvailableEnemyPlayersHexesAICondition(
    const std::shared_ptr<PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

AvailableEnemyPlayersHexesAICondition::~AvailableEnemyPlayersHexesAICondition() = default;

void AvailableEnemyPlayersHexesAICondition::evaluate() {
    AICondition::evaluate();
    // The result starts as false so that the early return below needs no cleanup of its own.
    setResult(false);
    graph::FlowData& data = walkData();
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();

    // Adds up the claims of all route maps first, so that ships promised to different routes are
    // counted together in the test below.
    model::player::aiplayer::aidecision::AIReservedShipsForMove reserved;
    if (const auto& routeMaps = data.allRouteMaps()) {
        for (const auto& routeMap : *routeMaps) reserved.reserveShipsByMapRoute(RulesSupport::present(routeMap));
    }

    auto starts = HexList::create();
    auto candidates = HexList::create();
    const auto& sectors = *RulesSupport::present(gameModel.boardModel()).sectors();
    for (const auto& sector : sectors) {
        auto hex = AIConditionSupport::hexOfSector(gameModel, *sector);
        for (const auto& type : ShipType::all()) {
            // Ships are free only above the reserved number: 3 ships with 2 reserved leave one to
            // move, while 2 with 2 reserved leave none.
            if (sector->shipsPerPlayerAndType(*color, *type) <=
                reserved.shipsCountReservedForShipType(*type, hex->idx())) {
                continue;
            }
            if (RulesSupport::present(gameModel.shipDesignForTypeAndPlayerColor(*type, color)).speed() <= 0) continue;
            starts->add(hex);
            // One free, moving ship type is enough; leaving the loop here keeps the hex from being
            // added again for another type.
            break;
        }
        const auto& owner = sector->ownerColor();
        // Owner colours are compared as pointers, so this relies on each colour being one shared
        // object. A sector without an owner counts as a target only while no Ancient ships are in
        // it.
        bool enemy = owner ? owner != color : sector->allShipsPerPlayer(*PlayerColor::Ancient()) == 0;
        if (!enemy) continue;
        int32_t points = helper.victoryPointsForHexModel(hex, color, aiConfig());
        if (points >= _minimalVictoryPoints && points <= _maximalVictoryPoints) candidates->add(hex);
    }

    auto found = HexList::create();
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    for (const auto& start : *starts) {
        // Once each candidate has been reached, further starts can add nothing. With no candidates
        // both sizes are 0 and the loop ends before any reach is computed.
        if (found->size() == candidates->size()) break;
        auto reach = rules.destinationHexesForMoveShipType(
            ShipType::Interceptor(), ai::helper::AIHelperNode::combatRange(), start->idx(), color, aiConfig().gameModel());
        if (!reach) continue;
        for (const auto& candidate : *candidates) {
            // Several starts may reach the same candidate; the second test keeps it in the list
            // once, which the size comparison above depends on.
            if (reach->contains(runtime::Value(candidate)) && !found->contains(runtime::Value(candidate))) {
                found->add(candidate);
            }
        }
    }
    if (found->isEmpty()) return;
    data.setHexModelsForFight(helper.sortHexModelsForFight(*found, color, aiConfig()));
    setResult(true);
}

}  // namespace tavimore::logic::ai::conditions
