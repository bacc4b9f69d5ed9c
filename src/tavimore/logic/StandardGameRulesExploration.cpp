// The rules of exploration and discovery.
#include "tavimore/logic/StandardGameRules.h"

#include <algorithm>
#include <string>

#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic {

using model::board::HexModelType;
using model::research::technology::TechnologyFactory;
using runtime::Value;

namespace {

// The hex of a hex index; a type error off the board.
std::shared_ptr<model::board::HexModel> hexAt(int32_t hexIndex, const model::GameModelNode& gameModel) {
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForIndex(hexIndex);
    if (!hex) throw runtime::error::TypeError("no hex model at hex index " + std::to_string(hexIndex));
    return hex;
}

bool hasTechnology(const std::shared_ptr<model::PlayerColor>& color, const std::string& name,
                   const model::GameModelNode& gameModel) {
    return RulesSupport::present(RulesSupport::playerModelFor(color, gameModel)->technologyTrack())
        .hasTechnologyWithName(name);
}

using Tiles = orvik::collection::TypedList<model::board::sector::Sector>;

// The stack of tiles, or the discard pile, of the ring a hex belongs to.
const std::shared_ptr<Tiles>& ringList(const HexModelType* type, const model::GameModelNode& gameModel,
                                       bool discardPile) {
    // Ring types are compared by address, so each has to be one shared object. The list returned
    // is the game's own, and changes made through stackOf and discardPileOf take effect in the
    // game.
    if (type == HexModelType::Inner().get()) {
        return discardPile ? gameModel.discardInnerSectors() : gameModel.innerSectors();
    }
    if (type == HexModelType::Middle().get()) {
        return discardPile ? gameModel.discardMiddleSectors() : gameModel.middleSectors();
    }
    if (type == HexModelType::Outer().get()) {
        return discardPile ? gameModel.discardOuterSectors() : gameModel.outerSectors();
    }
    throw runtime::error::TypeError("a hex model without a ring type has no sector stack");
}

Tiles& stackOf(const model::board::HexModel& hex, const model::GameModelNode& gameModel) {
    return RulesSupport::present(ringList(hex.hexModelType().get(), gameModel, false));
}

Tiles& discardPileOf(const model::board::HexModel& hex, const model::GameModelNode& gameModel) {
    return RulesSupport::present(ringList(hex.hexModelType().get(), gameModel, true));
}

}  // namespace

// True when the hex in that direction exists, has no sector yet and has tiles left in its ring's
// stack, and the player may act from the sector here. hexModelsToExploreFromHexModel and
// hexIdxsToExploreFromHexIdx ask this for every direction.
bool StandardGameRules::canExploreFromHexModel(const Ptr<HexModel>& hexModel, const Ptr<HexDirection>& hexDirection,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const HexModel& from = RulesSupport::present(hexModel);
    const HexDirection& direction = RulesSupport::present(hexDirection);
    auto target = from.hexModelForDirection(direction);
    if (!target || target->sector()) return false;
    const auto& sector = from.sector();
    if (!sector) return false;
    // The target's ring decides, not the ring explored from; a step from the middle to the outer
    // ring draws outer tiles.
    if (stackOf(*target, model).isEmpty()) return false;
    // On a sector of someone else the player needs a ship there that is free to act.
    if (sector->ownerColor() != playerColor &&
        (sector->allShipsPerPlayer(RulesSupport::present(playerColor)) == 0 ||
         isAllShipsPinnedForPlayerColor(playerColor, hexModel, gameModel))) {
        return false;
    }
    // Only the edge explored from counts: the new tile's edges are unknown yet.
    return hasTechnology(playerColor, TechnologyFactory::wormholeGenerTechnology(), model) ||
           sector->isWormHoleForHexDirection(direction);
}

// Looks at the tile without taking it, so repeated calls give the same one until exploreSector or
// cancelExploreSector removes it from the stack.
auto StandardGameRules::sectorToExploreForHexIndex(int32_t hexIndex, const Ptr<GameModel>& gameModel) -> Ptr<Sector> {
    const GameModel& model = RulesSupport::present(gameModel);
    // An empty stack is the list's range error: callers ask only for explorable hexes.
    return stackOf(*hexAt(hexIndex, model), model).at(0);
}

// Puts the tile on the board, turned to the given direction, and takes it out of its ring's stack.
// The hex is looked up before any change, so an index off the board leaves the game as it was.
void StandardGameRules::exploreSector(const Ptr<Sector>& sector, int32_t hexIndex,
                                      const Ptr<HexDirection>& hexDirection, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    Sector& tile = RulesSupport::present(sector);
    auto hex = hexAt(hexIndex, model);
    hex->setSector(sector);
    tile.setDirection(hexDirection);
    // Removed by value rather than from the front, since the tile may be any of those offered by
    // sectorsToExploreForHexIndex.
    stackOf(*hex, model).remove(Value(sector));
    if (hex->hexModelType() == HexModelType::Outer()) {
        RulesSupport::present(model.exploredOuterSectors()).add(Value(sector));
    }
}

