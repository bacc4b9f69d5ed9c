// The helper's board queries and costs.
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include <cstdint>

#include "runtime/Number.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::helper {

using model::board::HexDirection;
using model::structure::MonolithStructure;

namespace {

const model::GameModelNode& modelOf(const ai::helper::AIConfig& aiConfig) {
    return RulesSupport::present(aiConfig.gameModel());
}

// The placed sectors in board order.
template <class Visit>
void forEachSector(const model::GameModelNode& gameModel, Visit&& visit) {
    const auto& sectors = *RulesSupport::present(gameModel.boardModel()).sectors();
    for (int32_t i = 0; i < sectors.size(); ++i) visit(sectors.at(i));
}

// Finds the hex by the sector's number, not by the sector object, so a sector taken from a
// different model still yields the hex of the model passed in.
std::shared_ptr<model::board::HexModel> hexOfSector(const model::GameModelNode& gameModel,
                                                    const model::board::sector::Sector& sector) {
    auto hex = gameModel.boardModel()->hexModelForSectorNumber(sector.sectorNumber());
    // A sector with no hex on this board ends the call here, so the lists built from this helper
    // hold no null entries and callers dereference them without a check.
    if (!hex) RulesSupport::throwNullReference();
    return hex;
}

}  // namespace

// Returns an empty list, not null, when the player owns nothing. An unowned sector carries an
// empty owner color and so does not match a player's color. The hex, neighbor, structure and place
// queries below all build on this list and inherit its board order.
auto AIHelperNode::playerOwnedSectorsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                    const AIConfig& aiConfig) const -> TypedListPtr<Sector> {
    const auto& color = RulesSupport::present(playerModel).color();
    auto result = TypedList<Sector>::create();
    forEachSector(modelOf(aiConfig), [&](const Ptr<Sector>& sector) {
        if (sector->ownerColor() == color) result->add(sector);
    });
    return result;
}

auto AIHelperNode::playerOwnedHexModelsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                      const AIConfig& aiConfig) const -> TypedListPtr<HexModel> {
    const auto& gameModel = modelOf(aiConfig);
    auto result = TypedList<HexModel>::create();
    auto sectors = playerOwnedSectorsForPlayerModel(playerModel, aiConfig);
    for (const auto& sector : *sectors) {
        result->add(hexOfSector(gameModel, *sector));
    }
    return result;
}

auto AIHelperNode::fromSectorsToHexes(const TypedList<Sector>& sectors, const AIConfig& aiConfig) const
    -> TypedListPtr<HexModel> {
    // Empty input gives null rather than an empty list, so a caller has to test the result before
    // iterating over it. The model is not read on this path.
    if (sectors.isEmpty()) return nullptr;
    const auto& gameModel = modelOf(aiConfig);
    auto result = TypedList<HexModel>::create();
    // The hexes come out one per sector and in the same order; a sector listed twice gives its hex
    // twice.
    for (const auto& sector : sectors) result->add(hexOfSector(gameModel, RulesSupport::present(sector)));
    return result;
}

// Looks outward from each hex the player owns and keeps the adjoining hexes that are connected by
// wormholes. The result follows the board order of the owned sectors, then the order of
// directions, and is empty when nothing qualifies.
auto AIHelperNode::neighborHexModels(const Ptr<PlayerModel>& playerModel, bool ownedByOthersOnly,
                                     const AIConfig& aiConfig) const -> TypedListPtr<HexModel> {
    const auto& color = RulesSupport::present(playerModel).color();
    auto result = TypedList<HexModel>::create();
    auto hexes = playerOwnedHexModelsForPlayerModel(playerModel, aiConfig);
    for (const auto& hex : *hexes) {
        const Sector& own = *hex->sector();
        for (const auto& direction : HexDirection::all()) {
            auto next = hex->hexModelForDirection(*direction);
            // A direction may lead off the board or to a hex where no sector has been placed;
            // neither has an owner or wormholes to read.
            if (!next || !next->sector()) continue;
            const Sector& other = *next->sector();
            if (other.ownerColor() == color) continue;
            // Unowned sectors have passed the color test above, so this flag alone decides whether
            // they count as neighbors.
            if (ownedByOthersOnly && !other.ownerColor()) continue;
            if (!own.isWormHoleForHexDirection(*direction)) continue;
            // The other sector sees the shared edge from the opposite side, hence the inverted
            // direction. A wormhole on one side only does not connect the two hexes.
            if (!other.isWormHoleForHexDirection(*direction->invert())) continue;
            // A hex that borders two owned sectors is reached twice. Without this check it would
            // be listed twice and counted double by anyone using the size.
            if (result->contains(runtime::Value(next))) continue;
            result->add(next);
        }
    }
    return result;
}

auto AIHelperNode::neighborHexModelsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                   const AIConfig& aiConfig) const -> TypedListPtr<HexModel> {
    // Passing false keeps connected sectors that nobody owns as well as those of other colors.
    return neighborHexModels(playerModel, false, aiConfig);
}

auto AIHelperNode::neighborHexModelsOwnedByOthersForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                                const AIConfig& aiConfig) const
    -> TypedListPtr<HexModel> {
    return neighborHexModels(playerModel, true, aiConfig);
}

