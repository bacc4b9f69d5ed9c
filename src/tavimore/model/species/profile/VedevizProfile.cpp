#include "tavimore/model/species/profile/VedevizProfile.h"

#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/trade/CommonTradeAttribute.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species::profile {

using namespace speciesability;
using research::technology::TechnologyFactory;

ORVIK_DEFINE_CLASS(VedevizProfile, "com.veltrane.model.species.profile::VedevizProfile", PlayerSpeciesProfile)

void VedevizProfile::initializePlayerSpeciesProfile(
    const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    PlayerSpeciesProfile::initializePlayerSpeciesProfile(availableTechnologies, shipParts, shipFactory,
                                                         populationPatternFactory, influencePatternFactory,
                                                         technologyTrackPatternFactory);
    StartValues values;
    values.colonyShips = 3;
    values.resources = {26, 2, 4};
    values.beginFleet = {1, 0, 0, 0};
    values.startInfluenceIndex = 1;
    values.startSector = 222;
    values.abilities = {std::make_shared<ExploreSpeciesAbility>(1, 1), std::make_shared<InfluenceSpeciesAbility>(2),
                        std::make_shared<ResearchSpeciesAbility>(1), std::make_shared<UpgradeSpeciesAbility>(2),
                        std::make_shared<BuildSpeciesAbility>(2), std::make_shared<MoveSpeciesAbility>(2),
                        std::make_shared<ReputationOnStartSpeciesAbility>(reputationTilesCountOnStartGame())};
    values.technologyNames = {TechnologyFactory::plasmaCannonTechnology(), TechnologyFactory::gaussShieldTechnology(),
                              TechnologyFactory::fusionDriveTechnology()};
    values.tradeAttribute = std::make_shared<trade::CommonTradeAttribute>();
    values.orbitalCost = 5;
    values.monolithCost = 10;
    values.monolithVictoryPoints = 3;
    values.reputationMasks = {3, 3, 3, 3};
    fillPlayerSpeciesProfile(values, availableTechnologies, shipParts, shipFactory, populationPatternFactory,
                             influencePatternFactory, technologyTrackPatternFactory);
}

bool VedevizProfile::equals(const runtime::Value& other) const {
    return PlayerSpeciesProfile::equals(other) && other.as<VedevizProfile>() != nullptr;
}

}  // namespace tavimore::model::species::profile
