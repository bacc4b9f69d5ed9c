// The rules of movement, pinning, retreat and the ancients.
#include "tavimore/logic/StandardGameRules.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"

namespace tavimore::logic {

using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// The galactic centre's defence is the ancients' Dreadnought.
bool holdsCentreDefence(const GameRulesNode::Sector& sector) {
    // Looks at the ships alone and not at where the sector lies, so one ancient Dreadnought gives
    // its sector this effect anywhere on the board.
    return sector.shipsPerPlayerAndType(*GameRulesNode::PlayerColor::Ancient(),
                                        *GameRulesNode::ShipType::Dreadnought()) > 0;
}

// Whether the colour's species has the ancient-ally ability (the ancients themselves have none).
// Asked on every retreat and pinning question of a battle, so the abilities
// are told apart by their registered class chain rather than by a cast each.
bool isAncientAlly(const GameRulesNode::Ptr<GameRulesNode::PlayerColor>& playerColor,
                   const GameRulesNode::GameModel& gameModel) {
    RulesSupport::present(playerColor);
    // A profile of another kind, or none at all, makes the cast null, and the answer is then no.
    auto profile = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
        gameModel.speciesProfileForPlayerColor(playerColor));
    if (!profile || !profile->speciesAbilities()) return false;
    const runtime::ClassInfo& ally = model::speciesability::AncientAllySpeciesAbility::staticClass();
    for (const auto& ability : *profile->speciesAbilities()) {
        if (ability && runtime::isInRegisteredChain(*ability, ally)) return true;
    }
    return false;
}

}  // namespace

// Three things must hold: the ally ability, at least one ancient ship in the sector, and no
// ancient Dreadnought there. Without ancients the answer is no, which suits callers that use it to
// leave ancients out of a count, since there are then none to leave out.
bool StandardGameRules::canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<Sector>& sector, const Ptr<GameModel>& gameModel) {
    if (!isAncientAlly(playerColor, RulesSupport::present(gameModel))) return false;
    const Sector& tile = RulesSupport::present(sector);
    return tile.allShipsPerPlayer(*PlayerColor::Ancient()) > 0 && !holdsCentreDefence(tile);
}

bool StandardGameRules::canPlayerStandWithAncientOnHexModel(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<HexModel>& hexModel,
                                                            const Ptr<GameModel>& gameModel) {
    return canPlayerStandWithAncientOnSector(playerColor, RulesSupport::present(hexModel).sector(), gameModel);
}

int32_t StandardGameRules::pinnedShipsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                                     const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const PlayerColor& color = RulesSupport::present(playerColor);
    int32_t own = sector.allShipsPerPlayer(color);
    // An ancient Dreadnought pins the player's whole count, ally or not, however many ships that
    // is.
    if (holdsCentreDefence(sector)) return own;
    // The Dreadnought case has already returned, so the ability alone settles whether ancients
    // count; asking for ancient ships in the sector as well would change nothing in the sum.
    bool ancientAlly = isAncientAlly(playerColor, model);
    int32_t others = 0;
    for (const auto& other : PlayerColor::all()) {
        if (other == playerColor || (ancientAlly && other == PlayerColor::Ancient())) continue;
        others += sector.allShipsPerPlayer(*other);
    }
    // One foreign ship pins one of the player's, and no more can be pinned than are there. With 3
    // own ships, 2 others pin 2 and 5 others pin 3.
    return std::min(others, own);
}

// Works because the pinned count is capped at the player's own: the two are equal when the others
// are at least as many, or when an ancient Dreadnought is there. Own 2 against 2 gives true, own 3
// against 2 gives false.
bool StandardGameRules::isAllShipsPinnedForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<HexModel>& hexModel,
                                                       const Ptr<GameModel>& gameModel) {
    // No ships at all counts as all pinned.
    return pinnedShipsForPlayerColor(playerColor, hexModel, gameModel) ==
           RulesSupport::present(RulesSupport::present(hexModel).sector()).allShipsPerPlayer(
               RulesSupport::present(playerColor));
}

