#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// The start values of the six human variants, which differ only in their
// full name and their start sector.
class TerranProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(TerranProfile)
public:
    explicit TerranProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // The base initialisation, then the human start values with the given start sector.
    void initializeTerranProfile(
        const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
        const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
        const influence::InfluencePatternFactory& influencePatternFactory,
        const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory,
        int32_t startSectorNumber);

    // The base's test and another TerranProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
