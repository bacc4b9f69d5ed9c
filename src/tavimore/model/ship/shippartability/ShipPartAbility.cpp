/*
 * Root of the ability classes: it registers the storage and equality interfaces and stores nothing
 * itself.
 */
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ShipPartAbility, "com.veltrane.model.ship.shippartability::ShipPartAbility", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void ShipPartAbility::readObject(orvik::object::ObjectInputStream&) {}

void ShipPartAbility::writeObject(orvik::object::ObjectOutputStream&) const {}

// Checks the class only, so a hull and a shield pass here; telling them apart is left to the
// overrides.
bool ShipPartAbility::equals(const runtime::Value& other) const { return other.is<ShipPartAbility>(); }

}  // namespace tavimore::model::ship::shippartability