namespace {

using orvik::collection::HashSet;
using StepsLeft = orvik::collection::TypedMap<int32_t, int32_t>;

// The hex of a hex index; a type error off the board.
GameRulesNode::Ptr<GameRulesNode::HexModel> hexAt(int32_t hexIndex, const GameRulesNode::GameModel& gameModel) {
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForIndex(hexIndex);
    if (!hex) throw runtime::error::TypeError("no hex model at hex index " + std::to_string(hexIndex));
    return hex;
}

// The ships of every colour but the player's, leaving out the ancients when asked.
int32_t otherShips(const GameRulesNode::Sector& sector, const GameRulesNode::PlayerColor& playerColor,
                   bool withoutAncients) {
    // Gives the full sum, unlike pinnedShipsForPlayerColor, which caps it; the callers compare it
    // with the player's own count or with zero.
    int32_t others = 0;
    for (const auto& color : GameRulesNode::PlayerColor::all()) {
        // Colours are compared by address, so playerColor must be the shared object from
        // PlayerColor and not a copy.
        if (color.get() == &playerColor || (withoutAncients && color == GameRulesNode::PlayerColor::Ancient())) {
            continue;
        }
        others += sector.allShipsPerPlayer(*color);
    }
    return others;
}

// The slot of a hex on the 15 x 15 grid of the board.
constexpr int32_t kGridSlots = model::board::BoardModel::BOARD_MAX_COLS * model::board::BoardModel::BOARD_MAX_ROWS;
int32_t gridSlot(const GameRulesNode::HexModel& hex) {
    // Shifts columns and rows from -7..7 to 0..14. The middle hex (0, 0) gets 7 * 15 + 7 = 112 and
    // (7, 7) gets 224, the last of 225 slots. A hex beyond that range would index outside the
    // arrays of coreBestRouteToMoveShipType.
    return (hex.column() + 7) * model::board::BoardModel::BOARD_MAX_ROWS + (hex.row() + 7);
}

}  // namespace

bool StandardGameRules::canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex,
                                            const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const PlayerColor& color = RulesSupport::present(playerColor);
    RulesSupport::present(shipType);
    // Starbases stay where they are, so they are refused before the board is looked at.
    if (shipType == ShipType::Starbase()) return false;
    // An index off the board is an ordinary no here, where hexAt would throw.
    auto hex = RulesSupport::present(model.boardModel()).hexModelForIndex(sourceHexIndex);
    if (!hex || !hex->sector()) return false;
    const auto& sector = hex->sector();
    if (holdsCentreDefence(*sector)) return false;
    // One connected direction is enough; which hexes can be reached is left to the destination
    // search.
    bool anyWay = false;
    for (const auto& direction : HexDirection::all()) {
        if (isConnectionWithSector(sector, direction, playerColor, gameModel)) {
            anyWay = true;
            break;
        }
    }
    if (!anyWay || sector->shipsPerPlayerAndType(color, *shipType) == 0) return false;
    bool withoutAncients = canPlayerStandWithAncientOnSector(playerColor, sector, gameModel);
    // The ship still stands here and is part of its side's count, so that count must be strictly
    // larger: 2 against 1 leaves one free to go, 2 against 2 leaves none. The searches use a
    // looser test, since in a hex passed through the moving ship is not yet counted.
    return sector->allShipsPerPlayer(color) > otherShips(*sector, color, withoutAncients);
}

bool StandardGameRules::canMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex,
                                        int32_t destHexIndex, const Ptr<PlayerColor>& playerColor,
                                        const Ptr<GameModel>& gameModel) {
    // The search below treats the source like a hex passed through, where a tie lets the ship go
    // on, so the strict test for leaving has to come first.
    if (!canMoveShipTypeFrom(shipType, sourceHexIndex, playerColor, gameModel)) return false;
    auto destinations = destinationHexesForMoveShipType(shipType, moveFactor, sourceHexIndex, playerColor, gameModel);
    for (const auto& hex : *destinations) {
        // The source is itself among the destinations, so asking for a move to the hex it starts
        // from gives true.
        if (hex->idx() == destHexIndex) return true;
    }
    return false;
}

