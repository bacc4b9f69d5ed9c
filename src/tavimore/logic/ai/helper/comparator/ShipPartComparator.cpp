/*
 * Turns the workshop's verdict on two ship parts into the sign a sort expects. The comparator
 * holds no ranking of its own: compare unwraps both values, asks the shared workshop and maps the
 * result.
 */
#include "tavimore/logic/ai/helper/comparator/ShipPartComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/ShipPartComparisonResult.h"
#include "tavimore/logic/ai/helper/ShipWorkshop.h"
#include "tavimore/model/ship/ShipPart.h"

namespace tavimore::logic::ai::helper::comparator {

ORVIK_DEFINE_CLASS(ShipPartComparator, "com.veltrane.logic.player.aiplayer.aihelper.comparator::ShipPartComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

ShipPartComparator::ShipPartComparator(std::shared_ptr<ShipWorkshop> shipWorkshop)
    : _shipWorkshop(std::move(shipWorkshop)) {}

// The verdict names the direction from first to second, so Descending gives the negative sign and
// Ascending the positive one. Every other result falls through to 0, which leaves the order of
// such parts to the sort.
int32_t ShipPartComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<model::ship::ShipPart>();
    auto second = b.as<model::ship::ShipPart>();
    if (!first || !second) RulesSupport::throwNullReference();
    auto result = RulesSupport::present(_shipWorkshop).compareShipPart(first, second);
    if (result == ShipPartComparisonResult::Descending()) return -1;
    return result == ShipPartComparisonResult::Ascending() ? 1 : 0;
}

bool ShipPartComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t ShipPartComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::ai::helper::comparator
