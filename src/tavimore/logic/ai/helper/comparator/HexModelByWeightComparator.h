#pragma once

#include <cstdint>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/comparator/SectorByWeightComparator.h"

namespace tavimore::logic::ai::helper::comparator {

// Hexes by the weight of their sector for the seat, heaviest first; a hex
// without a sector weighs the least of all, so it sorts last.
class HexModelByWeightComparator : public SectorByWeightComparator {
    ORVIK_CLASS(HexModelByWeightComparator)
public:
    using SectorByWeightComparator::SectorByWeightComparator;

    // -1 when a weighs more, 1 when less, 0 when equal; a value that is not
    // a hex is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
};

}  // namespace tavimore::logic::ai::helper::comparator
