/*
 * Holds one entry of the firing order and describes its three stored fields in one table. The
 * constructor moves both pointers in, so a node shares its ship type and colour with their other
 * holders. InitiativeQueueNodeComparator reads the initiative and the owner colour to put nodes in
 * order.
 */
#include "tavimore/model/combat/InitiativeQueueNode.h"

#include <utility>

#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

using runtime::Value;

ORVIK_DEFINE_CLASS(InitiativeQueueNode, "com.veltrane.model.combat::InitiativeQueueNode", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

InitiativeQueueNode::InitiativeQueueNode(std::shared_ptr<ship::ShipType> shipType,
                                         std::shared_ptr<PlayerColor> shipOwnerColor, int32_t initiative)
    : _initiative(initiative), _shipType(std::move(shipType)), _shipOwnerColor(std::move(shipOwnerColor)) {}

const orvik::record::FieldTable<InitiativeQueueNode>& InitiativeQueueNode::fields() {
    // The keys are the stored form, so renaming one changes what is written and read.
    static const orvik::record::FieldTable<InitiativeQueueNode> table =
        orvik::record::FieldTable<InitiativeQueueNode>()
        .intField("initiative", &InitiativeQueueNode::_initiative)
        .object("shipType", &InitiativeQueueNode::_shipType)
        .object("shipOwnerColor", &InitiativeQueueNode::_shipOwnerColor);
    return table;
}

}  // namespace tavimore::model::combat
