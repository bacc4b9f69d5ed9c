// The helper's population places and returned cubes.
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

namespace tavimore::logic::ai::helper {

using model::research::technology::TechnologyFactory;

namespace {

// Every place of every planet of the sector, orbitals included.
template <class Visit>
void forEachPlace(const model::board::sector::Sector& sector, Visit&& visit) {
    const auto& planets = RulesSupport::present(sector.planets());
    for (int32_t i = 0; i < planets.size(); ++i) {
        for (const auto& place : *planets.at(i)->populationPlaces()) visit(place);
    }
}

}  // namespace

// Tests technology only, not whether the place is taken; callers that need a free place check that
// themselves.
bool AIHelperNode::canOccupyAdvancedPopulationPlace(const Ptr<PopulationPlace>& populationPlace,
                                                    const Ptr<PlayerModel>& playerModel) const {
    const auto& place = RulesSupport::present(populationPlace);
    // An ordinary place is open to everyone, and the player model is not looked at in this case.
    if (!place.isAdvanced()) return true;
    const auto& technologies = RulesSupport::present(RulesSupport::present(playerModel).technologyTrack());
    // One accepted resource with its matching technology is enough. A place accepting science and
    // money is open to a player who has only the advanced economy technology.
    return (place.isResourceTypeAccepted(*ResourceType::Science()) &&
            technologies.hasTechnologyWithName(TechnologyFactory::advancedLabsTechnology())) ||
           (place.isResourceTypeAccepted(*ResourceType::Money()) &&
            technologies.hasTechnologyWithName(TechnologyFactory::advancedEconomyTechnology())) ||
           (place.isResourceTypeAccepted(*ResourceType::Materials()) &&
            technologies.hasTechnologyWithName(TechnologyFactory::advancedMiningTechnology()));
}

int32_t AIHelperNode::populationPlacesToOccupyCountForPlanet(const Ptr<Planet>& planet,
                                                             const Ptr<PlayerColor>& playerColor,
                                                             const AIConfig& aiConfig) const {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(aiConfig.gameModel()));
    int32_t count = 0;
    for (const auto& place : *RulesSupport::present(planet).populationPlaces()) {
        // Both conditions are needed: an advanced place may be free and still closed to this
        // player for want of the technology.
        if (!place->isOccupied() && canOccupyAdvancedPopulationPlace(place, player)) ++count;
    }
    return count;
}

int32_t AIHelperNode::populationPlacesToOccupyCountForSector(const Ptr<Sector>& sector,
                                                             const Ptr<PlayerColor>& playerColor,
                                                             const AIConfig& aiConfig) const {
    const auto& planets = RulesSupport::present(RulesSupport::present(sector).planets());
    int32_t count = 0;
    for (int32_t i = 0; i < planets.size(); ++i) {
        // Adds up the planets, so a sector with 2 usable free places on one planet and 1 on
        // another gives 3. A sector without planets gives 0.
        count += populationPlacesToOccupyCountForPlanet(planets.at(i), playerColor, aiConfig);
    }
    return count;
}

int32_t AIHelperNode::availablePopulationPlacesCountForSector(const Ptr<Sector>& sector,
                                                              const AIConfig& aiConfig) const {
    const auto& tile = RulesSupport::present(sector);
    // Without an owner there are no technologies to judge advanced places by, so an unowned sector
    // counts as having none.
    if (!tile.ownerColor()) return 0;
    auto owner = RulesSupport::playerModelFor(tile.ownerColor(), RulesSupport::present(aiConfig.gameModel()));
    int32_t count = 0;
    forEachPlace(tile, [&](const Ptr<PopulationPlace>& place) {
        // Occupied places are included, so this is what the owner can use in total, not what is
        // still free as in populationPlacesToOccupyCountForSector.
        if (canOccupyAdvancedPopulationPlace(place, owner)) ++count;
    });
    return count;
}

