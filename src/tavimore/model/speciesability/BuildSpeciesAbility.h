#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Build action builds up to buildFactor ships or structures. The one
// ability whose value changes: researching nanorobots raises the profile's
// build factor, and the offered Build action, the same object, sees it.
class BuildSpeciesAbility : public orvik::record::Record<BuildSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(BuildSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BuildSpeciesAbility>& fields();

    explicit BuildSpeciesAbility(int32_t buildFactor = -1) : _buildFactor(buildFactor) {}

    int32_t buildFactor() const noexcept { return _buildFactor; }
    void setBuildFactor(int32_t value) noexcept { _buildFactor = value; }

private:
    int32_t _buildFactor;
};

using BuildSpeciesAbilityPtr = std::shared_ptr<BuildSpeciesAbility>;

}  // namespace tavimore::model::speciesability
