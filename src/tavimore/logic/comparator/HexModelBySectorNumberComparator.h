#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model::board {
class HexModel;
}

namespace tavimore::logic::comparator {

// Hexes by the number of their sector, highest first; equal numbers compare
// equal. Orders the hexes of the battles and of the take-over after combat.
// Like the other rules comparators its equals answers false and its hash
// is 0.
class HexModelBySectorNumberComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(HexModelBySectorNumberComparator)
public:
    HexModelBySectorNumberComparator() = default;

    // A type error for a value that is not a hex model ("not a hex model:
    // <value>") or a hex without a sector ("hex model <index> has no sector
    // tile").
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    static int32_t compare(const model::board::HexModel& a, const model::board::HexModel& b);

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;
};

}  // namespace tavimore::logic::comparator
