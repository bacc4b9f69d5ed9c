#pragma once

#include <memory>

#include "com/veltrane/model/speciesability/SpeciesAbility.h"

namespace com::veltrane::model::speciesability {

// The species' ships may share a sector with ancient ships, without a battle,
// while no ancient dreadnought is there.
class AncientAllySpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(AncientAllySpeciesAbility)
public:
    AncientAllySpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using AncientAllySpeciesAbilityPtr = std::shared_ptr<AncientAllySpeciesAbility>;

}  // namespace com::veltrane::model::speciesability
