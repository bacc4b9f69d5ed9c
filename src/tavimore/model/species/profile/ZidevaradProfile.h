#pragma once

#include <cstdint>
#include <string>

#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::model::species::profile {

// A profile of the Zidevarad: its start values are a row of the species table in
// SpeciesFactory.cpp; the class keeps the stored class name.
class ZidevaradProfile : public PlayerSpeciesProfile {
    ORVIK_CLASS(ZidevaradProfile)
public:
    explicit ZidevaradProfile(std::string name = "") : PlayerSpeciesProfile(std::move(name)) {}

    // The base's test and another ZidevaradProfile.
    bool equals(const runtime::Value& other) const override;
};

}  // namespace tavimore::model::species::profile
