#pragma once

#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability::coreability {

// Passing; the rules make a new one for every list of choices.
class PassSpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(PassSpeciesAbility)
public:
    PassSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using PassSpeciesAbilityPtr = std::shared_ptr<PassSpeciesAbility>;

}  // namespace tavimore::model::speciesability::coreability
