#pragma once

#include <memory>

#include "com/veltrane/model/speciesability/ActionSpeciesAbility.h"

namespace com::veltrane::model::speciesability::coreability {

// The colonize action; the rules make a new one for every list of choices.
class ColonizeSpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(ColonizeSpeciesAbility)
public:
    ColonizeSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using ColonizeSpeciesAbilityPtr = std::shared_ptr<ColonizeSpeciesAbility>;

}  // namespace com::veltrane::model::speciesability::coreability
