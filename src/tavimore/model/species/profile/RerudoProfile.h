#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// A profile of the Rerudo: its start values are a row of the species table in
// SpeciesFactory.cpp; the class keeps the stored class name.
class RerudoProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(RerudoProfile)
public:
    explicit RerudoProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // The base's test and another RerudoProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
