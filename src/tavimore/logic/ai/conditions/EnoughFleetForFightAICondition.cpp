/*
 * Turns the walk's fight list into a set of battles that the seat's ships can fight at the same
 * time. evaluate drops hexes that routes already target, puts winning garrisons on hold, forecasts
 * the candidate fleets for the other hexes and lets a greedy pass choose among them. Ships are
 * tracked as counts per type, from which routes, holds and chosen fleets are taken away. Forecasts
 * must stay grouped by hex and in fight order, since the choosing pass relies on both. The walk
 * data is written only when at least one battle is chosen.
 */
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"

#include <array>
#include <cstddef>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

using model::ship::ShipType;
using HexList = orvik::collection::TypedList<model::board::HexModel>;
using ForecastList = orvik::collection::TypedList<model::combat::BattleForecast>;

ORVIK_DEFINE_CLASS(EnoughFleetForFightAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughFleetForFightAICondition",
                   AICondition)

namespace {

// Index t of a Counts array stands for entry t of ShipType::all(), so this size and that list must
// stay in step.
constexpr size_t kTypes = 4;
using Counts = std::array<int32_t, kTypes>;

// Decreases stop at 0.
void takeAway(Counts& counts, size_t type, int32_t count) {
    // Taking 5 from 3 leaves 0, so a count never turns negative and the later comparisons and
    // loops can rely on that.
    counts[type] = count >= counts[type] ? 0 : counts[type] - count;
}

// Each route takes one ship of its type: with 3 Interceptors free, two Interceptor routes leave 1.
// Only the type matters here, not where the ship stands. A null list takes nothing.
void takeRoutes(Counts& counts, const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps) {
    if (!routeMaps) return;
    const auto& types = ShipType::all();
    for (const auto& routeMap : *routeMaps) {
        for (const auto& route : RulesSupport::present(routeMap)) {
            for (size_t t = 0; t < kTypes; ++t) {
                if (types[t] == RulesSupport::present(route).shipType()) takeAway(counts, t, 1);
            }
        }
    }
}

}  // namespace

EnoughFleetForFightAICondition::EnoughFleetForFightAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

EnoughFleetForFightAICondition::~EnoughFleetForFightAICondition() = default;

void EnoughFleetForFightAICondition::evaluate() {
    AICondition::evaluate();
    setResult(false);
    graph::FlowData& data = walkData();
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto fightList = data.hexModelsForFight();
    auto routeMaps = data.allRouteMaps();
    int64_t budget = AIConditionSupport::moveBudget(player, data.potentialInfluencesToUse(), data.reservedMoves());
    // Without targets or moves left, the result depends on forecasts the member already holds;
    // evaluate does not clear them at its start.
    if (!fightList || fightList->isEmpty() || budget <= 0) {
        setResult(_battleForecasts && !_battleForecasts->isEmpty());
        return;
    }
    if (routeMaps) {
        // Filters into a new list, so the one held by the walk data stays as it is. Order is kept:
        // hexes 4, 9 and 12 with a route to 9 become 4 and 12.
        auto kept = HexList::create(fightList->size());
        for (const auto& hex : *fightList) {
            bool targeted = false;
            for (const auto& routeMap : *routeMaps) {
                for (const auto& route : *routeMap) targeted = targeted || route->destHexIndex() == hex->idx();
            }
            if (!targeted) kept->add(hex);
        }
        fightList = kept;
    }
    // Asked without holds or a destination, this gives the widest choice of fleets. If even that
    // is empty, no hex can get a candidate, and the battle estimates are skipped.
    auto candidates = allOurFleetCombinationsWithRouteMaps(routeMaps, nullptr, nullptr);
    if (candidates->isEmpty()) {
        setResult(_battleForecasts && !_battleForecasts->isEmpty());
        return;
    }

    // Filled while the hexes are walked in fight order, so the candidates for a hex leave out only
    // ships held at earlier hexes. Holds made further on are settled when the forecasts are
    // chosen.
    auto holds = std::make_shared<AIReservedShipsForMove>();
    auto forecasts = ForecastList::create();
    for (const auto& hex : *fightList) {
        double winChance = 0;
        // Null fleets ask about the ships already at the hex. If they win, no forecast is made,
        // whether or not the sector's ships are free to be put on hold.
        if (isSufficientFleetOnHexModel(hex, nullptr, winChance, false)) {
            if (AIConditionSupport::isFreeShipSector(hex->sector(), player.color(), aiConfig())) {
                holds->reserveShipsByHexModel(*hex, *player.color());
            }
            continue;
        }
        auto fleets = allOurFleetCombinationsWithRouteMaps(routeMaps, holds.get(), hex);
        if (fleets->isEmpty()) continue;
        // Appending hex by hex keeps the forecasts of one place next to each other, which the
        // choosing pass needs to find its groups.
        forecasts->addAll(*battleForecastsForFleets(*fleets, hex));
    }
    if (!forecasts->isEmpty()) {
        auto chosen = battleForecastsWithUniqueFleetsForBattleForecasts(*forecasts, *fightList, routeMaps, *holds);
        if (chosen && !chosen->isEmpty()) {
            // Holds past the last chosen battle are released. With five hexes and the last battle
            // at index 2, those at indexes 3 and 4 go, and the ones before stay.
            int32_t last = fightList->indexOf(runtime::Value(chosen->at(chosen->size() - 1)->battlePlaceHexModel()));
            for (int32_t k = last + 1; k < fightList->size(); ++k) {
                holds->removeReservationOnHexIndex(fightList->at(k)->idx());
            }
            // Member, forecasts and holds change together, so the published holds belong to the
            // published battles. When nothing is chosen, none of the three is touched.
            _battleForecasts = chosen;
            data.setBattleForecasts(chosen);
            data.setReservedShips(holds);
        }
    }
    setResult(_battleForecasts && !_battleForecasts->isEmpty());
}

