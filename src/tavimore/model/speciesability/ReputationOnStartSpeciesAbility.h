#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::model::speciesability {

// The reputation tiles the species starts with, as the species sheet shows
// them. Its stored key keeps its leading underscore ("_reputationOnStart"),
// unlike every other key of the abilities; stored documents rely on it.
class ReputationOnStartSpeciesAbility : public orvik::record::Record<ReputationOnStartSpeciesAbility, SpeciesAbility> {
    ORVIK_CLASS(ReputationOnStartSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ReputationOnStartSpeciesAbility>& fields();

    explicit ReputationOnStartSpeciesAbility(int32_t reputationOnStart = -1) : _reputationOnStart(reputationOnStart) {}

    int32_t reputationOnStart() const noexcept { return _reputationOnStart; }

private:
    int32_t _reputationOnStart;
};

using ReputationOnStartSpeciesAbilityPtr = std::shared_ptr<ReputationOnStartSpeciesAbility>;

}  // namespace tavimore::model::speciesability
