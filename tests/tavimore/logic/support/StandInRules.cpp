/*
 * Both overrides work straight on the objects they are handed and keep nothing between calls.
 * Colonizing changes the board and the player together, and the income index it raises is the
 * limit that the cube assignment reads. The assignment writes only to the caller's counts.
 */
#include "tavimore/logic/support/StandInRules.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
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
    // The caller picks a free place and a player with a colony ship left: each call raises the
    // index and takes a ship, whatever the state before.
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
            // A reference into the caller's tally, so cubes counted before this call use up room
            // too.
            auto& assigned = assignedResources[static_cast<size_t>(type->index())];
            // With index 2 and nothing assigned, 2-0, 2-1 and 2-2 all pass and 2-3 does not, so
            // the type takes three cubes before the next listed type gets one.
            if (track.incomeIndexForResourceType(type) - assigned >= 0) {
                ++assigned;
                // Ends the search for this cube; without it one cube would be counted for several
                // types.
                break;
            }
        }
    }
}

}  // namespace logic_test_support
