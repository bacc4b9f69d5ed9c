/*
 * Plans which ships fly to which battle place and records the plan in the walk's flow data.
 * Evaluation reads forecasts, influences, earlier route maps and reserved moves, builds a
 * candidate route map per forecast, and keeps the shortest one for each place. Each accepted map
 * reserves its ships and moves before the next place is considered, so earlier places in the
 * forecast list have first claim. The route builder itself only reads the reservations; changing
 * them is left to the evaluation.
 */
#include "tavimore/logic/ai/conditions/CanMoveFleetToTargetAICondition.h"

#include <algorithm>
#include <vector>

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
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

using model::board::HexModel;
using model::player::aiplayer::aidecision::AIMoveRoute;
using model::player::aiplayer::aidecision::AIRouteMap;
using model::player::aiplayer::aidecision::AIRouteMapPtr;
using model::player::aiplayer::aidecision::AIReservedShipsForMove;
using model::ship::ShipType;
using HexList = orvik::collection::TypedList<HexModel>;

ORVIK_DEFINE_CLASS(CanMoveFleetToTargetAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanMoveFleetToTargetAICondition",
                   AICondition)

namespace {

// Adds up in 64 bits, so many long routes cannot overflow the sum before addMoves turns it into
// the 32-bit result.
int32_t totalLength(const AIRouteMap& routeMap) {
    int64_t length = 0;
    for (const auto& route : routeMap) length += RulesSupport::present(route).length();
    return AIConditionSupport::addMoves(0, length);
}

// One path offered for one ship, in the order the sectors were visited.
struct Offer {
    std::shared_ptr<ShipType> type;
    // Shared by all offers of one type from one sector.
    std::shared_ptr<HexList> path;
    bool chosen = false;
};

}  // namespace

CanMoveFleetToTargetAICondition::CanMoveFleetToTargetAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanMoveFleetToTargetAICondition::~CanMoveFleetToTargetAICondition() = default;

// Works in three steps: gather one offer per sendable ship, choose the nearest offers per type,
// and turn the chosen ones into routes. The result may hold fewer ships than the fleet asks for.
AIRouteMapPtr CanMoveFleetToTargetAICondition::routeMapForBattleForecast(
    const model::combat::BattleForecast& battleForecast, int32_t moveFactor,
    const AIReservedShipsForMove& reservedShips) const {
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    const auto& battlePlace = RulesSupport::present(battleForecast.battlePlaceHexModel());
    const auto& fleet = RulesSupport::present(battleForecast.attackingFleet());

    std::vector<Offer> offers;
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector == battlePlace.sector() || sector->allShipsPerPlayer(*color) <= 0) continue;
        if (!AIConditionSupport::isFreeShipSector(sector, color, aiConfig())) continue;
        auto hex = AIConditionSupport::hexOfSector(gameModel, *sector);
        for (const auto& type : ShipType::all()) {
            // Ships promised to other routes are subtracted first. With 5 present, 2 reserved and
            // a fleet wanting 4, 3 are free and 3 are offered; a zero or negative number offers
            // none.
            int32_t free = sector->shipsPerPlayerAndType(*color, *type) -
                           reservedShips.shipsCountReservedForShipType(*type, hex->idx());
            int32_t toSend = std::min(free, fleet.shipCount(type));
            if (toSend <= 0 || !rules.canMoveShipTypeFrom(type, hex->idx(), color, aiConfig().gameModel())) continue;
            // The reachable hexes serve twice: they rule out sectors too far from the battle
            // place, and they are then handed to the path search.
            auto reach =
                rules.destinationHexesForMoveShipType(type, moveFactor, hex->idx(), color, aiConfig().gameModel());
            if (!reach || !reach->contains(runtime::Value(battleForecast.battlePlaceHexModel()))) continue;
            auto path = rules.bestRouteToMoveShipType(type, hex->idx(), battlePlace.idx(), color, *reach, false,
                                                      aiConfig().gameModel());
            if (!path || path->isEmpty()) continue;
            for (int32_t i = 0; i < toSend; ++i) offers.push_back({type, path});
        }
    }

    // Per type, the shortest paths go first, the earliest offered on equal
    // length, until the fleet's ships of the type are served.
    for (const auto& type : ShipType::all()) {
        // With 2 ships wanted and paths of 3, 2 and 2 hexes, both paths of 2 are chosen. The
        // strict comparison keeps the earlier offer on a tie, and running out of offers ends the
        // type early.
        for (int32_t wanted = fleet.shipCount(type); wanted > 0; --wanted) {
            Offer* nearest = nullptr;
            for (auto& offer : offers) {
                if (offer.chosen || offer.type != type) continue;
                if (!nearest || offer.path->size() < nearest->path->size()) nearest = &offer;
            }
            if (!nearest) break;
            nearest->chosen = true;
        }
    }
    AIRouteMapPtr routeMap;
    // Routes are added in offer order, not by nearness. The map is created on the first chosen
    // offer, so a returned map has at least one route and null means no ship can go.
    for (const auto& offer : offers) {
        if (!offer.chosen) continue;
        if (!routeMap) routeMap = AIRouteMap::create();
        // Each route gets its own copy of the hexes, since several ships may share one offered
        // path.
        auto hexes = HexList::create(offer.path->size());
        hexes->addAll(*offer.path);
        routeMap->add(std::make_shared<AIMoveRoute>(color, offer.type, hexes));
    }
    return routeMap;
}

