/*
 * Gives the ship tests a readable text for a part's abilities and a ready pool of parts. The text
 * comes from walking the ability list and naming the exact class of an entry with its value, so
 * comparing two texts also catches a changed class that ability equality could accept. The pool
 * joins two lists from a ShipPartFactory, and tests take blueprints and named parts from it.
 */
#include "ShipPartTestSupport.h"

#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"

namespace ship_test {

using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using quandrel::core::Node;

namespace {
// The ability as the exact class just checked.
template <class T>
const T& kind(const ShipPartAbility& v) {
    // The cast is unchecked, so the caller must first have compared the object's class with T, as
    // describe does before each use.
    return static_cast<const T&>(v);
}

// Compares the addresses of class objects, which relies on getClass and staticClass giving the
// same object for a class. As the match is exact, the order of the branches has no effect.
std::string describe(const ShipPartAbility& v) {
    // Exact classes: a weapon that is neither kind of die would show as unknown.
    const auto& c = v.getClass();
    auto n = [](int32_t x) { return std::to_string(x); };
    if (&c == &CannonShipPartAbility::staticClass()) return "cannon " + n(kind<CannonShipPartAbility>(v).damages());
    if (&c == &MissileShipPartAbility::staticClass()) return "missile " + n(kind<MissileShipPartAbility>(v).damages());
    if (&c == &ComputerShipPartAbility::staticClass())
        return "computer " + n(kind<ComputerShipPartAbility>(v).hitBonus());
    if (&c == &DriveShipPartAbility::staticClass()) return "drive " + n(kind<DriveShipPartAbility>(v).moveBonus());
    if (&c == &EnergyConsumptionShipPartAbility::staticClass())
        return "energy use " + n(kind<EnergyConsumptionShipPartAbility>(v).energyConsumption());
    if (&c == &EnergySourceShipPartAbility::staticClass())
        return "energy " + n(kind<EnergySourceShipPartAbility>(v).energyProduction());
    if (&c == &HullShipPartAbility::staticClass()) return "hull " + n(kind<HullShipPartAbility>(v).damageToAbsorb());
    if (&c == &InitiativeBonusShipPartAbility::staticClass())
        return "initiative " + n(kind<InitiativeBonusShipPartAbility>(v).initiativeBonus());
    if (&c == &ShieldShipPartAbility::staticClass())
        return "shield " + n(kind<ShieldShipPartAbility>(v).protectionBonus());
    return "unknown";
}
}  // namespace

std::string describeAbilities(const ShipPart& part) {
    std::string text;
    // The part must have an ability list, since the pointer is dereferenced without a check.
    const auto& abilities = *part.shipPartAbilities();
    for (int32_t i = 0; i < abilities.size(); ++i) {
        // The separator goes in front of later entries, so an empty list gives an empty text.
        if (i > 0) text += ", ";
        text += describe(*abilities.at(i));
    }
    return text;
}

orvik::collection::TypedListPtr<ShipPart> basicPool() {
    auto factory = Node::create<ShipPartFactory>();
    const auto& standard = tavimore::model::GameType::Standard();
    auto pool = factory->shipPartsForGameType(standard, true);
    // Appending leaves the supply parts at the indexes the factory gave them.
    pool->addAll(*factory->immutableShipPartsForGameType(standard, true));
    return pool;
}

}  // namespace ship_test
