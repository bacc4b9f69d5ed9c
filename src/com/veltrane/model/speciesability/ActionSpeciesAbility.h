#pragma once

#include <memory>

#include "com/veltrane/model/speciesability/SpeciesAbility.h"

namespace com::veltrane::model::speciesability {

// Base of every ability a player can choose as an action on its turn.
class ActionSpeciesAbility : public SpeciesAbility {
    ORVIK_CLASS(ActionSpeciesAbility)
public:
    bool equals(const runtime::Value& other) const override;

protected:
    ActionSpeciesAbility() = default;
};

using ActionSpeciesAbilityPtr = std::shared_ptr<ActionSpeciesAbility>;

}  // namespace com::veltrane::model::speciesability