auto StandardGameRules::destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                        int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<GameModel>& gameModel,
                                                        const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    return coreDestinationHexesForMoveShipType(shipType, moveFactor, sourceHexIndex, playerColor, gameModel, false,
                                               result);
}

auto StandardGameRules::destinationHexesWithIgnorePinnedRuleForMoveShipType(
    const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
    const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    // The same search with pinning left out, so hexes full of foreign ships or with an ancient
    // Dreadnought can be passed through.
    return coreDestinationHexesForMoveShipType(shipType, moveFactor, sourceHexIndex, playerColor, gameModel, true,
                                               result);
}

auto StandardGameRules::coreDestinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                            int32_t sourceHexIndex,
                                                            const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel, bool isIgnorePinnedRule,
                                                            const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    auto source = hexAt(sourceHexIndex, model);
    auto player = RulesSupport::playerModelFor(playerColor, model);
    const auto& species = RulesSupport::present(player->species());
    const auto& design = RulesSupport::present(species.shipDesignForType(RulesSupport::present(shipType)));
    // The number of steps is speed times factor, so speed 2 with factor 3 gives 6. It is formed in
    // 64 bits, since two large 32-bit values could overflow, and the clamp brings it back into the
    // range the cast below can hold; a negative product becomes 0.
    int64_t budget = static_cast<int64_t>(design.speed()) * moveFactor;
    budget = std::clamp<int64_t>(budget, 0, INT32_MAX);
    auto destinations = HashSet::create();
    auto stepsLeft = StepsLeft::create();
    // The source belongs in the result even when there are no steps to spend; the set keeps it
    // single when the search adds it again.
    destinations->add(Value(source));
    calculateDestinationHexesForMoveShipType(shipType, static_cast<int32_t>(budget), source, *destinations, *stepsLeft,
                                             playerColor, gameModel, isIgnorePinnedRule);
    TypedListPtr<HexModel> list = result ? result : TypedList<HexModel>::create(destinations->size());
    // The hexes are appended to a given list without a look for duplicates among what it held
    // before.
    for (const Value& hex : *destinations) list->add(hex.as<HexModel>());
    return list;
}

// Goes depth-first from hex to hex with one step fewer per call, which bounds the recursion. The
// set gathers what can be reached. The map keeps the steps that were left at a hex, because this
// order can reach it by a long way first, and a shorter way found later has to search on from it
// again.
void StandardGameRules::calculateDestinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveCount,
                                                                 const Ptr<HexModel>& sourceHex,
                                                                 HashSet& destinationHexes, StepsLeft& moveCountByIdx,
                                                                 const Ptr<PlayerColor>& playerColor,
                                                                 const Ptr<GameModel>& gameModel,
                                                                 bool isIgnorePinnedRule) {
    const HexModel& hex = RulesSupport::present(sourceHex);
    // Added before the pinning test: a ship may enter a hex that would hold it, but gets no
    // further.
    destinationHexes.add(Value(sourceHex));
    // A negative budget reaches no further than none.
    if (moveCount <= 0) return;
    // A call gets this far with more steps than the map holds for the hex, if it holds any, so the
    // new value can replace the old without a comparison.
    moveCountByIdx.set(hex.idx(), moveCount);
    const auto& sector = hex.sector();
    const Sector& tile = RulesSupport::present(sector);
    const PlayerColor& color = RulesSupport::present(playerColor);
    // Counts the player's ships already in the hex. Past the source the arriving ship is not among
    // them, so a tie lets it through: one own ship against 1 other goes on, as the arrival makes
    // it two against one, while none against 1 stops.
    if (!isIgnorePinnedRule &&
        (holdsCentreDefence(tile) ||
         otherShips(tile, color, canPlayerStandWithAncientOnSector(playerColor, sector, gameModel)) >
             tile.allShipsPerPlayer(color))) {
        return;
    }
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hex.hexModelForDirection(*direction);
        if (!neighbour || !neighbour->sector()) continue;
        if (!isConnectionWithSector(sector, direction, playerColor, gameModel)) continue;
        // A hex searched before with at least as many steps left has nothing new to offer.
        // Searched with 2 left, it is skipped on arriving with 2 or 1 and searched again with 3.
        // Hexes reached with no steps left are not in the map; entering them again ends at once.
        if (moveCountByIdx.has(neighbour->idx()) && moveCountByIdx.valueFor(neighbour->idx()) >= moveCount - 1) {
            continue;
        }
        calculateDestinationHexesForMoveShipType(shipType, moveCount - 1, neighbour, destinationHexes, moveCountByIdx,
                                                 playerColor, gameModel, isIgnorePinnedRule);
    }
}

