/*
 * Declares the Zadur player profile, which supplies its own version of the base's initialisation.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// The start values of the Zadur.
class ZadurProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(ZadurProfile)
public:
    // The default argument lets a profile be made without a name; explicit keeps a bare string
    // from turning into one.
    explicit ZadurProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // A caller that holds only a PlayerSpeciesProfile reaches this version through the virtual
    // call, so the parameter list must stay identical to the base's.
    void initializePlayerSpeciesProfile(
        const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
        const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
        const influence::InfluencePatternFactory& influencePatternFactory,
        const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) override;

    // The base's test and another ZadurProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
