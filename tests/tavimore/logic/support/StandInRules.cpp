#include "tavimore/logic/support/StandInRules.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

ORVIK_DEFINE_CLASS(StandInRules, "tests.logic::StandInRules", tavimore::logic::StandardGameRules)

void StandInRules::colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                            const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                            const Ptr<GameModel>& gameModel) {
    auto planet = gameModel->boardModel()->findPlanet(hexIndex, planetIndex);
    planet->populationPlaces()->getAs<tavimore::model::board::sector::PopulationPlace>(populationPlaceIndex)
        ->setIsOccupied(true);
    auto player = gameModel->playerModelForColor(playerColor);
    player->populationTrack()->changeIncomeIndexForResourceType(resourceType, 1);
    player->setCurrentColonyShips(player->currentColonyShips() - 1);
}

auto StandInRules::hexModelsToRetreatShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel)
    -> TypedListPtr<HexModel> {
    using tavimore::model::board::HexDirection;
    if (playerColor == PlayerColor::Ancient()) return nullptr;
    if (gameModel->shipDesignForTypeAndPlayerColor(*shipType, playerColor)->speed() == 0) return nullptr;
    TypedListPtr<HexModel> result;
    for (const auto& direction : HexDirection::allHexDirection()) {
        auto neighbour = gameModel->boardModel()->hexModelFromHexModelAndDirection(hexModel, *direction, 1);
        if (!neighbour || !neighbour->sector() || neighbour->sector()->ownerColor() != playerColor) continue;
        const auto& sector = neighbour->sector();
        bool standsWithAncients = canPlayerStandWithAncientOnSector(playerColor, sector, gameModel);
        bool enemy = false;
        for (const auto& other : PlayerColor::all()) {
            if (other == playerColor || (standsWithAncients && other == PlayerColor::Ancient())) continue;
            if (sector->allShipsPerPlayer(*other) > 0) enemy = true;
        }
        if (enemy || !isConnectionWithSector(hexModel->sector(), direction, playerColor, gameModel)) continue;
        if (!result) result = TypedList<HexModel>::create();
        result->add(neighbour);
    }
    return result;
}

void StandInRules::retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                   const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const auto& board = *gameModel->boardModel();
    auto source = board.hexModelForIndex(sourceHexIndex)->sector();
    int32_t count = source->shipsPerPlayerAndType(*playerColor, *shipType);
    source->subtractShips(count, *playerColor, *shipType);
    board.hexModelForIndex(destHexIndex)->sector()->addShips(count, *playerColor, *shipType);
}

}  // namespace logic_test_support
