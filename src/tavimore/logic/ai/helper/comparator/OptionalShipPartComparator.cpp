/*
 * Compares two slot numbers by looking up their parts in the stored blueprint and putting the
 * smaller energy balance first. The blueprint is read at each comparison, so it must not change
 * while a sort is running.
 */
#include "tavimore/logic/ai/helper/comparator/OptionalShipPartComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"

namespace tavimore::logic::ai::helper::comparator {

using namespace model::ship::shippartability;

ORVIK_DEFINE_CLASS(OptionalShipPartComparator,
                   "com.veltrane.logic.player.aiplayer.aihelper.comparator::OptionalShipPartComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

OptionalShipPartComparator::OptionalShipPartComparator(std::shared_ptr<model::ship::Ship> ship)
    : _ship(std::move(ship)) {}

int32_t OptionalShipPartComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    if (!a.isNumber() || !b.isNumber()) RulesSupport::throwNullReference();
    const auto& ship = RulesSupport::present(_ship);
    auto first = ship.shipPartAtIndex(static_cast<int32_t>(a.number()));
    auto second = ship.shipPartAtIndex(static_cast<int32_t>(b.number()));
    // With balances -2 and 3 in two slots, an empty third slot ties with both although they differ
    // from each other, so ties here are not transitive.
    if (!first || !second) return 0;
    int32_t balanceA = energyBalance(*first);
    int32_t balanceB = energyBalance(*second);
    if (balanceA < balanceB) return -1;
    return balanceA > balanceB ? 1 : 0;
}

bool OptionalShipPartComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t OptionalShipPartComparator::hashCode() const {
    return 0;
}

// Sums over the part's abilities: a part that produces 3 and consumes 1 gives 2, one that only
// consumes 2 gives -2. A part with no ability list, or with no energy ability, gives 0 and so
// sorts between consumers and sources.
int32_t OptionalShipPartComparator::energyBalance(const model::ship::ShipPart& part) {
    int32_t balance = 0;
    const auto& abilities = part.shipPartAbilities();
    if (!abilities) return 0;
    for (int32_t i = 0, n = abilities->size(); i < n; ++i) {
        auto value = abilities->get(i);
        if (auto source = value.as<EnergySourceShipPartAbility>()) balance += source->energyProduction();
        if (auto use = value.as<EnergyConsumptionShipPartAbility>()) balance -= use->energyConsumption();
    }
    return balance;
}

}  // namespace tavimore::logic::ai::helper::comparator