auto StandardGameRules::bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx, int32_t endHexIdx,
                                                const Ptr<PlayerColor>& playerColor,
                                                const TypedList<HexModel>& possibleHexes, bool nonallySectorsOnly,
                                                const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    // Stays null unless allied sectors are to be avoided and an ambassador lies on the track; the
    // search takes null as no colour to avoid.
    TypedListPtr<PlayerColor> allies;
    if (nonallySectorsOnly) {
        auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(gameModel));
        const auto& slots = RulesSupport::present(RulesSupport::present(player->reputationTrack()).reputationTrack());
        for (int32_t i = 0; i < slots.size(); ++i) {
            auto ambassador = std::dynamic_pointer_cast<model::reputation::AmbassadorTile>(slots.at(i));
            if (!ambassador) continue;
            if (!allies) allies = TypedList<PlayerColor>::create();
            // The tile's owner is the ally whose sectors are then closed to the route, both as
            // passage and as its end.
            allies->add(ambassador->ownerColor());
        }
    }
    return coreBestRouteToMoveShipType(shipType, startHexIdx, endHexIdx, playerColor, possibleHexes, gameModel, false,
                                       allies);
}

auto StandardGameRules::bestRouteWithIgnorePinnedRuleToMoveShipType(
    const Ptr<ShipType>& shipType, int32_t startHexIdx, int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
    const TypedList<HexModel>& possibleHexes, const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return coreBestRouteToMoveShipType(shipType, startHexIdx, endHexIdx, playerColor, possibleHexes, gameModel, true,
                                       nullptr);
}

