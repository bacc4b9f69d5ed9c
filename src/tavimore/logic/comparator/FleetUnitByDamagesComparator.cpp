/*
 * Ranks damaged ships by remaining hull. Untyped values are first cast to fleet units, then passed
 * to the typed compare, which asks hullLeft for both sides. hullLeft finds the design's hull
 * through the game model, keeps it in a small cache and subtracts the unit's current damage.
 */
#include "tavimore/logic/comparator/FleetUnitByDamagesComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/Ship.h"

namespace tavimore::logic::comparator {

using model::combat::FleetUnit;
using runtime::Value;

ORVIK_DEFINE_CLASS(FleetUnitByDamagesComparator, "com.veltrane.logic.comparator::FleetUnitByDamagesComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

const FleetUnit& unitOf(const Value& v) {
    auto* unit = dynamic_cast<const FleetUnit*>(v.get());
    if (!unit) throw runtime::error::TypeError("not a fleet unit: " + v.toString());
    return *unit;
}

}  // namespace

FleetUnitByDamagesComparator::FleetUnitByDamagesComparator(std::shared_ptr<model::GameModelNode> gameModel)
    : _gameModel(std::move(gameModel)) {}

// The typed overload is virtual, so a subclass that replaces it also changes the order for callers
// that pass plain values.
int32_t FleetUnitByDamagesComparator::compare(const Value& a, const Value& b) const {
    return compare(unitOf(a), unitOf(b));
}

// Example: hull 3 with 1 damage against hull 4 with no damage is 2 against 4 and returns -1, so
// the first unit sorts ahead.
int32_t FleetUnitByDamagesComparator::compare(const FleetUnit& a, const FleetUnit& b) const {
    int32_t first = hullLeft(a);
    int32_t second = hullLeft(b);
    if (first < second) return -1;
    return first > second ? 1 : 0;
}

int32_t FleetUnitByDamagesComparator::hullLeft(const FleetUnit& unit) const {
    auto owner = unit.ownerColor();
    RulesSupport::present(owner);
    const auto& shipType = RulesSupport::present(unit.shipType());
    int32_t hull = 0;
    // A separate flag is needed because 0 may be a genuine cached hull and cannot stand for a
    // miss.
    bool found = false;
    for (const Hull& entry : _hulls) {
        // Owner and type match by address, not by content.
        if (entry.owner == owner.get() && entry.shipType == &shipType) {
            hull = entry.hull;
            found = true;
            break;
        }
    }
    if (!found) {
        hull = RulesSupport::present(RulesSupport::present(_gameModel).shipDesignForTypeAndPlayerColor(shipType, owner))
                   .hull();
        // Only the design's hull is stored. Damage is read afresh on each call, while a changed
        // design is not noticed by a comparator that has already cached it.
        _hulls.push_back({owner.get(), &shipType, hull});
    }
    // Damage is widened to 64 bits before the sign change, so negating the smallest 32-bit value
    // cannot overflow.
    return model::ModelUtil::addInt(hull, -int64_t(unit.damages()));
}

bool FleetUnitByDamagesComparator::equals(const Value&) const {
    return false;
}

int32_t FleetUnitByDamagesComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
