// The rules of building ships and structures.
#include "tavimore/logic/StandardGameRules.h"

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic {

namespace {

using model::board::sector::SectorPtr;
using model::player::PlayerModelPtr;
using model::research::technology::TechnologyFactory;
using Rules = GameRulesNode;

// Answers whether a player may build ships or space structures and carries the building out. The
// can methods join separate checks of limits, Materials and technology, and those that take a hex
// also require the player's own sector there. buildShip and buildSpaceStructure run none of these
// checks, so a caller has to ask first. Costs and ship limits come from the player's species, and
// pointers needed along the way pass through this helper before they are dereferenced.
template <class T>
T& present(const std::shared_ptr<T>& object) {
    return RulesSupport::present(object);
}

// Callers dereference the returned player at once, so this lookup has to yield one.
PlayerModelPtr playerFor(const Rules::Ptr<Rules::PlayerColor>& color, const Rules::Ptr<Rules::GameModel>& gameModel) {
    return RulesSupport::playerModelFor(color, present(gameModel));
}

// The sector on the hex, or null for a hex without one or outside the board.
SectorPtr sectorOn(int32_t hexIndex, const Rules::Ptr<Rules::GameModel>& gameModel) {
    // Only the hex may be absent here; the model and its board are required.
    auto hex = present(present(gameModel).boardModel()).hexModelForIndex(hexIndex);
    return hex ? hex->sector() : nullptr;
}

// Without the test for a null colour, a null colour would match the null owner of an unowned
// sector. Colours are compared as pointers, so both sides must refer to the same shared instance.
bool isOwnedBy(const model::board::sector::Sector& sector, const Rules::Ptr<Rules::PlayerColor>& color) {
    return color && sector.ownerColor() == color;
}

// The player's own sector on the hex, or null.
SectorPtr ownSectorOn(int32_t hexIndex, const Rules::Ptr<Rules::PlayerColor>& color,
                      const Rules::Ptr<Rules::GameModel>& gameModel) {
    // An absent sector and one owned by someone else give the same null, so callers can use the
    // result directly as a yes or no.
    auto sector = sectorOn(hexIndex, gameModel);
    return sector && isOwnedBy(*sector, color) ? sector : nullptr;
}

// The price is taken from the species' own design for the type, so two players can pay different
// amounts for the same type of ship.
int32_t shipCost(const model::player::PlayerModel& player, const Rules::Ptr<Rules::ShipType>& shipType) {
    return present(present(player.species()).shipDesignForType(present(shipType))).cost();
}

int32_t structureCost(const model::player::PlayerModel& player,
                      const Rules::Ptr<Rules::SpaceStructureType>& spaceStructureType) {
    return present(present(player.species()).spacesStructureForType(present(spaceStructureType))).cost();
}

}  // namespace

// Enters one ship in two places, with the player and in the sector, and takes its price in
// Materials. Both entries belong together: checkLimitsForBuildShip counts from the player, while
// the battle rules look at the ships in the sector.
void StandardGameRules::buildShip(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                  const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    // The cost is read before any change too, so a missing species or design stops the build while
    // the player is still untouched.
    int32_t cost = shipCost(*player, shipType);
    // Looked up before anything changes, so that a hex without a sector
    // leaves the player as it was.
    auto sector = sectorOn(hexIndex, gameModel);
    if (!sector) RulesSupport::throwNullReference();
    player->addShips(1, *shipType);
    player->subtractResource(cost, *model::ResourceType::Materials());
    sector->addShips(1, *playerColor, *shipType);
}

// Unlike a ship, a structure is entered only in the sector, which is also where
// checkLimitsForStructure looks for it.
void StandardGameRules::buildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                            const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    int32_t cost = structureCost(*player, spaceStructureType);
    auto sector = sectorOn(hexIndex, gameModel);
    // This has to come before the structure is added and paid for, so that a hex without a sector
    // changes nothing.
    if (!sector) RulesSupport::throwNullReference();
    sector->addSpaceStructure(1, *spaceStructureType);
    player->subtractResource(cost, *model::ResourceType::Materials());
}

// Appends the hexes whose sector the player owns, in the order the board holds them, to the passed
// list or to a new one. Earlier entries are neither cleared nor compared, so a reused list can end
// up with duplicates. A null colour adds nothing.
auto StandardGameRules::hexesToBuildOnByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel,
                                                    const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    TypedListPtr<HexModel> hexes = result ? result : TypedList<HexModel>::create();
    const auto& registered = present(present(present(gameModel).boardModel()).hexModels());
    for (int32_t i = 0, n = registered.size(); i < n; ++i) {
        const auto& hex = registered.at(i);
        if (hex && hex->sector() && isOwnedBy(*hex->sector(), playerColor)) hexes->add(hex);
    }
    return hexes;
}

