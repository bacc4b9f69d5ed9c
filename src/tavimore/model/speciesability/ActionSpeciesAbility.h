#pragma once

#include <memory>

#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// Base of every ability a player can choose as an action on its turn.
class ActionSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(ActionSpeciesAbility)
public:
    bool equals(const runtime::Value& other) const override;

protected:
    ActionSpeciesAbility() = default;
};

using ActionSpeciesAbilityPtr = std::shared_ptr<ActionSpeciesAbility>;

}  // namespace tavimore::model::speciesability
