/*
 * Stores what is known about one die roll and describes those fields for storage and comparison.
 * The constructor sets them, and the class has no setters.
 */
#include "tavimore/model/combat/Hit.h"

#include <utility>

#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

using orvik::object::ObjectUtil;
using runtime::Value;
using ship::shippartability::ShipPartAbility;

ORVIK_DEFINE_CLASS(Hit, "com.veltrane.model.combat::Hit", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

Hit::Hit(std::shared_ptr<ship::Ship> sourceShip, int32_t sourceFleetUnitID,
         std::shared_ptr<board::HexModel> battlePlaceHexModel, std::shared_ptr<ShipPartAbility> weapon, int32_t value)
    : _value(value),
      _weapon(std::move(weapon)),
      _sourceShip(std::move(sourceShip)),
      _sourceFleetUnitID(sourceFleetUnitID),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)) {}

const orvik::record::FieldTable<Hit>& Hit::fields() {
    // Entries stand in stored order, value first, which differs from the constructor's parameter
    // order, where the ship comes first and the value last. Both ints default to -1, so a Hit made
    // without arguments differs from one holding the value 0. Moving an entry here changes the
    // stored order.
    static const orvik::record::FieldTable<Hit> table = orvik::record::FieldTable<Hit>()
        .intField("value", &Hit::_value)
        .object("weapon", &Hit::_weapon)
        .object("sourceShip", &Hit::_sourceShip)
        .intField("sourceFleetUnitID", &Hit::_sourceFleetUnitID)
        .object("battlePlaceHexModel", &Hit::_battlePlaceHexModel);
    return table;
}

}  // namespace tavimore::model::combat
