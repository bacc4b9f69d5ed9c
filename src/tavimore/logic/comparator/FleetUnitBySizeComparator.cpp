/*
 * Ranks units by the position of their type in _sizeOrder and falls back to the inherited
 * remaining-hull order when the ranks are equal. The inherited compare for plain values reaches
 * this override by virtual dispatch, so both ways in give the same order.
 */
#include "tavimore/logic/comparator/FleetUnitBySizeComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::comparator {

using model::ship::ShipType;

ORVIK_DEFINE_CLASS(FleetUnitBySizeComparator, "com.veltrane.logic.comparator::FleetUnitBySizeComparator",
                   FleetUnitByDamagesComparator)

FleetUnitBySizeComparator::FleetUnitBySizeComparator(std::shared_ptr<model::GameModelNode> gameModel)
    : FleetUnitByDamagesComparator(std::move(gameModel)),
      _sizeOrder{ShipType::Interceptor(), ShipType::Starbase(), ShipType::Cruiser(), ShipType::Dreadnought()} {}

int32_t FleetUnitBySizeComparator::compare(const model::combat::FleetUnit& a,
                                           const model::combat::FleetUnit& b) const {
    int32_t first = sizeOf(a.shipType());
    int32_t second = sizeOf(b.shipType());
    // A Cruiser has rank 2 and a Starbase rank 1, so the Cruiser gives -1 and comes first.
    if (first > second) return -1;
    if (first < second) return 1;
    // The qualified name is essential: an unqualified call would choose this override again and
    // recurse without end.
    return FleetUnitByDamagesComparator::compare(a, b);
}

int32_t FleetUnitBySizeComparator::sizeOf(const std::shared_ptr<ShipType>& shipType) const {
    for (size_t i = 0; i < _sizeOrder.size(); ++i) {
        if (_sizeOrder[i] == shipType) return static_cast<int32_t>(i);
    }
    // A type outside the list ranks below Interceptor at 0 and so sorts last.
    return -1;
}

}  // namespace tavimore::logic::comparator
