/*
 * Finds a population place for a planned colonization and gives the plan value equality and a
 * matching hash. colonize() overwrites populationIndex, which both equals() and hashCode() read,
 * so a search can change what a plan is equal to and where it hashes.
 */
#include "tavimore/logic/player/human/plugin/upkeep/ColonizationData.h"

#include <utility>

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::player::human::plugin::upkeep {

ColonizationData::ColonizationData(int32_t hexIdx, int32_t planetIndex,
                                   std::shared_ptr<model::ResourceType> resourceType, int32_t populationIndex)
    : hexIdx(hexIdx), planetIndex(planetIndex), resourceType(std::move(resourceType)), populationIndex(populationIndex) {}

// resourceType is left out here and in hashCode(), so choosing the resource later does not change
// a plan's identity.
bool ColonizationData::equals(const ColonizationData& other) const noexcept {
    return hexIdx == other.hexIdx && planetIndex == other.planetIndex && populationIndex == other.populationIndex;
}

int32_t ColonizationData::hashCode() const noexcept {
    uint32_t h = static_cast<uint32_t>(hexIdx);
    for (int32_t v : {planetIndex, populationIndex}) {
        // The signed shift keeps the sign, as the stored hashes expect.
        const uint32_t high = static_cast<uint32_t>(static_cast<int32_t>(h) >> 28);
        // For hex 1, planet 2, place 3 the fold goes 1, then 16 ^ 2 = 18, then 288 ^ 3 = 291.
        h = (h << 4) ^ high ^ static_cast<uint32_t>(v);
    }
    return static_cast<int32_t>(h);
}

void ColonizationData::colonize(const std::shared_ptr<model::GameModelNode>& gameModel, GameRulesNode& gameRules,
                                const std::shared_ptr<model::PlayerColor>& playerColor,
                                int32_t occupiedPlaceIndex) {
    // Clearing the old result first means that a search without a match ends with no place and no
    // resource.
    populationIndex = -1;
    resourceType = nullptr;
    auto& model = RulesSupport::present(gameModel);
    auto& hex = RulesSupport::present(RulesSupport::present(model.boardModel()).hexModelForIndex(hexIdx));
    auto& sector = RulesSupport::present(hex.sector());
    auto planet = model::ModelUtil::elementAt<model::board::sector::Planet>(RulesSupport::present(sector.planets()),
                                                                            planetIndex);
    const auto& places = RulesSupport::present(RulesSupport::present(planet).populationPlaces());
    for (int32_t place = 0; place < places.size(); ++place) {
        // Places count from 0, so the default of -1 skips none.
        if (place == occupiedPlaceIndex) continue;
        for (const auto& type : model::ResourceType::all()) {
            if (!gameRules.canColonizeHexIndex(hexIdx, planetIndex, place, type, playerColor, gameModel)) continue;
            populationIndex = place;
            const auto& accepted = RulesSupport::present(RulesSupport::present(places.at(place)).acceptedResourcesTypes());
            // The type that passed the rules only proves the place usable. If places 0 and 1 are
            // refused and place 2 accepts two types, the result is place 2 with a null resource.
            if (accepted.size() == 1) resourceType = accepted.at(0);
            return;
        }
    }
}

}  // namespace tavimore::logic::player::human::plugin::upkeep
