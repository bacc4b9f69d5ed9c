#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::comparator {

// Orders player models by their colour's index (the game set-up sorts the
// seats with it). Stateless. As a value it equals nothing, itself included,
// and hashes to 0.
class PlayerModelByColorComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(PlayerModelByColorComparator)
public:
    PlayerModelByColorComparator() = default;

    // 1 when a's colour index is greater than b's, -1 when smaller, 0 when
    // equal. Anything but two player models with a colour is a type error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;
};

}  // namespace tavimore::model::comparator
