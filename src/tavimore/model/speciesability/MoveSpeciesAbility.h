#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability {

// One Move action makes up to moveFactor ship moves; a ship travels up to its
// design's speed times this factor.
class MoveSpeciesAbility : public orvik::record::Record<MoveSpeciesAbility, ActionSpeciesAbility> {
    ORVIK_CLASS(MoveSpeciesAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<MoveSpeciesAbility>& fields();

    explicit MoveSpeciesAbility(int32_t moveFactor = -1) : _moveFactor(moveFactor) {}

    int32_t moveFactor() const noexcept { return _moveFactor; }

private:
    int32_t _moveFactor;
};

using MoveSpeciesAbilityPtr = std::shared_ptr<MoveSpeciesAbility>;

}  // namespace tavimore::model::speciesability
