#include "tavimore/model/species/profile/DuduzProfile.h"

#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"
#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

using namespace speciesability;

ORVIK_DEFINE_CLASS(DuduzProfile, "com.veltrane.model.species.profile::DuduzProfile", PlayerSpeciesProfile)

void DuduzProfile::initializePlayerSpeciesProfile(
    const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    PlayerSpeciesProfile::initializePlayerSpeciesProfile(availableTechnologies, shipParts, shipFactory,
                                                         populationPatternFactory, influencePatternFactory,
                                                         technologyTrackPatternFactory);
    StartValues values;
    values.colonyShips = 3;
    values.resources = {2, 4, 3};
    values.beginFleet = {1, 0, 0, 0};
    values.startInfluenceIndex = -1;
    values.startSector = 228;
    values.abilities = {std::make_shared<ExploreSpeciesAbility>(1, 2), std::make_shared<InfluenceSpeciesAbility>(2),
                        std::make_shared<ResearchSpeciesAbility>(1), std::make_shared<UpgradeSpeciesAbility>(2),
                        std::make_shared<BuildSpeciesAbility>(2), std::make_shared<MoveSpeciesAbility>(2),
                        std::make_shared<AncientAllySpeciesAbility>(),
                        std::make_shared<AncientShipBonusOnEndSpeciesAbility>(1, 1)};
    values.technologyNames = {};
    values.tradeAttribute = std::make_shared<trade::CommonTradeAttribute>();
    values.orbitalCost = 5;
    values.monolithCost = 10;
    values.monolithVictoryPoints = 3;
    values.reputationMasks = {3, 3, 3, 3};
    fillPlayerSpeciesProfile(values, availableTechnologies, shipParts, shipFactory, populationPatternFactory,
                             influencePatternFactory, technologyTrackPatternFactory);
}

bool DuduzProfile::equals(const runtime::Value& other) const {
    return PlayerSpeciesProfile::equals(other) && other.as<DuduzProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
