#pragma once

#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability::coreability {

// The diplomacy action; the rules make a new one for every list of choices.
class DiplomacySpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(DiplomacySpeciesAbility)
public:
    DiplomacySpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using DiplomacySpeciesAbilityPtr = std::shared_ptr<DiplomacySpeciesAbility>;

}  // namespace tavimore::model::speciesability::coreability
