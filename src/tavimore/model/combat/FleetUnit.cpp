#include "tavimore/model/combat/FleetUnit.h"

#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

ORVIK_DEFINE_CLASS(FleetUnit, "com.veltrane.model.combat::FleetUnit", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void FleetUnit::initializeWithShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                       const std::shared_ptr<Fleet>& fleet, int32_t id) {
    _shipType = shipType;
    _fleet = fleet;
    _ID = id;
}

void FleetUnit::initializeWithFleetUnit(const FleetUnit& unit) {
    _shipType = unit._shipType;
    _fleet = unit._fleet;
    _ID = unit._ID;
    _damages = unit._damages;
}

std::shared_ptr<player::PlayerColor> FleetUnit::ownerColor() const {
    auto fleet = _fleet.lock();
    return fleet ? fleet->ownerColor() : nullptr;
}

bool FleetUnit::equals(const runtime::Value& other) const {
    auto unit = other.as<FleetUnit>();
    return unit && _ID == unit->_ID && _shipType == unit->_shipType && _damages == unit->_damages;
}

void FleetUnit::readObject(orvik::object::ObjectInputStream& input) {
    int32_t id = input.readInt("ID");
    auto shipType = input.readObjectAs<ship::ShipType>("shipType");
    int32_t damages = input.readInt("damages");
    _ID = id;
    _shipType = std::move(shipType);
    _damages = damages;
}

void FleetUnit::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_ID, "ID");
    output.writeObject(runtime::Value(_shipType), "shipType");
    output.writeInt(_damages, "damages");
}

}  // namespace tavimore::model::combat