graph::FlowData::List<model::combat::BattleForecast> EnoughFleetForFightAICondition::battleForecastsForFleets(
    const FleetList& fleets, const std::shared_ptr<HexModel>& hexModel) {
    auto forecasts = ForecastList::create();
    for (const auto& fleet : fleets) {
        // The call is virtual, so a subclass can turn a fleet down by returning null, just as a
        // lost battle does.
        if (auto forecast = battleForecastsForFleet(fleet, hexModel, false)) forecasts->add(forecast);
    }
    return forecasts;
}

std::shared_ptr<model::combat::BattleForecast> EnoughFleetForFightAICondition::battleForecastsForFleet(
    const std::shared_ptr<Fleet>& fleet, const std::shared_ptr<HexModel>& hexModel, bool isIgnoredPlanetsAttack) {
    auto fleets = FleetList::create();
    fleets->add(fleet);
    const auto& owner = RulesSupport::present(RulesSupport::present(hexModel).sector()).ownerColor();
    // An unowned hex, or one of the seat's own, gets no added defence; the candidate fleet is then
    // the only one passed in.
    if (owner && owner != RulesSupport::present(currentPlayerModel()).color()) {
        auto defence = std::make_shared<Fleet>();
        defence->initializeWithPlayerColor(owner);
        defence->addFleetUnit(ShipType::Starbase());
        defence->addFleetUnit(ShipType::Starbase());
        fleets->add(defence);
    }
    double winChance = 0;
    if (!isSufficientFleetOnHexModel(hexModel, fleets, winChance, isIgnoredPlanetsAttack)) return nullptr;
    // The added defence counts in the estimate only. The forecast keeps the candidate fleet alone,
    // so the choosing pass takes away just the seat's own ships.
    return std::make_shared<BattleForecast>(fleet, nullptr, hexModel, winChance);
}

// Works in two stages: it counts the free ships per type, then lists fleets from those counts. A
// fleet therefore names types and not particular ships or their sectors.
auto EnoughFleetForFightAICondition::allOurFleetCombinationsWithRouteMaps(
    const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps, const AIReservedShipsForMove* holdReservations,
    const std::shared_ptr<HexModel>& destination) const -> FleetListPtr {
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    const auto& types = ShipType::all();

    Counts available{};
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector->allShipsPerPlayer(*color) <= 0) continue;
        if (!AIConditionSupport::isFreeShipSector(sector, color, aiConfig())) continue;
        auto hex = AIConditionSupport::hexOfSector(gameModel, *sector);
        for (size_t t = 0; t < kTypes; ++t) {
            int32_t ships = sector->shipsPerPlayerAndType(*color, *types[t]);
            if (ships <= 0) continue;
            if (destination) {
                // Reach is asked per type and starting sector, so ships of one type may count from
                // one sector and not from another. A null answer counts as no reach.
                auto reach = rules.destinationHexesForMoveShipType(types[t], ai::helper::AIHelperNode::combatRange(),
                                                                   hex->idx(), color, aiConfig().gameModel());
                if (!reach || !reach->contains(runtime::Value(destination))) continue;
            }
            available[t] += ships;
        }
    }
    takeRoutes(available, routeMaps);
    if (holdReservations) {
        for (size_t t = 0; t < kTypes; ++t) {
            takeAway(available, t, holdReservations->allShipsCountReservedForShipType(*types[t]));
        }
    }

    std::vector<size_t> ships;
    for (size_t t = 0; t < kTypes; ++t) {
        // A type whose design has no speed is left out whatever its count, which keeps immobile
        // ships out of every fleet.
        if (RulesSupport::present(gameModel.shipDesignForTypeAndPlayerColor(*types[t], color)).speed() <= 0) continue;
        // Spreads the counts into one entry per ship: 2 of type 0 and 1 of type 1 become 0, 0, 1.
        for (int32_t n = 0; n < available[t]; ++n) ships.push_back(t);
    }
    auto fleets = FleetList::create();
    std::vector<std::vector<size_t>> listed;
    auto offerFleet = [&](std::vector<size_t> fleetTypes) {
        // Entries rise by type index, so a pair has just one possible order and plain equality
        // finds every repeat.
        for (const auto& known : listed) {
            if (known == fleetTypes) return;
        }
        auto fleet = std::make_shared<Fleet>();
        fleet->initializeWithPlayerColor(color);
        for (size_t t : fleetTypes) fleet->addFleetUnit(types[t]);
        fleets->add(fleet);
        listed.push_back(std::move(fleetTypes));
    };
    // The entries 0, 0, 1 offer {0}, {0,0}, {0,1}, {0}, {0,1} and {1}; the two repeats are dropped
    // and four fleets remain.
    for (size_t i = 0; i < ships.size(); ++i) {
        offerFleet({ships[i]});
        for (size_t j = i + 1; j < ships.size(); ++j) offerFleet({ships[i], ships[j]});
    }
    return fleets;
}

