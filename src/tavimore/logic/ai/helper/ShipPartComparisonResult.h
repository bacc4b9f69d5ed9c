#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::logic::ai::helper {

// The outcome of comparing a first ship part with a second by the ability
// they share: none shared (Different), the first stronger (Ascending),
// equally strong (Same) or weaker (Descending).
class ShipPartComparisonResult : public orvik::enum_::Enum {
    ORVIK_CLASS(ShipPartComparisonResult)
public:
    ShipPartComparisonResult() = default;
    static const std::shared_ptr<ShipPartComparisonResult>& Different();
    static const std::shared_ptr<ShipPartComparisonResult>& Ascending();
    static const std::shared_ptr<ShipPartComparisonResult>& Same();
    static const std::shared_ptr<ShipPartComparisonResult>& Descending();
    // All constants in declared order.
    static const std::vector<std::shared_ptr<ShipPartComparisonResult>>& all();
};

using ShipPartComparisonResultPtr = std::shared_ptr<ShipPartComparisonResult>;

}  // namespace tavimore::logic::ai::helper