void CanMoveFleetToTargetAICondition::evaluate() {
    AICondition::evaluate();
    // Unfulfilled until a plan exists, replacing the result of the base evaluation.
    setResult(false);
    graph::FlowData& data = walkData();
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    auto forecasts = data.battleForecasts();
    int32_t influences = data.potentialInfluencesToUse();
    auto earlier = data.allRouteMaps();
    int32_t reservedMoves = data.reservedMoves();

    auto planned = AIRouteMap::create();
    if (influences != 0 && forecasts && !forecasts->isEmpty()) {
        auto reservedShips = data.reservedShips();
        // The fleet-for-fight condition puts its reservations with its
        // forecasts; without them the routes start from fresh ones.
        if (!reservedShips) {
            reservedShips = std::make_shared<AIReservedShipsForMove>();
            data.setReservedShips(reservedShips);
        }
        // Ships on earlier route maps are reserved before any search, so that the new routes do
        // not count on them again.
        if (earlier) {
            for (const auto& routeMap : *earlier) {
                reservedShips->reserveShipsByMapRoute(RulesSupport::present(routeMap));
            }
        }
        bool lastRound = AIConditionSupport::isLastRound(gameModel);
        int32_t count = forecasts->size();
        // Handles each run of neighbouring forecasts with the same battle place as one group:
        // places A, A, B give the groups 0 to 1 and 2. Forecasts for one place must be adjacent to
        // compete with each other.
        for (int32_t start = 0; start < count;) {
            const auto& place = RulesSupport::present(forecasts->at(start)).battlePlaceHexModel();
            int32_t end = start;
            AIRouteMapPtr best;
            int32_t bestLength = 0;
            for (; end < count && RulesSupport::present(forecasts->at(end)).battlePlaceHexModel() == place; ++end) {
                auto routeMap = routeMapForBattleForecast(*forecasts->at(end), ai::helper::AIHelperNode::combatRange(),
                                                          *reservedShips);
                if (!routeMap) continue;
                int32_t length = totalLength(*routeMap);
                // On equal length the earlier forecast's map stays.
                if (!best || length < bestLength) {
                    best = routeMap;
                    bestLength = length;
                }
            }
            start = end;
            if (!best) continue;

            // Computed anew for each place, because places accepted before have raised
            // reservedMoves.
            int64_t budget = AIConditionSupport::moveBudget(player, influences, reservedMoves);
            int32_t moves = helper.movesCountOfRoadMap(*best, aiConfig());
            bool accepted = false;
            if (budget <= 0) {
                accepted = false;
            } else if (moves <= budget) {
                accepted = true;
                // The whole map fits, so its full move count is reserved. In the last round this
                // is the only way to be accepted.
                reservedMoves = AIConditionSupport::addMoves(reservedMoves, moves);
            } else if (!lastRound) {
                // A route passing through hexes on its way starts now and
                // goes on in later rounds: it takes what is left.
                for (const auto& route : *best) {
                    if (route->hexesInRoute()->size() >= 3) {
                        // If a short route has just added 1 move and the budget now returns 2, the
                        // long route reserves those 2 and the loop stops, leaving later routes
                        // uncounted. The floor of 0 keeps a negative budget from lowering
                        // reservedMoves.
                        int64_t left = AIConditionSupport::moveBudget(player, influences, reservedMoves);
                        reservedMoves = AIConditionSupport::addMoves(reservedMoves, std::max<int64_t>(left, 0));
                        accepted = true;
                        break;
                    }
                    reservedMoves = AIConditionSupport::addMoves(reservedMoves, route->movesCount(gameModel));
                }
            }
            if (!accepted) continue;
            planned->addAll(*best);
            // Has to happen before the next group, whose search subtracts these reservations from
            // the ships in each sector.
            reservedShips->reserveShipsByMapRoute(*best);
        }
    }

    if (!planned->isEmpty()) {
        // A new list is built, so the one read from the flow data keeps its contents.
        _routeMaps = orvik::collection::TypedList<AIRouteMap>::create();
        if (earlier) _routeMaps->addAll(*earlier);
        _routeMaps->add(planned);
        data.setAllRouteMaps(_routeMaps);
        setResult(true);
    }
    if (reservedMoves > 0) data.setReservedMoves(reservedMoves);
}

}  // namespace tavimore::logic::ai::conditions
