#include "tavimore/logic/support/StandInRules.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace logic_test_support {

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

}  // namespace logic_test_support
