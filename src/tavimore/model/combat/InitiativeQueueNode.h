#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::combat {

// One ship group in the firing order: every ship of one type of one colour,
// with the initiative of the owner's design of that type when the node was
// made. Nodes are not changed after they are made (a stream reader fills an
// unset one).
// Stored form: "initiative", "shipType", "shipOwnerColor".
class InitiativeQueueNode : public orvik::record::Record<InitiativeQueueNode,
                                                         runtime::Object,
                                                         orvik::object::Serializable,
                                                         orvik::object::Equalable> {
    ORVIK_CLASS(InitiativeQueueNode)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: initiative, ship type and colour.
    static const orvik::record::FieldTable<InitiativeQueueNode>& fields();

    explicit InitiativeQueueNode(std::shared_ptr<ship::ShipType> shipType = nullptr,
                                 std::shared_ptr<PlayerColor> shipOwnerColor = nullptr,
                                 int32_t initiative = -1);

    int32_t initiative() const noexcept { return _initiative; }
    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    const std::shared_ptr<PlayerColor>& shipOwnerColor() const noexcept { return _shipOwnerColor; }

private:
    int32_t _initiative;
    std::shared_ptr<ship::ShipType> _shipType;
    std::shared_ptr<PlayerColor> _shipOwnerColor;
};

using InitiativeQueueNodePtr = std::shared_ptr<InitiativeQueueNode>;

}  // namespace tavimore::model::combat