// Two matching wormhole halves connect for anyone; one half is enough with the wormhole
// technology, and with none there is no connection even then. The sector must lie on the board, as
// its hex is found by sector number.
bool StandardGameRules::isConnectionWithSector(const Ptr<Sector>& sector, const Ptr<HexDirection>& hexDirection,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const Sector& from = RulesSupport::present(sector);
    const HexDirection& direction = RulesSupport::present(hexDirection);
    auto hex = RulesSupport::present(model.boardModel()).hexModelForSectorNumber(from.sectorNumber());
    auto neighbour = RulesSupport::present(hex).hexModelForDirection(direction);
    if (!neighbour || !neighbour->sector()) return false;
    bool ownHalf = from.isWormHoleForHexDirection(direction);
    bool otherHalf = neighbour->sector()->isWormHoleForHexDirection(*direction.invert());
    if (ownHalf && otherHalf) return true;
    // Reached with at most one half, so the player's technology is looked up just when a single
    // half is there.
    return (ownHalf || otherHalf) &&
           hasTechnology(playerColor, TechnologyFactory::wormholeGenerTechnology(), model);
}

// Gives null when no direction can be explored, so callers test the pointer, not the size.
auto StandardGameRules::hexModelsToExploreFromHexModel(const Ptr<HexModel>& hexModel,
                                                       const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    const HexModel& from = RulesSupport::present(hexModel);
    TypedListPtr<HexModel> result;
    for (const auto& direction : HexDirection::all()) {
        if (!canExploreFromHexModel(hexModel, direction, playerColor, gameModel)) continue;
        if (!result) result = TypedList<HexModel>::create();
        result->add(from.hexModelForDirection(*direction));
    }
    return result;
}

// The same answer as hexModelsToExploreFromHexModel, but by hex index, boxed in an untyped list,
// and again null for none.
auto StandardGameRules::hexIdxsToExploreFromHexIdx(int32_t hexIdx, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) -> ArrayListPtr {
    auto hex = hexAt(hexIdx, RulesSupport::present(gameModel));
    ArrayListPtr result;
    for (const auto& direction : HexDirection::all()) {
        if (!canExploreFromHexModel(hex, direction, playerColor, gameModel)) continue;
        if (!result) result = ArrayList::create();
        // canExploreFromHexModel has made sure that this neighbour exists.
        result->add(Value(hex->hexModelForDirection(*direction)->idx()));
    }
    return result;
}

// Rejects a drawn tile: it moves from the ring's stack to the ring's discard pile, while the hex
// itself is not touched and stays without a sector.
void StandardGameRules::cancelExploreSector(const Ptr<Sector>& sector, int32_t hexIndex,
                                            const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    // Called for its check alone, before either list changes.
    RulesSupport::present(sector);
    auto hex = hexAt(hexIndex, model);
    discardPileOf(*hex, model).add(Value(sector));
    stackOf(*hex, model).remove(Value(sector));
}

// An empty hex gives true, a sector without discovery false. Otherwise every ship colour in the
// sector has to be the player's; with no ships at all the loop finds nothing to object to and the
// answer is true.
bool StandardGameRules::canPlayerDiscover(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                          const Ptr<GameModel>& gameModel) {
    RulesSupport::present(gameModel);
    const auto& sector = RulesSupport::present(hexModel).sector();
    if (!sector) return true;
    if (!sector->isDiscovery()) return false;
    // Any other colour blocks, the ancients too: an ancient ally shares the
    // sector with them but cannot take the tile while they are there.
    auto colors = sector->playersColorsWithAnyShips();
    for (int32_t i = 0; i < colors->size(); ++i) {
        if (colors->at(i) != playerColor) return false;
    }
    return true;
}

// Offers up to sectorsCount tiles from the front of the stack, leaving the stack as it is. Asked
// for 3 with 2 left, it gives 2. Tiles are appended to a list passed in, so old entries stay
// unless the caller clears them.
auto StandardGameRules::sectorsToExploreForHexIndex(int32_t hexIndex, int32_t sectorsCount,
                                                    const Ptr<GameModel>& gameModel, const TypedListPtr<Sector>& result)
    -> TypedListPtr<Sector> {
    const GameModel& model = RulesSupport::present(gameModel);
    const TypedList<Sector>& stack = stackOf(*hexAt(hexIndex, model), model);
    TypedListPtr<Sector> tiles = result ? result : TypedList<Sector>::create();
    int32_t count = std::min(sectorsCount, stack.size());
    for (int32_t i = 0; i < count; ++i) tiles->add(stack.at(i));
    return tiles;
}

// Two kinds of discovery depend on what the player can still take: an ancient ship needs room for
// one more cruiser within the building limits, an ancient technology at least one candidate. Any
// other kind passes.
bool StandardGameRules::isDiscoveryAvailable(const Ptr<model::discovery::Discovery>& discovery,
                                             const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    if (std::dynamic_pointer_cast<model::discovery::AncientShipDiscovery>(discovery)) {
        return checkLimitsForBuildShip(model::ship::ShipType::Cruiser(), 1, playerColor, gameModel);
    }
    if (std::dynamic_pointer_cast<model::discovery::AncientTechnologyDiscovery>(discovery)) {
        const ArrayListPtr& scratch = scratchIndexes();
        scratch->clear();
        // The shared scratch list is filled in place and emptied on both sides, so neither old
        // indexes count here nor new ones reach the next user.
        cheapestTechnologyIdxesForPlayerColor(playerColor, gameModel, scratch);
        bool any = !scratch->isEmpty();
        scratch->clear();
        return any;
    }
    return true;
}

}  // namespace tavimore::logic