// Breadth-first over hexes with one visited set. The queue holds each
// level's hexes in the order of their first routes by step directions, and
// a hex keeps the first route that reaches it, so the end hex gets the
// first shortest route in direction order: the same route as a search over
// whole paths, without keeping every path.
auto StandardGameRules::coreBestRouteToMoveShipType(const Ptr<ShipType>&, int32_t startHexIdx, int32_t endHexIdx,
                                                    const Ptr<PlayerColor>& playerColor,
                                                    const TypedList<HexModel>& possibleHexes,
                                                    const Ptr<GameModel>& gameModel, bool isIgnorePinnedRule,
                                                    const TypedListPtr<PlayerColor>& allyColors)
    -> TypedListPtr<HexModel> {
    // Steps are not counted against a budget here: possibleHexes is what limits the search, so it
    // has to hold the intermediate hexes and the end. The start need not be in it.
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& board = RulesSupport::present(model.boardModel());
    // An unknown start throws, while an unknown end is let through as null and gives no route
    // further down.
    auto start = hexAt(startHexIdx, model);
    auto end = board.hexModelForIndex(endHexIdx);
    // Equal start and end give a route of one hex, without asking possibleHexes or pinning.
    if (ObjectUtil::equals(Value(start), Value(end))) {
        auto route = TypedList<HexModel>::create(1);
        route->add(start);
        return route;
    }
    if (!end) return nullptr;
    RulesSupport::present(playerColor);

    // One flag per grid slot makes the membership test in the inner loop a single array read
    // instead of a scan of the list.
    std::array<bool, kGridSlots> allowed{};
    for (const auto& hex : possibleHexes) {
        if (!hex) continue;
        auto own = board.hexModelForIndex(hex->idx());
        // Membership is equality, as a list's; a hex of this board is found by identity.
        if (own && (own == hex || ObjectUtil::equals(Value(own), Value(hex)))) allowed[gridSlot(*own)] = true;
    }
    // Serves as the visited set and as the way back from slot to hex. A slot is filled before it
    // enters the queue, so it enters once and the queue cannot outgrow its fixed size.
    std::array<Ptr<HexModel>, kGridSlots> reached{};
    std::array<int16_t, kGridSlots> cameFrom{};
    std::array<int16_t, kGridSlots> queue{};
    int32_t head = 0;
    int32_t tail = 0;
    auto startSlot = static_cast<int16_t>(gridSlot(*start));
    reached[startSlot] = start;
    // Slots start at 0, so -1 can mark the start, where the walk back ends.
    cameFrom[startSlot] = -1;
    queue[tail++] = startSlot;
    while (head < tail) {
        int16_t slot = queue[head++];
        const Ptr<HexModel>& hex = reached[slot];
        const auto& sector = hex->sector();
        const Sector& tile = RulesSupport::present(sector);
        // The count against the player is at most all the others' ships: ask for it only when those outnumber it.
        int32_t own = tile.allShipsPerPlayer(*playerColor);
        // The rule matches calculateDestinationHexesForMoveShipType: more foreign ships than own
        // ones close the hex for going on. The count from enemyShipCountForHexIdx leaves out
        // ancients the player may stand with, so it can lie below the first count and has the last
        // word.
        if (!isIgnorePinnedRule &&
            (holdsCentreDefence(tile) || (tile.allShipsForOtherPlayers(*playerColor) > own &&
                                          enemyShipCountForHexIdx(hex->idx(), playerColor, gameModel) > own))) {
            // The hex stays reached but opens no neighbours, so it can end a route but not lie in
            // its middle.
            continue;
        }
        for (const auto& direction : HexDirection::all()) {
            auto neighbour = hex->hexModelForDirection(*direction);
            if (!neighbour || !neighbour->sector()) continue;
            auto next = static_cast<int16_t>(gridSlot(*neighbour));
            // Keeps the first route to a slot and drops hexes outside possibleHexes, with two
            // array reads before the dearer questions.
            if (reached[next] || !allowed[next]) continue;
            const auto& owner = neighbour->sector()->ownerColor();
            // An unowned sector passes, and without a list of allies the owner does not matter.
            if (owner && allyColors && allyColors->contains(Value(owner))) continue;
            // The costly test last: most neighbours are refused above.
            if (!isConnectionWithSector(sector, direction, playerColor, gameModel)) continue;
            reached[next] = neighbour;
            cameFrom[next] = slot;
            // Tested on reaching the hex, not on taking it from the queue, so pinning in the end
            // hex does not matter. The pointer comparison relies on the board handing out one
            // object per hex.
            if (neighbour == end) {
                std::vector<int16_t> backwards;
                // Follows cameFrom from the end to the start. For a route A, B, C it gathers C, B,
                // A, and the reverse loop below turns it round, so that start and end sit where
                // moveShipType expects them.
                for (int16_t at = next; at >= 0; at = cameFrom[at]) backwards.push_back(at);
                auto route = TypedList<HexModel>::create(static_cast<int32_t>(backwards.size()));
                for (auto it = backwards.rbegin(); it != backwards.rend(); ++it) route->add(reached[*it]);
                return route;
            }
            queue[tail++] = next;
        }
    }
    // The queue ran dry. Null, not an empty list, stands for no route.
    return nullptr;
}

// Goes by the colours in the arrival history and not by PlayerColor::all(). An entry adds its
// colour's whole count, so the sum relies on a colour standing in the history once.
int32_t StandardGameRules::enemyShipCountForHexIdx(int32_t idx, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    auto hex = hexAt(idx, RulesSupport::present(gameModel));
    const auto& sector = hex->sector();
    const Sector& tile = RulesSupport::present(sector);
    const auto& history = RulesSupport::present(tile.playerColorsArrivalHistory());
    int32_t count = 0;
    for (int32_t i = 0; i < history.size(); ++i) {
        auto color = history.at(i);
        if (!color || color == playerColor) continue;
        // Ancients the player may stand with are no enemies; with a Dreadnought among them they
        // count again.
        if (color == PlayerColor::Ancient() && canPlayerStandWithAncientOnSector(playerColor, sector, gameModel)) {
            continue;
        }
        count += tile.allShipsPerPlayer(*color);
    }
    return count;
}

