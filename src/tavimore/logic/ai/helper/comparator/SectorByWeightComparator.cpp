/*
 * Orders sectors for the AI by a weighted sum built in weightForSector, which compare calls once
 * for each side with the same resource types, player colour and configuration. The sum goes planet
 * by planet and place by place, then adds terms for the whole tile. No weight is cached, so a
 * change to the game model between two comparisons can change the order in the middle of a sort.
 */
#include "tavimore/logic/ai/helper/comparator/SectorByWeightComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::helper::comparator {

using model::board::sector::Planet;
using model::board::sector::Sector;

ORVIK_DEFINE_CLASS(SectorByWeightComparator,
                   "com.veltrane.logic.player.aiplayer.aihelper.comparator::SectorByWeightComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

SectorByWeightComparator::SectorByWeightComparator(std::shared_ptr<const ResourceTypes> resourceTypes,
                                                   std::shared_ptr<model::PlayerColor> playerColor,
                                                   const ai::helper::AIConfig& aiConfig)
    : _resourceTypes(std::move(resourceTypes)), _playerColor(std::move(playerColor)), _aiConfig(aiConfig) {}

// The weights are compared with < and > instead of being subtracted, because they differ by
// fractions: 20.3 against 20.1 would give 0.2, which becomes 0 as an int32_t and would make the
// two sectors look equal.
int32_t SectorByWeightComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<Sector>();
    auto second = b.as<Sector>();
    if (!first || !second) RulesSupport::throwNullReference();
    const auto& types = RulesSupport::present(_resourceTypes);
    double firstWeight = weightForSector(first, types, _playerColor, _aiConfig);
    double secondWeight = weightForSector(second, types, _playerColor, _aiConfig);
    if (firstWeight < secondWeight) return -1;
    return firstWeight > secondWeight ? 1 : 0;
}

bool SectorByWeightComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t SectorByWeightComparator::hashCode() const {
    return 0;
}

// Static and free of instance state, so a single sector can be weighed without building a
// comparator. A planet with one occupied place, none left to occupy and one accepted type of rank
// 3 adds 10 + 0 + 1 + 0.3 = 11.3.
double SectorByWeightComparator::weightForSector(const std::shared_ptr<Sector>& sector,
                                                 const ResourceTypes& resourceTypes,
                                                 const std::shared_ptr<model::PlayerColor>& playerColor,
                                                 const ai::helper::AIConfig& aiConfig) {
    const auto& tile = RulesSupport::present(sector);
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    const auto& planets = RulesSupport::present(tile.planets());
    double weight = 0;
    for (int32_t i = 0; i < planets.size(); ++i) {
        auto planet = planets.at(i);
        weight += WEIGHT_FOR_POPULATION_PLACE * RulesSupport::present(planet).occupiedPopulationPlacesCount();
        weight += WEIGHT_FOR_POPULATION_PLACE_TO_OCCUPY *
                  populationPlacesToOccupyCountForPlanet(planet, playerColor, aiConfig);
        for (const auto& place : *planet->populationPlaces()) {
            const auto& accepted = *place->acceptedResourcesTypes();
            weight += WEIGHT_FOR_RESOURCES_TO_ACCEPT * accepted.size();
            // Only a place bound to a single type gets the rank term; a place that accepts several
            // types counts by their number alone, so three accepted types add 3.
            if (accepted.size() == 1) {
                // The rank counts from 1: the most wanted type adds the least.
                int32_t rank = resourceTypes.indexOf(runtime::Value(accepted.at(0))) + 1;
                weight += WEIGHT_FOR_RESOURCE * rank;
            }
        }
    }
    // With a maximal round of 9 this holds from round 8 on. Five victory points then add 50
    // instead of 0.05, so before that point they do little more than separate sectors that are
    // otherwise close.
    bool lastTwoRounds = gameModel.currentRound() >= gameModel.maximalRound() - 1;
    weight += (lastTwoRounds ? WEIGHT_FOR_VICTORY_POINTS_ON_END : WEIGHT_FOR_VICTORY_POINTS) * tile.victoryPoints();
    // The bonus is added once however many monoliths the type lookup reports.
    if (tile.spaceStructureForType(*model::structure::SpaceStructureType::Monolith()) > 0) {
        weight += WEIGHT_FOR_MONOLITH_VP;
    }
    return weight;
}

int32_t SectorByWeightComparator::populationPlacesToOccupyCountForPlanet(
    const std::shared_ptr<Planet>& planet, const std::shared_ptr<model::PlayerColor>& playerColor,
    const ai::helper::AIConfig& aiConfig) {
    return RulesSupport::present(aiConfig.aiHelper()).populationPlacesToOccupyCountForPlanet(planet, playerColor,
                                                                                              aiConfig);
}

}  // namespace tavimore::logic::ai::helper::comparator
