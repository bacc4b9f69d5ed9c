#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// The start values of the Vedeviz.
class VedevizProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(VedevizProfile)
public:
    explicit VedevizProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // Reputation tiles the species draws at the start of the game (the
    // set-up rules grant them; the profile's start-reputation ability
    // carries the same count for the species sheet).
    static int32_t reputationTilesCountOnStartGame() { return 2; }

    void initializePlayerSpeciesProfile(
        const orvik::collection::Collection& availableTechnologies, const orvik::collection::Collection& shipParts,
        const ship::ShipFactory& shipFactory, const population::PopulationPatternFactory& populationPatternFactory,
        const influence::InfluencePatternFactory& influencePatternFactory,
        const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) override;

    // The base's test and another VedevizProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