void StandardGameRules::moveShipType(const Ptr<ShipType>& shipType, const TypedList<HexModel>& route,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    RulesSupport::present(gameModel);
    const ShipType& type = RulesSupport::present(shipType);
    const PlayerColor& color = RulesSupport::present(playerColor);
    // Just the two ends of the route matter, and no movement rule is tested here. The route must
    // not be empty and has to run from start to end, as coreBestRouteToMoveShipType builds it.
    Sector& from = RulesSupport::present(RulesSupport::present(route.at(0)).sector());
    Sector& to = RulesSupport::present(RulesSupport::present(route.at(route.size() - 1)).sector());
    // One ship moves per call, whereas retreatShipType takes the whole type at once.
    from.subtractShips(1, color, type);
    to.addShips(1, color, type);
}

auto StandardGameRules::playersWithBreakAlliancesDuringMove(const TypedList<HexModel>& hexModels,
                                                            const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel,
                                                            const TypedListPtr<PlayerColor>& result)
    -> TypedListPtr<PlayerColor> {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& track = RulesSupport::present(RulesSupport::playerModelFor(playerColor, model)->reputationTrack());
    TypedListPtr<PlayerColor> colors = result ? result : TypedList<PlayerColor>::create();
    // The starting hex counts like the others if the caller leaves it in the list.
    for (const auto& hex : hexModels) {
        const auto& sector = RulesSupport::present(hex).sector();
        if (!sector) continue;
        for (const auto& color : PlayerColor::all()) {
            if (color == playerColor) continue;
            // A colour is met where it has ships or owns the sector; one of the two is enough.
            if (sector->allShipsPerPlayer(*color) == 0 && sector->ownerColor() != color) continue;
            // Of the colours met, those with an ambassador on the player's track are the broken
            // alliances. An ally may be met on several hexes but is added once.
            if (track.doesExistAmbassadorFromPlayerColor(color) && !colors->contains(Value(color))) colors->add(color);
        }
    }
    return colors;
}

// Null stands for nowhere to go, be it for ancients, for a ship type with speed 0 or for lack of a
// fitting neighbour; callers have to test for null, not for an empty list.
auto StandardGameRules::hexModelsToRetreatShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel)
    -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    RulesSupport::present(playerColor);
    // The ancients never retreat.
    if (playerColor == PlayerColor::Ancient()) return nullptr;
    auto player = RulesSupport::playerModelFor(playerColor, model);
    const auto& species = RulesSupport::present(player->species());
    const auto& design = RulesSupport::present(species.shipDesignForType(RulesSupport::present(shipType)));
    if (design.speed() == 0) return nullptr;
    const HexModel& battle = RulesSupport::present(hexModel);
    const auto& battleSector = battle.sector();
    TypedListPtr<HexModel> result;
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = battle.hexModelForDirection(*direction);
        // A retreat goes to a neighbouring sector the player already owns; an unowned one does not
        // do.
        if (!neighbour || !neighbour->sector() || neighbour->sector()->ownerColor() != playerColor) continue;
        const auto& sector = neighbour->sector();
        // One foreign ship closes the neighbour, but ancients the player may stand with are left
        // out of the count.
        bool withoutAncients = canPlayerStandWithAncientOnSector(playerColor, sector, gameModel);
        if (otherShips(*sector, *playerColor, withoutAncients) > 0) continue;
        if (!isConnectionWithSector(battleSector, direction, playerColor, gameModel)) continue;
        if (!result) result = TypedList<HexModel>::create();
        result->add(neighbour);
    }
    return result;
}

