#include "tavimore/logic/support/StandInRules.h"

#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

using tavimore::model::board::HexDirection;
using tavimore::model::board::HexModel;

ORVIK_DEFINE_CLASS(StandInRules, "tests.logic::StandInRules", tavimore::logic::StandardGameRules)

namespace {

// The hexes one step away over wormholes on both edges, in direction order.
std::vector<std::shared_ptr<HexModel>> joinedNeighbours(const HexModel& hex) {
    std::vector<std::shared_ptr<HexModel>> result;
    if (!hex.sector()) return result;
    for (const auto& direction : HexDirection::allHexDirection()) {
        auto next = hex.hexModelForDirection(*direction);
        if (!next || !next->sector()) continue;
        if (hex.sector()->isWormHoleForHexDirection(*direction) &&
            next->sector()->isWormHoleForHexDirection(*direction->invert())) {
            result.push_back(next);
        }
    }
    return result;
}

}  // namespace

void StandInRules::colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                            const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                            const Ptr<GameModel>& gameModel) {
    auto planet = gameModel->boardModel()->findPlanet(hexIndex, planetIndex);
    planet->populationPlaces()->at(populationPlaceIndex)->setIsOccupied(true);
    auto player = gameModel->playerModelForColor(playerColor);
    player->populationTrack()->changeIncomeIndexForResourceType(resourceType, 1);
    player->setCurrentColonyShips(player->currentColonyShips() - 1);
}

void StandInRules::assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                            ResourceCounts& assignedResources, const Ptr<PlayerModel>& playerModel) {
    const auto& track = *playerModel->populationTrack();
    for (int32_t cube = 0; cube < count; ++cube) {
        for (const auto& type : allowedResources) {
            auto& assigned = assignedResources[static_cast<size_t>(type->index())];
            if (track.incomeIndexForResourceType(type) - assigned >= 0) {
                ++assigned;
                break;
            }
        }
    }
}

auto StandInRules::orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    auto battles = result ? result : TypedList<HexModel>::create();
    const auto& hexes = *gameModel->boardModel()->hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) {
        auto hex = hexes.getAs<HexModel>(i);
        if (hex->sector() && hex->sector()->playersColorsWithAnyShips()->size() >= 2) battles->add(hex);
    }
    using tavimore::logic::comparator::HexModelBySectorNumberComparator;
    orvik::collection::CollectionUtil::sort(*battles, std::make_shared<HexModelBySectorNumberComparator>());
    return battles;
}

auto StandInRules::destinationHexesWithIgnorePinnedRuleForMoveShipType(const Ptr<ShipType>& shipType,
                                                                       int32_t moveFactor, int32_t sourceHexIndex,
                                                                       const Ptr<PlayerColor>& playerColor,
                                                                       const Ptr<GameModel>& gameModel,
                                                                       const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    auto reach = result ? result : TypedList<HexModel>::create();
    auto source = gameModel->boardModel()->hexModelForIndex(sourceHexIndex);
    if (!source) return reach;
    int32_t steps = gameModel->shipDesignForTypeAndPlayerColor(*shipType, playerColor)->speed() * moveFactor;
    std::vector<std::shared_ptr<HexModel>> frontier{source};
    reach->add(source);
    for (int32_t step = 0; step < steps && !frontier.empty(); ++step) {
        std::vector<std::shared_ptr<HexModel>> next;
        for (const auto& hex : frontier) {
            for (const auto& neighbour : joinedNeighbours(*hex)) {
                if (reach->contains(runtime::Value(neighbour))) continue;
                reach->add(neighbour);
                next.push_back(neighbour);
            }
        }
        frontier = std::move(next);
    }
    return reach;
}

auto StandInRules::bestRouteWithIgnorePinnedRuleToMoveShipType(const Ptr<ShipType>&, int32_t startHexIdx,
                                                               int32_t endHexIdx, const Ptr<PlayerColor>&,
                                                               const TypedList<HexModel>& possibleHexes,
                                                               const Ptr<GameModel>& gameModel)
    -> TypedListPtr<HexModel> {
    auto start = gameModel->boardModel()->hexModelForIndex(startHexIdx);
    if (!start || !possibleHexes.contains(runtime::Value(start))) return nullptr;
    // Breadth first, each hex remembering the hex it was reached from.
    std::vector<std::shared_ptr<HexModel>> seen{start};
    std::vector<size_t> from{0};
    for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i]->idx() == endHexIdx) {
            std::vector<std::shared_ptr<HexModel>> path;
            for (size_t k = i;; k = from[k]) {
                path.push_back(seen[k]);
                if (k == 0) break;
            }
            auto route = TypedList<HexModel>::create();
            for (auto it = path.rbegin(); it != path.rend(); ++it) route->add(*it);
            return route;
        }
        for (const auto& neighbour : joinedNeighbours(*seen[i])) {
            if (!possibleHexes.contains(runtime::Value(neighbour))) continue;
            bool known = false;
            for (const auto& hex : seen) known = known || hex == neighbour;
            if (known) continue;
            seen.push_back(neighbour);
            from.push_back(i);
        }
    }
    return nullptr;
}

auto StandInRules::destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                   int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel,
                                                   const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return destinationHexesWithIgnorePinnedRuleForMoveShipType(shipType, moveFactor, sourceHexIndex, playerColor,
                                                               gameModel, result);
}

auto StandInRules::bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx, int32_t endHexIdx,
                                           const Ptr<PlayerColor>& playerColor,
                                           const TypedList<HexModel>& possibleHexes, bool,
                                           const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return bestRouteWithIgnorePinnedRuleToMoveShipType(shipType, startHexIdx, endHexIdx, playerColor, possibleHexes,
                                                       gameModel);
}

bool StandInRules::canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex,
                                       const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    auto hex = gameModel->boardModel()->hexModelForIndex(sourceHexIndex);
    if (!hex || !hex->sector() || hex->sector()->shipsPerPlayerAndType(*playerColor, *shipType) <= 0) return false;
    return !isAllShipsPinnedForPlayerColor(playerColor, hex, gameModel);
}

auto StandInRules::hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor, bool,
                                                      const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    TypedListPtr<HexModel> result;
    const auto& board = *gameModel->boardModel();
    for (const auto& sector : *board.sectors()) {
        if (sector->allShipsPerPlayer(*PlayerColor::Ancient()) <= 0) continue;
        auto hex = board.hexModelForSectorNumber(sector->sectorNumber());
        bool linked = sector->ownerColor() == playerColor;
        for (const auto& neighbour : joinedNeighbours(*hex)) {
            linked = linked || neighbour->sector()->ownerColor() == playerColor;
        }
        if (!linked) continue;
        if (!result) result = TypedList<HexModel>::create();
        result->add(hex);
    }
    return result;
}

}  // namespace logic_test_support
