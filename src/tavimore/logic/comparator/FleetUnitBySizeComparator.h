#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/comparator/FleetUnitByDamagesComparator.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::comparator {

// Fleet units biggest first by the size order Interceptor, Starbase,
// Cruiser, Dreadnought (so Dreadnoughts first); units of one type by hull
// left, least first; then equal. The automatic assignment tries to destroy
// the biggest units first.
class FleetUnitBySizeComparator : public FleetUnitByDamagesComparator {
    ORVIK_CLASS(FleetUnitBySizeComparator)
public:
    explicit FleetUnitBySizeComparator(std::shared_ptr<model::GameModelNode> gameModel = nullptr);

    using FleetUnitByDamagesComparator::compare;
    int32_t compare(const model::combat::FleetUnit& a, const model::combat::FleetUnit& b) const override;

    // Interceptor, Starbase, Cruiser, Dreadnought.
    const std::vector<std::shared_ptr<model::ship::ShipType>>& sizeOrder() const noexcept { return _sizeOrder; }

private:
    int32_t sizeOf(const std::shared_ptr<model::ship::ShipType>& shipType) const;

    std::vector<std::shared_ptr<model::ship::ShipType>> _sizeOrder;
};

}  // namespace tavimore::logic::comparator
