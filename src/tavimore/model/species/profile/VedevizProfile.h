#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// A profile of the Vedeviz: its start values are a row of the species table in
// SpeciesFactory.cpp; the class keeps the stored class name.
class VedevizProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(VedevizProfile)
public:
    explicit VedevizProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // Reputation tiles the species draws at the start of the game (the
    // set-up rules grant them; the profile's start-reputation ability
    // carries the same count for the species sheet).
    static int32_t reputationTilesCountOnStartGame() { return 2; }

    // The base's test and another VedevizProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