bool AIHelperNode::isSectorForStrategicBankruptcy(const Ptr<Sector>& sector, const Ptr<PlayerModel>&,
                                                  const AIConfig&) const {
    return RulesSupport::present(sector).populationPlacesCount() == 0;
}

bool AIHelperNode::isSectorForStrategicBankruptcyInEmergency(const Ptr<Sector>& sector, const Ptr<PlayerModel>&,
                                                             const AIConfig& aiConfig) const {
    // Here the places are weighed by the owner's technologies. One ordinary place and one advanced
    // place the owner cannot use count as 1, so the sector qualifies. An unowned sector counts 0
    // and qualifies too.
    return availablePopulationPlacesCountForSector(sector, aiConfig) < 2;
}

// Spreads the returned cubes over the resource tracks, ordinary cubes first and orbital cubes
// second, and returns the number for each track.
auto AIHelperNode::populationTargetsWithPopulationCount(int32_t populationCount, int32_t orbitalCount,
                                                        const TypedList<ResourceType>& sortedResources,
                                                        const Ptr<PlayerModel>& playerModel,
                                                        const AIConfig& aiConfig) const -> PopulationTargetsPtr {
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    // Starts at zero and is passed to both assignments, then read once at the end, so the targets
    // cover both kinds of cube.
    GameRulesNode::ResourceCounts counts{};
    // The least wanted tracks take the cubes first.
    auto order = TypedList<ResourceType>::create(sortedResources.size());
    // Reverses the list, which comes most wanted first: science, money, materials becomes
    // materials, money, science.
    for (int32_t i = sortedResources.size() - 1; i >= 0; --i) order->add(sortedResources.at(i));
    rules.assignResourcesWithCount(populationCount, *order, counts, playerModel);
    if (orbitalCount > 0) {
        // Orbital cubes go to materials only when no other track has room.
        int32_t materials = order->indexOf(runtime::Value(ResourceType::Materials()));
        // Materials move to the end unless they are already there or absent from the list. In the
        // order materials, money, science the index is 0 and the last is 2, so it becomes money,
        // science, materials. The ordinary cubes have to be assigned before this change.
        if (materials >= 0 && materials != order->size() - 1) {
            order->removeAt(materials);
            order->add(ResourceType::Materials());
        }
        rules.assignResourcesWithCount(orbitalCount, *order, counts, playerModel);
    }
    auto targets = orvik::collection::TypedMap<Ptr<ResourceType>, int32_t>::create();
    for (const auto& type : ResourceType::all()) {
        int32_t count = counts[static_cast<size_t>(type->index())];
        // Tracks that receive nothing are left out, so a missing key means 0.
        if (count > 0) targets->set(type, count);
    }
    return targets;
}

auto AIHelperNode::bestResourceTypeToChooseFromAcceptedResourceType(const TypedList<ResourceType>& acceptedTypes,
                                                                    const Ptr<PlayerColor>& playerColor,
                                                                    const AIConfig& aiConfig) const
    -> Ptr<ResourceType> {
    auto player = RulesSupport::playerModelFor(playerColor, RulesSupport::present(aiConfig.gameModel()));
    const auto& track = RulesSupport::present(player->populationTrack());
    auto open = TypedList<ResourceType>::create(acceptedTypes.size());
    for (const auto& type : acceptedTypes) {
        // A track whose marker has reached its end has no cube left to place.
        if (track.incomeIndexForResourceType(type) + 1 >= track.incomeSizeForResourceType(type)) continue;
        open->add(type);
    }
    // Null tells the caller that no accepted type has a cube left; an empty list of accepted types
    // ends here too.
    if (open->isEmpty()) return nullptr;
    // A single candidate needs no ranking, so the sort is spared.
    if (open->size() == 1) return open->at(0);
    // Only the open tracks are ranked, so a full track cannot come first however much it is
    // wanted.
    return sortResourceTypes(*open, playerColor, aiConfig)->at(0);
}

}  // namespace tavimore::logic::ai::helper
