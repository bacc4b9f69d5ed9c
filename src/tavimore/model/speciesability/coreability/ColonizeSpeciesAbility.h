#pragma once

#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability::coreability {

// The colonize action; the rules make a new one for every list of choices.
class ColonizeSpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(ColonizeSpeciesAbility)
public:
    ColonizeSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using ColonizeSpeciesAbilityPtr = std::shared_ptr<ColonizeSpeciesAbility>;

}  // namespace tavimore::model::speciesability::coreability
