#pragma once

#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// A hex of this species loses its whole population, without dice, to an
// attacker that won the battle there.
class PopulationDestructionSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(PopulationDestructionSpeciesAbility)
public:
    PopulationDestructionSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using PopulationDestructionSpeciesAbilityPtr = std::shared_ptr<PopulationDestructionSpeciesAbility>;

}  // namespace tavimore::model::speciesability
