#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::combat {

// An ordered list of ship groups: the firing order of a battle once sorted,
// or the groups that announced a retreat in order of announcement (a queue
// that is never sorted and has no defender colour).
//
// Sorting is the library's stable sort, so groups the firing order does not
// separate (two groups of one side with equal initiative) keep the order in
// which they were added: on every device and in every replay the same.
// Stored form: "initiativeQueueNodes", "defenderColor" (in that order).
class InitiativeQueue : public orvik::record::Record<InitiativeQueue,
                                                     runtime::Object,
                                                     orvik::object::Serializable,
                                                     orvik::object::Equalable> {
    ORVIK_CLASS(InitiativeQueue)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the node lists element by element, then the defender colour.
    static const orvik::record::FieldTable<InitiativeQueue>& fields();

    // No defender colour, no nodes.
    InitiativeQueue();

    void initializeWithDefenderColor(const std::shared_ptr<PlayerColor>& defenderColor);
    // The other queue's defender colour and, for each of its nodes in order,
    // a new node with the same ship type, colour and initiative.
    void initializeWithInitiativeQueue(const InitiativeQueue& queue);

    // Appends the node object itself.
    void addInitiativeQueueNode(const InitiativeQueueNodePtr& node);
    // Appends the other queue's node objects themselves; nothing for null.
    void addInitiativeQueue(const std::shared_ptr<InitiativeQueue>& queue);
    // Removes the first node equal in value to the given one.
    void removeInitiativeQueueNode(const InitiativeQueueNodePtr& node);
    // Removes the first node of that ship type and colour, if any.
    void removeInitiativeQueueNodeForShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                              const std::shared_ptr<PlayerColor>& shipOwnerColor);
    bool containsInitiativeQueueNodeForShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                                const std::shared_ptr<PlayerColor>& shipOwnerColor) const;
    // Puts the nodes into firing order (InitiativeQueueNodeComparator with
    // this queue's defender colour).
    void sort();

    // The node at that position; the list's range error outside the queue.
    InitiativeQueueNodePtr get(int32_t index) const;
    int32_t size() const { return _initiativeQueueNodes->size(); }
    orvik::collection::iterator::IteratorPtr initiativeQueueIterator() const;
    void clearQueue();

    const std::shared_ptr<PlayerColor>& defenderColor() const noexcept { return _defenderColor; }
    // The live node list.
    const orvik::collection::TypedListPtr<InitiativeQueueNode>& initiativeQueueNodes() const noexcept {
        return _initiativeQueueNodes;
    }

private:
    // Position of the first node of that type and colour, or -1.
    int32_t indexOfShipType(const std::shared_ptr<ship::ShipType>& shipType,
                            const std::shared_ptr<PlayerColor>& shipOwnerColor) const;

    std::shared_ptr<PlayerColor> _defenderColor;
    orvik::collection::TypedListPtr<InitiativeQueueNode> _initiativeQueueNodes;
};

using InitiativeQueuePtr = std::shared_ptr<InitiativeQueue>;

}  // namespace tavimore::model::combat