bool StandardGameRules::canRetreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                           const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto source = hexAt(sourceHexIndex, RulesSupport::present(gameModel));
    // Draws on the same list that offers the retreat hexes, so the check and the offer cannot
    // disagree.
    auto hexes = hexModelsToRetreatShipType(shipType, playerColor, source, gameModel);
    if (!hexes) return false;
    for (const auto& hex : *hexes) {
        if (hex->idx() == destHexIndex) return true;
    }
    return false;
}

void StandardGameRules::retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const ShipType& type = RulesSupport::present(shipType);
    const PlayerColor& color = RulesSupport::present(playerColor);
    // Whether the retreat is allowed is the question of canRetreatShipType; it is not asked again
    // here.
    Sector& from = RulesSupport::present(hexAt(sourceHexIndex, model)->sector());
    Sector& to = RulesSupport::present(hexAt(destHexIndex, model)->sector());
    // Read before the subtraction, which would leave nothing to count. With 3 ships of the type in
    // the sector, 3 go together.
    int32_t ships = from.shipsPerPlayerAndType(color, type);
    from.subtractShips(ships, color, type);
    to.addShips(ships, color, type);
}

// Lists the ancient sectors from which a way leads to a sector the player owns, with null for
// none.
auto StandardGameRules::hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                           bool isIncludedStandWithAncients,
                                                           const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& board = RulesSupport::present(model.boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    TypedListPtr<HexModel> result;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        auto sector = sectors.at(i);
        if (!sector || sector->allShipsPerPlayer(*PlayerColor::Ancient()) == 0) continue;
        auto hex = board.hexModelForSectorNumber(sector->sectorNumber());
        if (!hex) continue;
        // A starting hex gets a set of its own: marks left by an earlier search would cut off ways
        // that are open to this one.
        auto visited = HashSet::create();
        visited->add(Value(hex));
        if (!isHexModelWithAncientConnected(hex, playerColor, *visited, isIncludedStandWithAncients, gameModel)) {
            continue;
        }
        if (!result) result = TypedList<HexModel>::create();
        if (!result->contains(Value(hex))) result->add(hex);
    }
    return result;
}

// Searches depth-first from the ancient hex outwards and stops at the first sector the player
// owns. The set is shared by the whole recursion, which keeps it from running in circles and has a
// dead end tried once.
bool StandardGameRules::isHexModelWithAncientConnected(const Ptr<HexModel>& hexModel,
                                                       const Ptr<PlayerColor>& playerColor, HashSet& visitedHexes,
                                                       bool isIncludedStandWithAncients,
                                                       const Ptr<GameModel>& gameModel) {
    const HexModel& hex = RulesSupport::present(hexModel);
    const auto& sector = hex.sector();
    // Comes before the owner test below, which would otherwise turn the player's own sector into a
    // barrier.
    if (sector && sector->ownerColor() == playerColor) return true;
    visitedHexes.add(Value(hexModel));
    if (!sector) return false;
    const auto& owner = sector->ownerColor();
    // Another player's sector ends the way. With the flag set it may be crossed if its owner, not
    // playerColor, may stand with the ancients there, which also requires ancient ships in it.
    if (owner && (!isIncludedStandWithAncients || !canPlayerStandWithAncientOnSector(owner, sector, gameModel))) {
        return false;
    }
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hex.hexModelForDirection(*direction);
        if (!neighbour || !neighbour->sector() || visitedHexes.contains(Value(neighbour))) continue;
        const auto& next = neighbour->sector();
        // An unowned sector with ancients blocks the way as a neighbour. The hex the search starts
        // from has ancients as well, but it does not pass through this test.
        if (!next->ownerColor() && next->allShipsPerPlayer(*PlayerColor::Ancient()) > 0) continue;
        if (!isConnectionWithSector(sector, direction, playerColor, gameModel)) continue;
        if (isHexModelWithAncientConnected(neighbour, playerColor, visitedHexes, isIncludedStandWithAncients,
                                           gameModel)) {
            return true;
        }
    }
    // No direction from here led to the player; the calling level goes on with its next direction.
    return false;
}

}  // namespace tavimore::logic