// Values the hex for the given color, whoever owns it now: the sector's own points plus its
// monoliths, priced by that player's species. A sector worth 2 with one monolith worth 3 gives 2 +
// 1 * 3 = 5.
int32_t AIHelperNode::victoryPointsForHexModel(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& playerColor,
                                               const AIConfig& aiConfig) const {
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    auto player = RulesSupport::playerModelFor(playerColor, modelOf(aiConfig));
    const auto& monolith = RulesSupport::present(
        std::dynamic_pointer_cast<MonolithStructure>(RulesSupport::present(player->species())
                                                         .spacesStructureForType(*SpaceStructureType::Monolith())));
    double points = static_cast<double>(sector.victoryPoints()) +
                    static_cast<double>(sector.spaceStructureForType(*SpaceStructureType::Monolith())) *
                        static_cast<double>(monolith.victoryPoints());
    return runtime::Number::toInt32(points);
}

int32_t AIHelperNode::spaceStructuresCountForSpaceStructureType(const Ptr<SpaceStructureType>& spaceStructureType,
                                                                const Ptr<PlayerModel>& playerModel,
                                                                const AIConfig& aiConfig) const {
    const auto& type = RulesSupport::present(spaceStructureType);
    int32_t count = 0;
    auto sectors = playerOwnedSectorsForPlayerModel(playerModel, aiConfig);
    for (const auto& sector : *sectors) {
        // Adds the number of structures in the sector, not one per sector, so two sectors holding
        // 1 and 2 of the type give 3.
        count += sector->spaceStructureForType(type);
    }
    return count;
}

// Counts places, not planets: a planet with two matching advanced places adds 2. Occupied places
// count as well, since occupancy is not tested.
int32_t AIHelperNode::advancedPopulationPlanetsForResourceType(const Ptr<ResourceType>& resourceType,
                                                               const Ptr<PlayerModel>& playerModel,
                                                               const AIConfig& aiConfig) const {
    int32_t count = 0;
    auto sectors = playerOwnedSectorsForPlayerModel(playerModel, aiConfig);
    for (const auto& sector : *sectors) {
        const auto& planets = *sector->planets();
        for (int32_t i = 0; i < planets.size(); ++i) {
            for (const auto& place : *planets.at(i)->populationPlaces()) {
                const auto& accepted = *place->acceptedResourcesTypes();
                // Only the first accepted type decides. A place that accepts several resources is
                // counted under the first one alone, so adding up the results for different types
                // does not count it twice. The empty check has to come before at(0).
                if (place->isAdvanced() && !accepted.isEmpty() && accepted.at(0) == resourceType) ++count;
            }
        }
    }
    return count;
}

int32_t AIHelperNode::shipsCost(const Ptr<ShipType>& shipType, const Ptr<Fleet>& fleet,
                                const AIConfig& aiConfig) const {
    int32_t count = RulesSupport::present(fleet).shipCount(shipType);
    // Leaves before the owner and the design are looked up, so a fleet without ships of this type
    // costs 0 even if no design exists for it.
    if (count == 0) return 0;
    auto owner = RulesSupport::playerModelFor(fleet->ownerColor(), modelOf(aiConfig));
    const auto& design = RulesSupport::present(RulesSupport::present(owner->species()).shipDesignForType(*shipType));
    // Three ships of a design costing 5 give 15. The product is formed in double, so it cannot
    // overflow as a 32-bit integer before the conversion.
    return runtime::Number::toInt32(static_cast<double>(count) * static_cast<double>(design.cost()));
}

// Prices each entry with the player's current design for its type and converts the sum once at the
// end. Two ships at 3 and one at 5 give 2 * 3 + 1 * 5 = 11; an empty list gives 0.
int32_t AIHelperNode::variantCostFor(const TypedList<BuildingShipInfo>& ships,
                                     const Ptr<PlayerModel>& playerModel) const {
    const auto& species = RulesSupport::present(RulesSupport::present(playerModel).species());
    double cost = 0;
    for (const auto& info : ships) {
        const auto& type = RulesSupport::present(RulesSupport::present(info).shipType());
        const auto& design = RulesSupport::present(species.shipDesignForType(type));
        cost += static_cast<double>(design.cost()) * static_cast<double>(info->count());
    }
    return runtime::Number::toInt32(cost);
}

// Sums the moves of the routes, with unreachable() as the marker for a plan that cannot be carried
// out. An empty map needs 0 moves.
int32_t AIHelperNode::movesCountOfRoadMap(const AIRouteMap& roadMap, const AIConfig& aiConfig) const {
    const auto& gameModel = modelOf(aiConfig);
    // The sum is kept in 64 bits so that adding one more 32-bit route count cannot wrap around
    // before the comparison with the limit.
    int64_t moves = 0;
    for (const auto& route : roadMap) {
        int32_t routeMoves = RulesSupport::present(route).movesCount(gameModel);
        // One route that cannot be completed makes the whole map unreachable, whatever the other
        // routes cost.
        if (routeMoves == unreachable()) return unreachable();
        moves += routeMoves;
        // A large total is capped at the marker, so the result does not exceed unreachable() and
        // callers can compare against that one value.
        if (moves >= unreachable()) return unreachable();
    }
    return static_cast<int32_t>(moves);
}

}  // namespace tavimore::logic::ai::helper
