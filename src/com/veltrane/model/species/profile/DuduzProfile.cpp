/*
 * Sets up one species' starting profile by filling a StartValues record with constants and handing
 * it to the shared filling routine of the base. Initialization runs in a fixed order: the base's
 * own initialization, then the record, then the fill, with the same collections and factories
 * passed to both base calls. Equality adds a type check to the base's comparison.
 */
#include "com/veltrane/model/species/profile/DuduzProfile.h"

#include "com/veltrane/model/speciesability/AncientAllySpeciesAbility.h"
#include "com/veltrane/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"
#include "com/veltrane/model/speciesability/BuildSpeciesAbility.h"
#include "com/veltrane/model/speciesability/ExploreSpeciesAbility.h"
#include "com/veltrane/model/speciesability/InfluenceSpeciesAbility.h"
#include "com/veltrane/model/speciesability/MoveSpeciesAbility.h"
#include "com/veltrane/model/speciesability/ResearchSpeciesAbility.h"
#include "com/veltrane/model/speciesability/UpgradeSpeciesAbility.h"
#include "com/veltrane/model/trade/CommonTradeAttribute.h"
#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::species::profile {

using namespace speciesability;

ORVIK_DEFINE_CLASS(DuduzProfile, "com.veltrane.model.species.profile::DuduzProfile", PlayerSpeciesProfile)

void DuduzProfile::initializePlayerSpeciesProfile(
    const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
    const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    // This override replaces the base's version, so the base part has to be called explicitly, and
    // it runs before any of this species' values are applied.
    PlayerSpeciesProfile::initializePlayerSpeciesProfile(availableTechnologies, shipParts, shipFactory,
                                                         populationPatternFactory, influencePatternFactory,
                                                         technologyTrackPatternFactory);
    StartValues values;
    values.colonyShips = 3;
    // The braced lists here and below are positional, so swapping two numbers changes the profile
    // without a compile error.
    values.resources = {2, 4, 3};
    values.beginFleet = {1, 0, 0, 0};
    values.startInfluenceIndex = -1;
    values.startSector = 228;
    // Each call makes new ability objects, so two profiles initialized here do not share these
    // instances.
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
    // Must come after the last assignment, since the fill works from the record as it stands at
    // this call.
    fillPlayerSpeciesProfile(values, availableTechnologies, shipParts, shipFactory, populationPatternFactory,
                             influencePatternFactory, technologyTrackPatternFactory);
}

// The base's test runs first; the cast then yields null for a value of another type, which makes
// the result false.
bool DuduzProfile::equals(const runtime::Value& other) const {
    return PlayerSpeciesProfile::equals(other) && other.as<DuduzProfile>() != nullptr;
}

}  // namespace com::veltrane::model::species::profile
