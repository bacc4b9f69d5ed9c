/*
 * Checks how a queue of ship groups is filled, sorted, searched, copied and emptied, together with
 * the comparator that gives its order. One helper builds nodes and another flattens a queue to
 * strings, so an expected order reads as a plain list of type, colour and initiative. The defender
 * colour settles ties in sort(), so the tests that need it set it before they sort. Queues hold
 * shared pointers to nodes, which is why some checks compare pointers and others compare values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/combat/comparator/InitiativeQueueNodeComparator.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using combat::InitiativeQueue;
using combat::InitiativeQueueNode;
using combat::InitiativeQueueNodePtr;
using combat::comparator::InitiativeQueueNodeComparator;
using tavimore::model::PlayerColor;
using runtime::Value;
using ship::ShipType;

namespace {

// Both names bind to the function itself, not to a colour, so each use is a call such as
// defender(). No colour is fetched while static objects are still being set up.
const auto& defender = PlayerColor::Third;
const auto& attacker = PlayerColor::Fifth;

// Every call makes a new node. Two nodes built from the same arguments are therefore equal by
// value but never the same pointer, and the removal and copy tests rely on that.
InitiativeQueueNodePtr node(const std::shared_ptr<ShipType>& type, const std::shared_ptr<PlayerColor>& color,
                            int32_t initiative) {
    return std::make_shared<InitiativeQueueNode>(type, color, initiative);
}

// "Interceptor/Third/2" per node, in queue order.
std::vector<std::string> order(const InitiativeQueue& queue) {
    std::vector<std::string> result;
    for (int32_t i = 0; i < queue.size(); ++i) {
        auto n = queue.get(i);
        result.push_back(n->shipType()->toString() + "/" + n->shipOwnerColor()->toString() + "/" +
                         std::to_string(n->initiative()));
    }
    return result;
}

}  // namespace

// A default node has initiative -1 and null for both its type and its owner, so a reader must
// check these before using them.
TEST(InitiativeQueueNode, AnUnsetNodeHoldsNothing) {
    InitiativeQueueNode n;
    EXPECT_EQ(n.initiative(), -1);
    EXPECT_EQ(n.shipType(), nullptr);
    EXPECT_EQ(n.shipOwnerColor(), nullptr);
    // The two nodes are separate objects, so a true result means equals() compares contents. The
    // next two lines change one field each: initiative 2 against 3, then the owner's colour.
    EXPECT_TRUE(node(ShipType::Cruiser(), defender(), 2)->equals(Value(node(ShipType::Cruiser(), defender(), 2))));
    EXPECT_FALSE(node(ShipType::Cruiser(), defender(), 2)->equals(Value(node(ShipType::Cruiser(), defender(), 3))));
    EXPECT_FALSE(node(ShipType::Cruiser(), defender(), 2)->equals(Value(node(ShipType::Cruiser(), attacker(), 2))));
}

TEST(InitiativeQueueNodeComparator, HigherInitiativeThenTheDefenderFiresFirst) {
    InitiativeQueueNodeComparator withDefender(defender());
    InitiativeQueueNodeComparator withoutDefender;
    struct Row {
        int32_t aInitiative;
        std::shared_ptr<PlayerColor> aColor;
        int32_t bInitiative;
        std::shared_ptr<PlayerColor> bColor;
        int32_t sign;           // with the defender colour
        int32_t signNoneGiven;  // without one
    };
    // A negative sign puts a first. In the first row 3 beats 2, so both columns hold -1 although b
    // belongs to the defender: initiative is compared before colour. In the third row both have 2,
    // so the defender's node goes first with -1, while a comparator without a colour sees a tie
    // and gives 0.
    const std::vector<Row> rows = {
        {3, attacker(), 2, defender(), -1, -1}, {2, defender(), 3, attacker(), 1, 1},
        {2, defender(), 2, attacker(), -1, 0},  {2, attacker(), 2, defender(), 1, 0},
        {2, attacker(), 2, attacker(), 0, 0},   {2, defender(), 2, defender(), 0, 0},
    };
    for (const Row& r : rows) {
        // The two ship types differ in every row, so the rows that expect 0 also show that the
        // type plays no part in the order.
        Value a(node(ShipType::Interceptor(), r.aColor, r.aInitiative));
        Value b(node(ShipType::Cruiser(), r.bColor, r.bInitiative));
        // Reduces the result to -1, 0 or 1, so the table depends on the sign and not on the size
        // of the number returned.
        auto sign = [](int32_t c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
        EXPECT_EQ(sign(withDefender.compare(a, b)), r.sign) << r.aInitiative << " vs " << r.bInitiative;
        EXPECT_EQ(sign(withoutDefender.compare(a, b)), r.signNoneGiven) << r.aInitiative << " vs " << r.bInitiative;
    }
    // A value that holds something other than a node raises a TypeError that quotes the value,
    // instead of being ordered somehow.
    EXPECT_ERROR(withDefender.compare(Value(7), Value(node(ShipType::Cruiser(), defender(), 1))),
                 runtime::error::TypeError, "not an initiative queue node: 7");
}

// The defender's Dreadnought is added last and still passes the attacker's Interceptor, since both
// have initiative 2 and the tie goes to the defender. The Cruiser leads on initiative 3 alone.
TEST(InitiativeQueue, SortingPutsTheDefenderAheadAtEqualInitiative) {
    InitiativeQueue queue;
    queue.initializeWithDefenderColor(defender());
    queue.addInitiativeQueueNode(node(ShipType::Interceptor(), attacker(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), defender(), 3));
    queue.addInitiativeQueueNode(node(ShipType::Dreadnought(), defender(), 2));
    queue.sort();
    EXPECT_EQ(order(queue),
              (std::vector<std::string>{"Cruiser/Third/3", "Dreadnought/Third/2", "Interceptor/Fifth/2"}));
}

TEST(InitiativeQueue, GroupsOfOneSideWithEqualInitiativeKeepTheirOrder) {
    // As the combat states fill it: the defender's groups, then the
    // attacker's, each in ship type order.
    InitiativeQueue queue;
    queue.initializeWithDefenderColor(defender());
    queue.addInitiativeQueueNode(node(ShipType::Interceptor(), defender(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), defender(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Interceptor(), attacker(), 3));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Starbase(), attacker(), 2));
    // The attacker's Interceptor is the one node that moves, from third place to first, because of
    // its 3. Nodes of one side with initiative 2 compare as 0, so the sort has to be stable: an
    // unstable one could swap Interceptor/Third with Cruiser/Third and change which group fires
    // first.
    queue.sort();
    EXPECT_EQ(order(queue), (std::vector<std::string>{"Interceptor/Fifth/3", "Interceptor/Third/2", "Cruiser/Third/2",
                                                      "Cruiser/Fifth/2", "Starbase/Fifth/2"}));
}

TEST(InitiativeQueue, AQueueWithoutDefenderColourSortsByInitiativeOnly) {
    InitiativeQueue queue;
    queue.addInitiativeQueueNode(node(ShipType::Interceptor(), attacker(), 1));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), defender(), 1));
    queue.addInitiativeQueueNode(node(ShipType::Starbase(), defender(), 4));
    // The queue was never given a defender colour, so the two nodes with initiative 1 tie and stay
    // in the order they were added. Fifth stays ahead of Third here, the reverse of what a queue
    // that knows its defender would give.
    queue.sort();
    EXPECT_EQ(order(queue), (std::vector<std::string>{"Starbase/Third/4", "Interceptor/Fifth/1", "Cruiser/Third/1"}));
}

TEST(InitiativeQueue, RemovalByShipTypeTakesTheFirstMatchOnly) {
    InitiativeQueue queue;
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), defender(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 5));

    // Both removals miss: no Starbase is queued, and Cruisers are queued but none belongs to
    // First. Type and colour must both match, and a miss leaves the queue as it was without
    // raising an error.
    queue.removeInitiativeQueueNodeForShipType(ShipType::Starbase(), attacker());
    queue.removeInitiativeQueueNodeForShipType(ShipType::Cruiser(), PlayerColor::First());
    EXPECT_EQ(queue.size(), 3);
    EXPECT_FALSE(queue.containsInitiativeQueueNodeForShipType(ShipType::Starbase(), attacker()));

    // Two of the attacker's Cruisers match, with initiative 2 and 5. The one nearer the front
    // goes, whatever its initiative, and the other can still be found afterwards.
    queue.removeInitiativeQueueNodeForShipType(ShipType::Cruiser(), attacker());
    EXPECT_EQ(order(queue), (std::vector<std::string>{"Cruiser/Third/2", "Cruiser/Fifth/5"}));
    EXPECT_TRUE(queue.containsInitiativeQueueNodeForShipType(ShipType::Cruiser(), attacker()));
}

TEST(InitiativeQueue, RemovalOfANodeGoesByValue) {
    InitiativeQueue queue;
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 2));
    queue.addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 4));
    // A node with initiative 3 equals neither the 2 nor the 4, so nothing is removed even though
    // type and colour match.
    queue.removeInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 3));
    EXPECT_EQ(queue.size(), 2);
    // This node is a new object, not the pointer that was added, so finding it depends on
    // equals().
    queue.removeInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 4));
    EXPECT_EQ(order(queue), (std::vector<std::string>{"Cruiser/Fifth/2"}));
}

TEST(InitiativeQueue, CopiesMakeNewNodesAndAppendingSharesThem) {
    auto source = std::make_shared<InitiativeQueue>();
    source->initializeWithDefenderColor(defender());
    source->addInitiativeQueueNode(node(ShipType::Interceptor(), defender(), 3));
    source->addInitiativeQueueNode(node(ShipType::Cruiser(), attacker(), 1));

    InitiativeQueue copy;
    copy.initializeWithInitiativeQueue(*source);
    EXPECT_TRUE(copy.equals(Value(source)));
    EXPECT_EQ(copy.defenderColor(), defender());
    // Equal contents in different objects: a later change to a node of the copy does not reach the
    // source.
    EXPECT_NE(copy.get(0), source->get(0));

    InitiativeQueue retreat;
    retreat.addInitiativeQueue(source);
    // Appending null adds nothing, so the size stays at the two nodes taken from the source.
    retreat.addInitiativeQueue(nullptr);
    EXPECT_EQ(retreat.size(), 2);
    // Appending puts the same node pointers into the second queue, so a node changed through one
    // queue is changed in both.
    EXPECT_EQ(retreat.get(1), source->get(1));
    // Appending takes over the nodes but not the defender colour. A queue filled this way sorts by
    // initiative alone until it is given a colour.
    EXPECT_EQ(retreat.defenderColor(), nullptr);
    EXPECT_FALSE(retreat.equals(Value(source)));  // no defender colour

    // The iterator hands out the stored node itself, starting at the front of the queue.
    auto it = retreat.initiativeQueueIterator();
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(it->next().cast<InitiativeQueueNode>(), source->get(0));

    retreat.clearQueue();
    EXPECT_EQ(retreat.size(), 0);
    EXPECT_ERROR(retreat.get(0), runtime::error::RangeError, "Index: 0, Size: 0");
    // A negative index fails the same range check as one past the end, with the same form of
    // message.
    EXPECT_ERROR(retreat.get(-1), runtime::error::RangeError, "Index: -1, Size: 0");
}