// Compares the ships the player would have after the build with the species' limit, which may be
// reached but not exceeded. With 3 ships and a limit of 4, building 1 gives 4 and passes, while
// building 2 gives 5 and fails. A negative count passes as long as the total stays at zero or
// above.
bool StandardGameRules::checkLimitsForBuildShip(const Ptr<ShipType>& shipType, int32_t shipToBuildCount,
                                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    const ShipType& type = present(shipType);
    // Widened before the addition, because a large count could overflow 32 bits and slip under the
    // limit as a negative number.
    int64_t afterBuild = int64_t{player->shipsForType(type)} + shipToBuildCount;
    return afterBuild <= present(player->species()).shipsLimitForType(type) && afterBuild >= 0;
}

// The hex matters only for ownership; the remaining checks look at the player as a whole.
bool StandardGameRules::canBuildShipOnHexIndex(const Ptr<ShipType>& shipType, int32_t hexIndex,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return ownSectorOn(hexIndex, playerColor, gameModel) && canBuildShip(shipType, playerColor, gameModel);
}

bool StandardGameRules::checkTechnologyRequirementsForBuildShip(const Ptr<ShipType>& shipType,
                                                                const Ptr<PlayerColor>& playerColor,
                                                                const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    // Types are matched by index, not by pointer. Every type but the starbase passes without a
    // look at the technology track.
    if (present(shipType).index() != ShipType::Starbase()->index()) return true;
    return present(player->technologyTrack()).hasTechnologyWithName(TechnologyFactory::starbaseTechnology());
}

bool StandardGameRules::checkTechnologyRequirementsForBuildSpaceStructure(
    const Ptr<SpaceStructureType>& spaceStructureType, const Ptr<PlayerColor>& playerColor,
    const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    // There are just two outcomes: any type that is not the orbital is held to the monolith
    // technology.
    bool orbital = present(spaceStructureType).index() == SpaceStructureType::Orbital()->index();
    return present(player->technologyTrack())
        .hasTechnologyWithName(orbital ? TechnologyFactory::orbitalTechnology()
                                       : TechnologyFactory::monolithTechnology());
}

// All three checks must pass, and the first failure ends the evaluation. The count affects limits
// and price, but the technology needed is the same for one ship or many.
bool StandardGameRules::canBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount,
                                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return checkLimitsForBuildShip(shipType, shipsCount, playerColor, gameModel) &&
           checkResourcesForBuildShips(shipType, shipsCount, playerColor, gameModel) &&
           checkTechnologyRequirementsForBuildShip(shipType, playerColor, gameModel);
}

// Ownership has to be tested first: it turns away hexes without a sector, for which
// checkLimitsForStructure would throw.
bool StandardGameRules::canBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return ownSectorOn(hexIndex, playerColor, gameModel) &&
           checkLimitsForStructure(spaceStructureType, hexIndex, playerColor, gameModel) &&
           checkResourcesForSpaceStructure(spaceStructureType, playerColor, gameModel) &&
           checkTechnologyRequirementsForBuildSpaceStructure(spaceStructureType, playerColor, gameModel);
}

// The limit is one structure of each type per sector, whoever asks, which is why the colour is
// unnamed. A count of 0 allows the build and a count of 1 refuses it, while a different type in
// the same sector does not matter.
bool StandardGameRules::checkLimitsForStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                                const Ptr<PlayerColor>&, const Ptr<GameModel>& gameModel) {
    // Asked only for hexes with a sector; any other is the null reference.
    auto sector = sectorOn(hexIndex, gameModel);
    if (!sector) RulesSupport::throwNullReference();
    return sector->spaceStructureForType(present(spaceStructureType)) <= 0;
}

bool StandardGameRules::canBuildShip(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                     const Ptr<GameModel>& gameModel) {
    return canBuildShips(shipType, 1, playerColor, gameModel);
}

// Checks the price of the whole batch, not ship by ship. At a cost of 3, two ships need 6
// Materials: holding exactly 6 passes and 5 fails.
bool StandardGameRules::checkResourcesForBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount,
                                                    const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    // One factor is widened first so that the product is formed in 64 bits and a large count
    // cannot wrap round to a small price.
    int64_t price = int64_t{shipCost(*player, shipType)} * shipsCount;
    return price <= player->resourcesForType(*model::ResourceType::Materials());
}

// Looks at Materials alone; canBuildShip adds the limit and the technology.
bool StandardGameRules::checkResourcesForBuildShip(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    return checkResourcesForBuildShips(shipType, 1, playerColor, gameModel);
}

// Prices a single structure, since buildSpaceStructure adds one at a time. Spending the last of
// the Materials is allowed.
bool StandardGameRules::checkResourcesForSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType,
                                                        const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<GameModel>& gameModel) {
    auto player = playerFor(playerColor, gameModel);
    return structureCost(*player, spaceStructureType) <= player->resourcesForType(*model::ResourceType::Materials());
}

}  // namespace tavimore::logic
