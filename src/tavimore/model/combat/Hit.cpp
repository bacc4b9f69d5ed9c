#include "tavimore/model/combat/Hit.h"

#include <utility>

#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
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

bool Hit::equals(const Value& other) const {
    auto hit = other.as<Hit>();
    return hit && _value == hit->_value && ObjectUtil::equals(Value(_weapon), Value(hit->_weapon)) &&
           ObjectUtil::equals(Value(_sourceShip), Value(hit->_sourceShip)) &&
           _sourceFleetUnitID == hit->_sourceFleetUnitID &&
           ObjectUtil::equals(Value(_battlePlaceHexModel), Value(hit->_battlePlaceHexModel));
}

void Hit::readObject(orvik::object::ObjectInputStream& input) {
    int32_t value = input.readInt("value");
    auto weapon = input.readObjectAs<ShipPartAbility>("weapon");
    auto sourceShip = input.readObjectAs<ship::Ship>("sourceShip");
    int32_t sourceFleetUnitID = input.readInt("sourceFleetUnitID");
    auto hexModel = input.readObjectAs<board::HexModel>("battlePlaceHexModel");
    _value = value;
    _weapon = std::move(weapon);
    _sourceShip = std::move(sourceShip);
    _sourceFleetUnitID = sourceFleetUnitID;
    _battlePlaceHexModel = std::move(hexModel);
}

void Hit::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_value, "value");
    output.writeObject(Value(_weapon), "weapon");
    output.writeObject(Value(_sourceShip), "sourceShip");
    output.writeInt(_sourceFleetUnitID, "sourceFleetUnitID");
    output.writeObject(Value(_battlePlaceHexModel), "battlePlaceHexModel");
}

}  // namespace tavimore::model::combat
