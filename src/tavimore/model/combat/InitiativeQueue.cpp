/*
 * Keeps ship groups in a list whose order matters, and sorts them on request by a comparator that
 * is given the defender colour. Adding appends without sorting, so the firing order holds only
 * until the next addition. Searches by group compare ship type and colour by pointer and stop at
 * the first match.
 */
#include "tavimore/model/combat/InitiativeQueue.h"

#include <string>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/combat/comparator/InitiativeQueueNodeComparator.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(InitiativeQueue, "com.veltrane.model.combat::InitiativeQueue", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

InitiativeQueue::InitiativeQueue()
    : _initiativeQueueNodes(orvik::collection::TypedList<InitiativeQueueNode>::create()) {}

// Takes effect at the next sort; nodes already in the queue are not moved.
void InitiativeQueue::initializeWithDefenderColor(const std::shared_ptr<PlayerColor>& defenderColor) {
    _defenderColor = defenderColor;
}

// Appends to whatever is already here, so it is meant for a new queue. The copies keep the
// source's current order, sorted or not.
void InitiativeQueue::initializeWithInitiativeQueue(const InitiativeQueue& queue) {
    _defenderColor = queue._defenderColor;
    const int32_t count = queue.size();
    for (int32_t i = 0; i < count; ++i) {
        auto node = queue.get(i);
        // A new node per entry keeps the two queues from sharing node objects, while ship type and
        // colour are still shared.
        _initiativeQueueNodes->add(
            std::make_shared<InitiativeQueueNode>(node->shipType(), node->shipOwnerColor(), node->initiative()));
    }
}

void InitiativeQueue::addInitiativeQueueNode(const InitiativeQueueNodePtr& node) {
    _initiativeQueueNodes->add(node);
}

void InitiativeQueue::addInitiativeQueue(const std::shared_ptr<InitiativeQueue>& queue) {
    if (!queue) return;
    // Gathered first, so a queue appended to itself doubles once.
    _initiativeQueueNodes->addAll(*queue->_initiativeQueueNodes);
}

void InitiativeQueue::removeInitiativeQueueNode(const InitiativeQueueNodePtr& node) {
    // Compares by value, so the argument may be a different object from the node removed.
    _initiativeQueueNodes->remove(Value(node));
}

int32_t InitiativeQueue::indexOfShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                         const std::shared_ptr<PlayerColor>& shipOwnerColor) const {
    const int32_t count = size();
    for (int32_t i = 0; i < count; ++i) {
        auto node = get(i);
        // Initiative plays no part in the match, so a group is found whatever its initiative is.
        if (node->shipType() == shipType && node->shipOwnerColor() == shipOwnerColor) return i;
    }
    return -1;
}

void InitiativeQueue::removeInitiativeQueueNodeForShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                                           const std::shared_ptr<PlayerColor>& shipOwnerColor) {
    int32_t index = indexOfShipType(shipType, shipOwnerColor);
    // The test is needed because -1 means no match. Only one node goes: from groups A, B, A,
    // removing A leaves B, A.
    if (index >= 0) _initiativeQueueNodes->removeAt(index);
}

bool InitiativeQueue::containsInitiativeQueueNodeForShipType(
    const std::shared_ptr<ship::ShipType>& shipType, const std::shared_ptr<PlayerColor>& shipOwnerColor) const {
    return indexOfShipType(shipType, shipOwnerColor) >= 0;
}

void InitiativeQueue::sort() {
    // The comparator is made afresh for each sort, so it uses the defender colour set at that
    // moment.
    orvik::collection::CollectionUtil::sort(
        *_initiativeQueueNodes, std::make_shared<comparator::InitiativeQueueNodeComparator>(_defenderColor));
}

InitiativeQueueNodePtr InitiativeQueue::get(int32_t index) const {
    // The list answers null below 0; a position there is as much outside as one past the end.
    if (index < 0) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " +
                                         std::to_string(_initiativeQueueNodes->size()));
    }
    const InitiativeQueueNodePtr& node = _initiativeQueueNodes->at(index);
    ModelUtil::required(node, index);
    return node;
}

// Walks the live list, not a copy.
orvik::collection::iterator::IteratorPtr InitiativeQueue::initiativeQueueIterator() const {
    return _initiativeQueueNodes->iterator();
}

// The defender colour stays, so a refilled queue can be sorted without setting it again.
void InitiativeQueue::clearQueue() { _initiativeQueueNodes->clear(); }

const orvik::record::FieldTable<InitiativeQueue>& InitiativeQueue::fields() {
    // The entry order is the stored order, with the nodes ahead of the colour, although the class
    // declares the two members the other way round.
    static const orvik::record::FieldTable<InitiativeQueue> table =
        orvik::record::FieldTable<InitiativeQueue>()
        .ownedList("initiativeQueueNodes", &InitiativeQueue::_initiativeQueueNodes)
        .object("defenderColor", &InitiativeQueue::_defenderColor);
    return table;
}

}  // namespace tavimore::model::combat
