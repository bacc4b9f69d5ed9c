#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model {
class GameModelNode;
}

namespace tavimore::logic::comparator {

// Hit indexes by the damage of their hit's weapon, highest first; equal
// damages compare equal. Sorts the dice of an attack on population for the
// automatic assignment. Like the other rules comparators its equals answers
// false and its hash is 0.
class HitByWeaponDamagesComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(HitByWeaponDamagesComparator)
public:
    // A null model is the null-reference error at the first comparison.
    explicit HitByWeaponDamagesComparator(std::shared_ptr<model::GameModelNode> gameModel = nullptr);

    // A type error for a value that is not an int or a hit without a weapon
    // ("hit <index> has no weapon"); the hit list's range error for an
    // index outside it.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    int32_t compare(int32_t a, int32_t b) const;

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // The damage of the weapon of the hit at that index (the errors above).
    static int32_t weaponDamagesOf(const model::GameModelNode& gameModel, int32_t hitIndex);

private:
    std::shared_ptr<model::GameModelNode> _gameModel;
};

}  // namespace tavimore::logic::comparator
