#include "tavimore/model/combat/InitiativeQueueNode.h"

#include <utility>

#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

using runtime::Value;

ORVIK_DEFINE_CLASS(InitiativeQueueNode, "com.veltrane.model.combat::InitiativeQueueNode", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

InitiativeQueueNode::InitiativeQueueNode(std::shared_ptr<ship::ShipType> shipType,
                                         std::shared_ptr<player::PlayerColor> shipOwnerColor, int32_t initiative)
    : _initiative(initiative), _shipType(std::move(shipType)), _shipOwnerColor(std::move(shipOwnerColor)) {}

bool InitiativeQueueNode::equals(const Value& other) const {
    auto node = other.as<InitiativeQueueNode>();
    return node && _initiative == node->_initiative && _shipType == node->_shipType &&
           _shipOwnerColor == node->_shipOwnerColor;
}

void InitiativeQueueNode::readObject(orvik::object::ObjectInputStream& input) {
    int32_t initiative = input.readInt("initiative");
    auto shipType = input.readObjectAs<ship::ShipType>("shipType");
    auto shipOwnerColor = input.readObjectAs<player::PlayerColor>("shipOwnerColor");
    _initiative = initiative;
    _shipType = std::move(shipType);
    _shipOwnerColor = std::move(shipOwnerColor);
}

void InitiativeQueueNode::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_initiative, "initiative");
    output.writeObject(Value(_shipType), "shipType");
    output.writeObject(Value(_shipOwnerColor), "shipOwnerColor");
}

}  // namespace tavimore::model::combat
