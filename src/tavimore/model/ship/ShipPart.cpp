/*
 * Defines how a part is built, described for storage and read back. The field table covers the
 * name, the abilities and the basic flag; the hash and the totals are derived from these, so
 * reading must renew them.
 */
#include "tavimore/model/ship/ShipPart.h"

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/String.h"

namespace tavimore::model::ship {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(ShipPart, "com.veltrane.model.ship::ShipPart", runtime::Object,
                   .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Hashable>())

ShipPart::ShipPart(std::string name,
                   orvik::collection::TypedListPtr<shippartability::ShipPartAbility> shipPartAbilities,
                   bool isBasicPart)
    : _name(std::move(name)),
      _shipPartAbilities(std::move(shipPartAbilities)),
      _isBasicPart(isBasicPart),
      _hash(runtime::String::hashCode(_name)) {}

const orvik::record::FieldTable<ShipPart>& ShipPart::fields() {
    // Built once, on the first call, and shared by all parts afterwards.
    static const orvik::record::FieldTable<ShipPart> table =
        orvik::record::FieldTable<ShipPart>()
            .text("name", &ShipPart::_name)
            .optionalList("shipPartAbilities", &ShipPart::_shipPartAbilities)
            .boolean("isBasicPart", &ShipPart::_isBasicPart);
    return table;
}

void ShipPart::readObject(orvik::object::ObjectInputStream& input) {
    // Must come first: the hash below is computed from the name read here.
    fields().read(*this, input);
    _hash = runtime::String::hashCode(_name);
    // Totals worked out before the read belong to the old abilities; dropping them makes the next
    // query count the new ones.
    _totals.forget();
}

}  // namespace tavimore::model::ship
