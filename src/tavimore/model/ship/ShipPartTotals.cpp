/*
 * Adds up what a part's abilities contribute, in one pass over its list. The helper templates test
 * an ability's registered class and either add its value or count it; workOut gathers the results
 * in a local array and then publishes them through the atomics that of() reads.
 */
#include "tavimore/model/ship/ShipPartTotals.h"

#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::model::ship {

using namespace shippartability;

namespace {

// The ability as an A when its registered class is A or derives from it, else null.
template <class A>
const A* abilityAs(const ShipPartAbility& ability) noexcept {
    // A local static per A, so the class description is looked up once for each kind.
    static const runtime::ClassInfo& wanted = A::staticClass();
    return runtime::isInRegisteredChain(ability, wanted) ? static_cast<const A*>(&ability) : nullptr;
}

// A is deduced from the getter passed in, so the getter also decides which abilities contribute.
template <class A>
void add(std::array<int64_t, ShipPartTotals::KindCount>& totals, ShipPartTotals::Kind kind,
         const ShipPartAbility& ability, int32_t (A::*value)() const) {
    if (const A* a = abilityAs<A>(ability)) totals[kind] += (a->*value)();
}

template <class A>
void count(std::array<int64_t, ShipPartTotals::KindCount>& totals, ShipPartTotals::Kind kind,
           const ShipPartAbility& ability) {
    if (abilityAs<A>(ability)) ++totals[kind];
}

}  // namespace

void ShipPartTotals::workOut(const ShipPart& part) const {
    const auto& abilities = part.shipPartAbilities();
    if (!abilities) throw runtime::error::TypeError("ship part '" + part.name() + "' has no ability list");
    // Summed locally, so other threads do not see half-finished sums.
    std::array<int64_t, KindCount> totals{};
    for (const ShipPartAbilityPtr& ability : *abilities) {
        // Null entries are skipped here, while descriptionShipPart reads its elements through
        // requiredAt.
        if (!ability) continue;
        add(totals, Speed, *ability, &DriveShipPartAbility::moveBonus);
        add(totals, Initiative, *ability, &InitiativeBonusShipPartAbility::initiativeBonus);
        add(totals, Computers, *ability, &ComputerShipPartAbility::hitBonus);
        add(totals, Shields, *ability, &ShieldShipPartAbility::protectionBonus);
        add(totals, Hull, *ability, &HullShipPartAbility::damageToAbsorb);
        add(totals, UsedPower, *ability, &EnergyConsumptionShipPartAbility::energyConsumption);
        add(totals, TotalPower, *ability, &EnergySourceShipPartAbility::energyProduction);
        // The tests are independent, not alternatives: an ability can count under Weapons and
        // again under its own kind.
        count<WeaponShipPartAbility>(totals, Weapons, *ability);
        count<CannonShipPartAbility>(totals, Cannons, *ability);
        count<MissileShipPartAbility>(totals, Missiles, *ability);
    }
    // The values go first, the flag last. Its release store pairs with the acquire load in of(),
    // so a thread that sees the flag set also sees these values; in the reverse order it could
    // read old ones.
    for (size_t k = 0; k < KindCount; ++k) _values[k].store(totals[k], std::memory_order_relaxed);
    _ready.store(true, std::memory_order_release);
}

}  // namespace tavimore::model::ship
