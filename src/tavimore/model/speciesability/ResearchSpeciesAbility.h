#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Research action researches up to researchFactor technologies.
class ResearchSpeciesAbility : public orvik::record::Record<ResearchSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(ResearchSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ResearchSpeciesAbility>& fields();

    explicit ResearchSpeciesAbility(int32_t researchFactor = -1) : _researchFactor(researchFactor) {}

    int32_t researchFactor() const noexcept { return _researchFactor; }

private:
    int32_t _researchFactor;
};

using ResearchSpeciesAbilityPtr = std::shared_ptr<ResearchSpeciesAbility>;

}  // namespace tavimore::model::speciesability
