#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::speciesability {

// One Move action makes up to moveFactor ship moves; a ship travels up to its
// design's speed times this factor.
class MoveSpeciesAbility : public ActionSpeciesAbility {
    ORVIK_CLASS(MoveSpeciesAbility)
public:
    explicit MoveSpeciesAbility(int32_t moveFactor = -1) : _moveFactor(moveFactor) {}

    int32_t moveFactor() const noexcept { return _moveFactor; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<MoveSpeciesAbility>& fields();

    int32_t _moveFactor;
};

using MoveSpeciesAbilityPtr = std::shared_ptr<MoveSpeciesAbility>;

}  // namespace tavimore::model::speciesability
