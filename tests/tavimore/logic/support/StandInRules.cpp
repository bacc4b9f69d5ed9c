#include "tavimore/logic/support/StandInRules.h"

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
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

using tavimore::model::board::HexModel;

ORVIK_DEFINE_CLASS(StandInRules, "tests.logic::StandInRules", tavimore::logic::StandardGameRules)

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

}  // namespace logic_test_support