graph::FlowData::List<model::combat::BattleForecast>
EnoughFleetForFightAICondition::battleForecastsWithUniqueFleetsForBattleForecasts(
    const ForecastList& forecasts, const HexList& fightList, const graph::FlowData::List<graph::FlowData::RouteMap>& routeMaps,
    const AIReservedShipsForMove& holdReservations) const {
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    const auto& types = ShipType::all();

    Counts available{};
    for (const auto& sector : *RulesSupport::present(gameModel.boardModel()).sectors()) {
        if (sector->allShipsPerPlayer(*color) <= 0) continue;
        if (!AIConditionSupport::isFreeShipSector(sector, color, aiConfig())) continue;
        auto hex = AIConditionSupport::hexOfSector(gameModel, *sector);
        for (size_t t = 0; t < kTypes; ++t) {
            int32_t ships = sector->shipsPerPlayerAndType(*color, *types[t]);
            // Destinations are not checked again, as the forecasts were made from fleets that
            // reach their hex; being able to leave the sector is enough.
            if (ships > 0 && rules.canMoveShipTypeFrom(types[t], hex->idx(), color, aiConfig().gameModel())) {
                available[t] += ships;
            }
        }
    }
    takeRoutes(available, routeMaps);

    auto chosen = ForecastList::create();
    // Index of the last place whose holds were taken; -1 switches the hold step off when the fight
    // list is empty.
    int32_t previous = fightList.isEmpty() ? -1 : 0;
    for (int32_t start = 0; start < forecasts.size();) {
        const auto& place = RulesSupport::present(forecasts.at(start)).battlePlaceHexModel();
        int32_t end = start;
        while (end < forecasts.size() && forecasts.at(end)->battlePlaceHexModel() == place) ++end;
        int32_t at = fightList.indexOf(runtime::Value(place));
        if (previous >= 0 && at >= previous) {
            // Places at indexes 2 and 4 take the holds of 0 to 2, then of 2 to 4. Visiting index 2
            // twice costs nothing, because evaluate puts no ships on hold at a hex it makes
            // forecasts for.
            for (int32_t k = previous; k <= at; ++k) {
                int32_t hex = fightList.at(k)->idx();
                for (size_t t = 0; t < kTypes; ++t) {
                    takeAway(available, t, holdReservations.shipsCountReservedForShipType(*types[t], hex));
                }
            }
        }
        if (at >= 0) previous = at;

        std::shared_ptr<BattleForecast> best;
        int32_t bestSize = 0;
        for (int32_t k = start; k < end; ++k) {
            const auto& fleet = RulesSupport::present(forecasts.at(k)->attackingFleet());
            bool qualifies = true;
            int32_t size = 0;
            for (size_t t = 0; t < kTypes; ++t) {
                int32_t count = fleet.shipCount(types[t]);
                // Every type has to be covered: a pair of Interceptors fails when only 1 is free,
                // however many Cruisers remain.
                qualifies = qualifies && available[t] >= count;
                size += count;
            }
            // The strict comparison keeps the earlier of equals: for qualifying sizes 2, 1, 1 the
            // second forecast wins.
            if (qualifies && (!best || size < bestSize)) {
                best = forecasts.at(k);
                bestSize = size;
            }
        }
        if (best) {
            // Taken at once, so later places see only what is left. If two hexes both need the one
            // free Cruiser, the earlier hex gets it.
            for (size_t t = 0; t < kTypes; ++t) takeAway(available, t, best->attackingFleet()->shipCount(types[t]));
            chosen->add(best);
        }
        start = end;
    }
    return chosen;
}

// Both questions of this class pass through here: evaluate asks without fleets,
// battleForecastsForFleet with them. An override therefore changes holds as well as forecasts.
bool EnoughFleetForFightAICondition::isSufficientFleetOnHexModel(const std::shared_ptr<HexModel>& hexModel,
                                                                 const FleetListPtr& fleets, double& winChance,
                                                                 bool isIgnoredPlanetsAttack) {
    return RulesSupport::present(aiConfig().aiHelper())
        .isSufficientFleetOnHexModel(hexModel, RulesSupport::present(currentPlayerModel()).color(), fleets, winChance,
                                     isIgnoredPlanetsAttack, aiConfig());
}

}  // namespace tavimore::logic::ai::conditions
