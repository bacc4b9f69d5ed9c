#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Explore action: up to hexesToChoose hexes, each offering the top
// sectorsToChoose tiles of its sector stack to choose from.
class ExploreSpeciesAbility : public orvik::record::Record<ExploreSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(ExploreSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ExploreSpeciesAbility>& fields();

    explicit ExploreSpeciesAbility(int32_t hexesToChoose = -1, int32_t sectorsToChoose = -1)
        : _hexesToChoose(hexesToChoose), _sectorsToChoose(sectorsToChoose) {}

    int32_t hexesToChoose() const noexcept { return _hexesToChoose; }
    int32_t sectorsToChoose() const noexcept { return _sectorsToChoose; }

private:
    int32_t _hexesToChoose;
    int32_t _sectorsToChoose;
};

using ExploreSpeciesAbilityPtr = std::shared_ptr<ExploreSpeciesAbility>;

}  // namespace tavimore::model::speciesability
