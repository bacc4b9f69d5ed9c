#include "tavimore/model/ship/ShipPart.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/String.h"

namespace tavimore::model::ship {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(ShipPart, "com.veltrane.model.ship::ShipPart", runtime::Object,
                   .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Hashable>())

ShipPart::ShipPart(std::string name, orvik::collection::ArrayListPtr shipPartAbilities, bool isBasicPart)
    : _name(std::move(name)),
      _shipPartAbilities(std::move(shipPartAbilities)),
      _isBasicPart(isBasicPart),
      _hash(runtime::String::hashCode(_name)) {}

bool ShipPart::equals(const Value& other) const {
    auto o = other.as<ShipPart>();
    return o && o->_name == _name &&
           orvik::object::ObjectUtil::equals(Value(_shipPartAbilities), Value(o->_shipPartAbilities)) &&
           o->_isBasicPart == _isBasicPart;
}

void ShipPart::readObject(orvik::object::ObjectInputStream& input) {
    // Read everything before changing anything: a bad document leaves the part as it was.
    std::string name = input.readString("name");
    auto abilities = input.readObjectAs<ArrayList>("shipPartAbilities");
    bool isBasicPart = input.readBoolean("isBasicPart");
    _name = std::move(name);
    _shipPartAbilities = std::move(abilities);
    _isBasicPart = isBasicPart;
    _hash = runtime::String::hashCode(_name);
}

void ShipPart::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeString(Value(_name), "name");
    output.writeObject(Value(_shipPartAbilities), "shipPartAbilities");
    output.writeBoolean(_isBasicPart, "isBasicPart");
}

}  // namespace tavimore::model::ship
