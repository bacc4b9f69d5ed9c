#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Influence action takes back and places up to influenceFactor discs each.
class InfluenceSpeciesAbility : public orvik::record::Record<InfluenceSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(InfluenceSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<InfluenceSpeciesAbility>& fields();

    explicit InfluenceSpeciesAbility(int32_t influenceFactor = -1) : _influenceFactor(influenceFactor) {}

    int32_t influenceFactor() const noexcept { return _influenceFactor; }

private:
    int32_t _influenceFactor;
};

using InfluenceSpeciesAbilityPtr = std::shared_ptr<InfluenceSpeciesAbility>;

}  // namespace tavimore::model::speciesability
