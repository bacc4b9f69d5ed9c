#pragma once

#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// The species' ships may share a sector with ancient ships, without a battle,
// while no ancient dreadnought is there.
class AncientAllySpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(AncientAllySpeciesAbility)
public:
    AncientAllySpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using AncientAllySpeciesAbilityPtr = std::shared_ptr<AncientAllySpeciesAbility>;

}  // namespace tavimore::model::speciesability
