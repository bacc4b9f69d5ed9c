/*
 * Pins down the node tree: how nodes may be made, the order of tree events, what additions, moves
 * and removals do to parents and indices, and what remains after a refusal or a throwing listener.
 * The event tests build a small tree, run an operation and compare the complete list of logged
 * lines, so a missing, extra or misplaced event fails. A logged line holds the listening node's
 * label, the event type and the target's name. Logs are attached late or cleared where the events
 * of the setup would get in the way.
 */
#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "quandrel/support/EventLog.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::NodePtr;
using quandrel::core::SceneNode;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::tests::EventLog;

namespace {

const char* const kTreeTypes[] = {Event::ADDED_TO_PARENT, Event::REMOVED_FROM_PARENT, Event::ADDED_TO_SCENE,
                                  Event::REMOVED_FROM_SCENE};

void logTree(EventLog& log, Node& node, const std::string& label) {
    for (const char* type : kTreeTypes) {
        log.on(node, type, label);
    }
}

using tavimore::test::errorOf;

// A container that holds only plain nodes, refusing containers before any change.
class PlainOnlyContainer : public ContainerNode {
    ORVIK_CLASS(PlainOnlyContainer)
public:
    using ContainerNode::ContainerNode;

protected:
    // The refusal belongs in this hook and not in a listener: when addedToParentNode is sent the
    // child is already linked, and an error thrown then no longer undoes the addition.
    void checkNodeToAdd(const Node& node) override {
        if (node.asContainer()) {
            throw runtime::error::TypeError("PlainOnly can only hold plain nodes");
        }
    }
};
ORVIK_DEFINE_CLASS(PlainOnlyContainer, "quandrel.tests.core::PlainOnlyContainer", ContainerNode)

// A node whose removeFromParent leaves a mark: moves go through it too.
class MarkingNode : public Node {
    ORVIK_CLASS(MarkingNode)
public:
    using Node::Node;
    int removals = 0;
    // The count goes up before the base call, so calls on a node without a parent are counted too.
    // The base call does the actual unlinking and must stay, or a move would leave the node with
    // its old parent.
    void removeFromParent() override {
        ++removals;
        Node::removeFromParent();
    }
};
ORVIK_DEFINE_CLASS(MarkingNode, "quandrel.tests.core::MarkingNode", Node)

// A node whose constructor makes one child through the factory and, when
// asked, one node of its own on the stack.
class MakingNode : public ContainerNode {
    ORVIK_CLASS(MakingNode)
public:
    // The base constructor runs first and uses up the pass that create gave for this node. The
    // child gets a fresh pass from its own create call, while the bare node finds none and throws,
    // which ends the construction of the outer node as well.
    explicit MakingNode(bool bare = false) : ContainerNode("making") {
        addNode(Node::create<Node>("child"));
        if (bare) {
            Node inner("inner");
        }
    }
};
ORVIK_DEFINE_CLASS(MakingNode, "quandrel.tests.core::MakingNode", ContainerNode)

}  // namespace

TEST(Node, IsMadeOnlyByTheFactory) {
    using runtime::error::IllegalOperationError;
    EXPECT_ERROR(Node("stack"), IllegalOperationError, "node \"stack\" is not made by Node::create");
    // The check sits in the constructor, so being owned by a shared_ptr is not enough, and a
    // derived class inherits the refusal.
    EXPECT_ERROR(std::make_shared<MarkingNode>("shared"), IllegalOperationError,
                 "node \"shared\" is not made by Node::create");
    EXPECT_ERROR(ContainerNode(), IllegalOperationError, "node \"ContainerNode\" is not made by Node::create");
    // A pass lets exactly one node through: the one create makes. The nodes
    // its constructor makes need passes of their own.
    auto making = Node::create<MakingNode>();
    EXPECT_EQ(making->nodeCount(), 1);
    // The argument travels through create to the constructor. The child is made without trouble
    // there, so the error names "inner".
    EXPECT_ERROR(Node::create<MakingNode>(true), IllegalOperationError, "node \"inner\" is not made by Node::create");
    // A refusal leaves no pass behind.
    EXPECT_ERROR(Node("after"), IllegalOperationError, "node \"after\" is not made by Node::create");
}

TEST(Node, NamesAndTextForms) {
    EXPECT_EQ(Node::create<Node>()->name(), "Node");
    EXPECT_EQ(Node::create<ContainerNode>()->name(), "ContainerNode");
    EXPECT_EQ(Node::create<SceneNode>()->name(), "SceneNode");
    EXPECT_EQ(Node::create<Node>("x")->toString(), "[Node name=\"x\"]");
    EXPECT_EQ(Node::create<SceneNode>()->toString(), "[SceneNode name=\"SceneNode\"]");
    // The text form takes the class name without its namespace:
    // "quandrel.tests.core::PlainOnlyContainer" is shown as "PlainOnlyContainer". The class must
    // be defined with its own name for this, otherwise a subclass could not be told from its base.
    EXPECT_EQ(Node::create<PlainOnlyContainer>("p")->toString(), "[PlainOnlyContainer name=\"p\"]");
}

TEST(Node, SceneNodeIsTheFirstSceneUpTheTree) {
    auto scene = Node::create<SceneNode>();
    auto a = Node::create<ContainerNode>("a");
    auto leaf = Node::create<Node>("leaf");
    a->addNode(leaf);
    // Having a parent is not enough: the walk goes from leaf to a and ends there without meeting a
    // scene.
    EXPECT_EQ(leaf->sceneNode(), nullptr);
    scene->addNode(a);
    EXPECT_EQ(leaf->sceneNode(), scene.get());
    // The search begins at the node itself, so a scene is its own scene node and not null.
    EXPECT_EQ(scene->sceneNode(), scene.get());
    EXPECT_EQ(leaf->parentNode(), a.get());
}

TEST(ContainerNode, AdditionInASceneSendsParentThenSceneEvent) {
    auto scene = Node::create<SceneNode>();
    auto node = Node::create<Node>("n");
    EventLog log;
    logTree(log, *node, "n");
    logTree(log, *scene, "scene");
    scene->addNode(node);
    // The parent event bubbles from n to scene. The scene event does not: scene listens for it
    // too, yet only n logs it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"n addedToParentNode n", "scene addedToParentNode n",
                                                   "n addedToSceneNode n"}));
}

TEST(ContainerNode, MoveBetweenContainersOfOneScene) {
    auto scene = Node::create<SceneNode>();
    auto a = Node::create<ContainerNode>("a");
    auto b = Node::create<ContainerNode>("b");
    auto node = Node::create<Node>("n");
    scene->addNode(a);
    scene->addNode(b);
    a->addNode(node);
    EventLog log;
    logTree(log, *node, "n");
    b->addNode(node);
    // A move is a complete removal followed by a complete addition. The node therefore leaves and
    // enters the scene again, although both containers belong to the same one.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"n removedFromParentNode n", "n removedFromSceneNode n",
                                                   "n addedToParentNode n", "n addedToSceneNode n"}));
    EXPECT_EQ(node->parentNode(), b.get());
    EXPECT_EQ(a->nodeCount(), 0);
}

TEST(ContainerNode, ContainerListeningOnItselfHearsItsWholeSubtree) {
    auto top = Node::create<ContainerNode>("top");
    auto mid = Node::create<ContainerNode>("mid");
    auto outer = Node::create<ContainerNode>("outer");
    std::vector<std::string> seen;
    // One listener on top hears mid and deep through bubbling and its own addition as the target.
    // The parent is already set when the event is sent, so parentNode() can be used here without a
    // null check.
    top->addEventListener(Event::ADDED_TO_PARENT, Listener::keyed(&seen, [&](Event& e) {
        Node* added = e.targetAs<Node>();
        seen.push_back(added->name() + " in " + added->parentNode()->name());
    }));
    top->addNode(mid);
    mid->addNode(Node::create<Node>("deep"));
    outer->addNode(top);
    EXPECT_EQ(seen, (std::vector<std::string>{"mid in top", "deep in mid", "top in outer"}));
}

TEST(ContainerNode, AddingAChildAgainOnlyMovesIt) {
    auto c = Node::create<ContainerNode>("c");
    auto a = Node::create<Node>("a");
    auto b = Node::create<Node>("b");
    c->addNode(a);
    c->addNode(b);
    EventLog log;
    logTree(log, *a, "a");
    // Since c is already the parent, this only puts the child last: a, b becomes b, a, and a has
    // index 1. The log stays empty because the node is neither removed nor added on the way.
    c->addNode(a);
    EXPECT_EQ(c->getNodeAt(1), a);
    c->addNodeAt(a, 0);
    EXPECT_EQ(c->getNodeAt(0), a);
    EXPECT_TRUE(log.lines.empty());
}

TEST(ContainerNode, IndexErrors) {
    auto c = Node::create<ContainerNode>("c");
    c->addNode(Node::create<Node>("a"));
    // With one child, 0 and 1 are valid places to insert, so 2 and -1 are the nearest failures.
    // Reading, removing and swapping need an existing child, so for them 1 is already too large.
    // The exact texts matter: insertion speaks of a node index, removal of a child index, and the
    // other two report the index and the child count.
    EXPECT_EQ(errorOf([&] { c->addNodeAt(Node::create<Node>(), 2); }), "RangeError: Invalid node index");
    EXPECT_EQ(errorOf([&] { c->addNodeAt(Node::create<Node>(), -1); }), "RangeError: Invalid node index");
    EXPECT_EQ(errorOf([&] { c->removeNodeAt(1); }), "RangeError: Invalid child index");
    EXPECT_EQ(errorOf([&] { c->removeNodeAt(-1); }), "RangeError: Invalid child index");
    EXPECT_EQ(errorOf([&] { c->getNodeAt(1); }), "RangeError: Error #1125: The index 1 is out of range 1.");
    EXPECT_EQ(errorOf([&] { c->swapNodesAt(0, 3); }), "RangeError: Error #1125: The index 3 is out of range 1.");
    EXPECT_EQ(errorOf([&] { c->addNode(nullptr); }),
              "TypeError: Error #1009: Cannot access a property or method of a null object reference.");
    c->removeNode(Node::create<Node>("stranger"));  // not a child: nothing
    EXPECT_EQ(c->nodeCount(), 1);
}

TEST(ContainerNode, CycleIsRefusedAndNothingChanges) {
    auto old = Node::create<ContainerNode>("old");
    auto a = Node::create<ContainerNode>("a");
    auto b = Node::create<ContainerNode>("b");
    old->addNode(a);
    a->addNode(b);
    EventLog log;
    logTree(log, *a, "a");
    const std::string cycle =
        "ArgumentError: a node cannot be added as a child to itself or one of its children (or children's children, "
        "etc.)";
    // b lies below a, so this would make a its own ancestor; adding a to itself is the shortest
    // such cycle. The check has to come before a is taken from its old parent, or a refused call
    // would leave it without one and log a removal.
    EXPECT_EQ(errorOf([&] { b->addNode(a); }), cycle);
    EXPECT_EQ(errorOf([&] { a->addNode(a); }), cycle);
    EXPECT_EQ(a->parentNode(), old.get());
    EXPECT_EQ(old->nodeCount(), 1);
    EXPECT_EQ(b->nodeCount(), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(ContainerNode, RefusedChildLeavesTheTreeAsItWas) {
    auto scene = Node::create<SceneNode>();
    auto old = Node::create<ContainerNode>("old");
    auto refused = Node::create<ContainerNode>("refused");
    auto plain = Node::create<PlainOnlyContainer>("plain");
    scene->addNode(old);
    scene->addNode(plain);
    old->addNode(refused);
    EventLog log;
    logTree(log, *refused, "refused");
    logTree(log, *plain, "plain");
    // The old parent stands in a scene, so taking the child out too early would show in the log as
    // a removal, even if it were put back afterwards.
    EXPECT_EQ(errorOf([&] { plain->addNode(refused); }), "TypeError: PlainOnly can only hold plain nodes");
    EXPECT_EQ(refused->parentNode(), old.get());
    EXPECT_EQ(old->getNodeIndex(refused), 0);
    EXPECT_EQ(plain->nodeCount(), 0);
    EXPECT_TRUE(log.lines.empty());
    // An earlier refusal does not block the container: a plain node still goes in.
    plain->addNode(Node::create<Node>("ok"));
    EXPECT_EQ(plain->nodeCount(), 1);
}

TEST(ContainerNode, RemoveFromParentOverrideTakesPartInMoves) {
    auto a = Node::create<ContainerNode>("a");
    auto b = Node::create<ContainerNode>("b");
    auto m = Node::create<MarkingNode>("m");
    b->addNode(m);  // no parent yet: removeFromParent does nothing
    // The second addition calls the override while b is the parent. Together with the call made
    // for the parentless node this gives 2, although the node has changed parents only once.
    a->addNode(m);
    EXPECT_EQ(m->removals, 2);
    EXPECT_EQ(m->parentNode(), a.get());
}

TEST(ContainerNode, LookupsByNameAndClass) {
    auto c = Node::create<ContainerNode>("c");
    auto first = Node::create<Node>("twin");
    auto second = Node::create<Node>("twin");
    auto holder = Node::create<ContainerNode>("A");
    auto a1 = Node::create<ContainerNode>("a1");
    auto b = Node::create<ContainerNode>("B");
    holder->addNode(a1);
    c->addNode(first);
    c->addNode(second);
    c->addNode(holder);
    c->addNode(b);
    // Names need not be unique; the child with the lower index wins. The lookup by class follows
    // the same rule: holder at index 2 comes before b at index 3.
    EXPECT_EQ(c->getNodeByName("twin"), first);
    EXPECT_EQ(c->getNodeByName("a1"), nullptr);  // direct children only
    EXPECT_EQ(c->getNodeByClass(ContainerNode::staticClass()), holder);
    EXPECT_EQ(c->getNodeByClass<ContainerNode>(), holder);
    EXPECT_EQ(c->getNodeByClass(SceneNode::staticClass()), nullptr);

    // The deep search puts a container after its descendants, so a1 precedes holder. The searched
    // container c is not part of the result, although it is of the class asked for.
    std::vector<NodePtr> expected{a1, holder, b};
    EXPECT_EQ(c->getNodesByClass(ContainerNode::staticClass(), true), expected);
    EXPECT_EQ(c->getNodesByClass(ContainerNode::staticClass(), false), (std::vector<NodePtr>{holder, b}));
    std::vector<NodePtr> given{first};
    // This form appends to the caller's vector and returns that same vector. What it held before
    // stays in front and is not filtered: first remains although it is no ContainerNode. Only
    // direct children are searched, so a1 is absent.
    EXPECT_EQ(&c->getNodesByClass(ContainerNode::staticClass(), given), &given);
    EXPECT_EQ(given, (std::vector<NodePtr>{first, holder, b}));
}

TEST(ContainerNode, SubtreeBuiltOutsideASceneGetsSceneEventsWhenItJoins) {
    auto scene = Node::create<SceneNode>();
    auto top = Node::create<ContainerNode>("top");
    auto mid = Node::create<ContainerNode>("mid");
    auto leaf = Node::create<Node>("leaf");
    EventLog log;
    logTree(log, *top, "top");
    logTree(log, *mid, "mid");
    logTree(log, *leaf, "leaf");
    mid->addNode(leaf);
    top->addNode(mid);
    // Each event bubbles only as far as the tree reaches at that moment. When leaf is added, mid
    // has no parent yet, so top does not hear of it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"leaf addedToParentNode leaf", "mid addedToParentNode leaf",
                                                   "mid addedToParentNode mid", "top addedToParentNode mid"}));
    log.lines.clear();
    scene->addNode(top);
    // Only top has gained a parent, so it alone gets the parent event. The scene event then goes
    // to each node of the subtree, containers before their children.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top addedToParentNode top", "top addedToSceneNode top",
                                                   "mid addedToSceneNode mid", "leaf addedToSceneNode leaf"}));
}

TEST(ContainerNode, SubtreeLeavesTheSceneDeepestFirstWhileStillLinked) {
    auto scene = Node::create<SceneNode>();
    auto top = Node::create<ContainerNode>("top");
    auto mid = Node::create<ContainerNode>("mid");
    auto leaf = Node::create<Node>("leaf");
    auto sibling = Node::create<Node>("sibling");
    mid->addNode(leaf);
    top->addNode(mid);
    top->addNode(sibling);
    scene->addNode(top);
    EventLog log;
    std::vector<bool> linked;
    // The casts give the braced list a single element type, since a container pointer and a Node
    // pointer cannot be mixed in it.
    for (Node* n : {static_cast<Node*>(top.get()), static_cast<Node*>(mid.get()), leaf.get(), sibling.get()}) {
        log.on(*n, Event::REMOVED_FROM_SCENE, n->name());
        // Checks the links while the event is being sent: each node must still find the scene, and
        // top must still have its parent. Clearing the parent before the scene events would turn
        // these values false.
        n->addEventListener(Event::REMOVED_FROM_SCENE, Listener::keyed(&linked, [&, n] {
            linked.push_back(n->sceneNode() == scene.get() && top->parentNode() == scene.get());
        }));
    }
    log.on(*top, Event::REMOVED_FROM_PARENT, "top");
    scene->removeNode(top);
    // The parent event comes first, then the scene events with children before their container.
    // The order is by branch, not by depth alone: leaf and mid are finished before sibling, and
    // top comes last.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top removedFromParentNode top", "leaf removedFromSceneNode leaf",
                                                   "mid removedFromSceneNode mid",
                                                   "sibling removedFromSceneNode sibling",
                                                   "top removedFromSceneNode top"}));
    EXPECT_EQ(linked, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(top->parentNode(), nullptr);
    EXPECT_EQ(scene->nodeCount(), 0);
}

TEST(ContainerNode, MovesAndSwapsSendNoEvent) {
    auto c = Node::create<ContainerNode>("c");
    auto a = Node::create<Node>("a");
    auto b = Node::create<Node>("b");
    auto d = Node::create<Node>("d");
    c->addNode(a);
    c->addNode(b);
    c->addNode(d);
    EventLog log;
    // Listening on c is enough to catch a child that is taken out and put back, because both
    // parent events bubble up to it.
    logTree(log, *c, "c");
    c->setNodeIndex(a.get(), 99);  // past the end: last
    EXPECT_EQ(c->nodes(), (std::vector<NodePtr>{b, d, a}));
    c->swapNodes(b.get(), a.get());
    EXPECT_EQ(c->nodes(), (std::vector<NodePtr>{a, d, b}));
    c->swapNodesAt(0, 1);
    EXPECT_EQ(c->nodes(), (std::vector<NodePtr>{d, a, b}));
    EXPECT_TRUE(log.lines.empty());
    auto stranger = Node::create<Node>("s");
    EXPECT_EQ(errorOf([&] { c->setNodeIndex(stranger.get(), 0); }), "ArgumentError: Not a child of this container");
    EXPECT_EQ(errorOf([&] { c->swapNodes(a.get(), stranger.get()); }), "ArgumentError: Not a child of this container");
    // Only the upper side is cut to fit. A negative index is an error, even though 99 was accepted
    // above.
    EXPECT_EQ(errorOf([&] { c->setNodeIndex(a.get(), -1); }), "RangeError: Invalid node index");
}

TEST(ContainerNode, RemoveNodesRanges) {
    auto fill = [] {
        auto c = Node::create<ContainerNode>("c");
        for (const char* n : {"a", "b", "c", "d"}) {
            c->addNode(Node::create<Node>(n));
        }
        return c;
    };
    auto names = [](const ContainerNode& c) {
        std::string s;
        for (const NodePtr& n : c.nodes()) s += n->name();
        return s;
    };
    struct Case {
        int begin, end;
        const char* left;
    };
    // The end is inclusive, and -1 stands for the last child. So 1..2 removes b and c and leaves
    // "ad", 2..99 is cut to 2..3 and leaves "ab", and 3..1 is an empty range that removes nothing.
    for (const Case& k : {Case{0, -1, ""}, Case{1, 2, "ad"}, Case{2, 99, "ab"}, Case{3, 1, "abcd"}}) {
        auto c = fill();
        c->removeNodes(k.begin, k.end);
        EXPECT_EQ(names(*c), k.left) << k.begin << ".." << k.end;
    }
    auto c = fill();
    EXPECT_EQ(errorOf([&] { c->removeNodes(5, 6); }), "no error");  // the end is cut to the last child first
    // The begin is not adjusted the way the end is, so -1 has no special meaning here and is
    // refused.
    EXPECT_EQ(errorOf([&] { c->removeNodes(-1, 0); }), "RangeError: Invalid child index");
}

TEST(ContainerNode, BroadcastReachesTheListenersFoundAtTheStart) {
    auto top = Node::create<ContainerNode>("top");
    auto a = Node::create<ContainerNode>("a");
    auto a1 = Node::create<Node>("a1");
    auto b = Node::create<Node>("b");
    auto late = Node::create<Node>("late");
    a->addNode(a1);
    top->addNode(a);
    top->addNode(b);
    EventLog log;
    // late listens from the beginning while outside the tree, so its absence from the lines is due
    // to the broadcast and not to a missing listener.
    for (Node* n : {static_cast<Node*>(top.get()), static_cast<Node*>(a.get()), a1.get(), b.get(), late.get()}) {
        log.on(*n, "news", n->name());
    }
    Event news("news");
    top->broadcastEvent(news, false);
    // With false a container hears the event before its children, with true after them. Each node
    // is the target of its own delivery, which is why label and target name agree in every line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top news top", "a news a", "a1 news a1", "b news b"}));
    log.lines.clear();
    top->broadcastEvent(news, true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a1 news a1", "a news a", "b news b", "top news top"}));

    // b leaves during the broadcast and still hears it; late joins and does not.
    log.lines.clear();
    // The listener sits on a1 so that the tree changes halfway: top and a have had the event, b
    // has not. That b still gets its turn means the receivers are gathered before the first
    // delivery and not read from the tree along the way.
    a1->addEventListener("news", Listener::keyed(&log, 100, [&] {
        top->removeNode(b);
        top->addNode(late);
    }));
    top->broadcastEvent(news, false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"top news top", "a news a", "a1 news a1", "b news b"}));

    // Every node in a broadcast is a target itself, so with bubbling a container would hear the
    // event again for each node below it.
    Event bubbling("news", true);
    EXPECT_EQ(errorOf([&] { top->broadcastEvent(bubbling, false); }),
              "ArgumentError: Broadcast of bubbling events is prohibited");
}

TEST(ContainerNode, NestedAdditionDuringATreeEventKeepsTheOuterTarget) {
    auto scene = Node::create<SceneNode>();
    auto c = Node::create<ContainerNode>("c");
    scene->addNode(c);
    auto x = Node::create<Node>("x");
    auto y = Node::create<Node>("y");
    // The nested addition sends its own event through this same listener. The test for x stops it
    // there; without it the listener would keep adding y.
    c->addEventListener(Event::ADDED_TO_PARENT, Listener::keyed(&scene, [&](Event& e) {
        if (e.target() == x.get()) {
            c->addNode(y);
        }
    }));
    EventLog log;
    // Added after the listener above, so for x it runs only once the nested addition is complete.
    // This is why the lines for y come first.
    log.on(*c, Event::ADDED_TO_PARENT, "c");
    log.on(*scene, Event::ADDED_TO_PARENT, "scene");
    log.on(*x, Event::ADDED_TO_SCENE, "x");
    log.on(*y, Event::ADDED_TO_SCENE, "y");
    c->addNode(x);
    // The event for x goes on after the one for y and must still name x as target, on c as well as
    // on scene. The scene event of x is last because it waits until its parent event has been
    // fully delivered.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"c addedToParentNode y", "scene addedToParentNode y",
                                                   "y addedToSceneNode y", "c addedToParentNode x",
                                                   "scene addedToParentNode x", "x addedToSceneNode x"}));
}

TEST(ContainerNode, NestedRemovalDuringATreeEventKeepsTheOuterTarget) {
    auto c = Node::create<ContainerNode>("c");
    auto x = Node::create<Node>("x");
    auto y = Node::create<Node>("y");
    c->addNode(x);
    c->addNode(y);
    // The inner removal happens while the event for x is still on its way to the second listener
    // on c. The log must show y and then x, and both children must be gone, so neither removal may
    // cut the other short.
    c->addEventListener(Event::REMOVED_FROM_PARENT, Listener::keyed(&c, [&](Event& e) {
        if (e.target() == x.get()) {
            c->removeNode(y);
        }
    }));
    EventLog log;
    log.on(*c, Event::REMOVED_FROM_PARENT, "c");
    c->removeNode(x);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"c removedFromParentNode y", "c removedFromParentNode x"}));
    EXPECT_EQ(c->nodeCount(), 0);
}

TEST(ContainerNode, ChildMovedByARemovalListenerKeepsItsNewParent) {
    auto a = Node::create<ContainerNode>("a");
    auto b = Node::create<ContainerNode>("b");
    auto n = Node::create<Node>("n");
    a->addNode(n);
    bool once = false;
    // The node is still linked to a when this runs, so adding it to b removes it from a first and
    // sends the same event again. The flag lets that second event pass without another move.
    n->addEventListener(Event::REMOVED_FROM_PARENT, Listener::keyed(&once, [&](Event& e) {
        if (!once && e.target() == n.get()) {
            once = true;
            b->addNode(n);
        }
    }));
    // When this removal resumes after its listeners, the node already belongs to b. It must notice
    // that and leave the link alone; clearing the parent regardless would leave b holding a child
    // without a parent.
    a->removeNode(n);
    EXPECT_EQ(n->parentNode(), b.get());
    EXPECT_EQ(b->getNodeIndex(n), 0);
    EXPECT_EQ(a->nodeCount(), 0);
}

TEST(ContainerNode, ErrorInAnAdditionListenerEndsTheOperationWhereItStands) {
    auto c = Node::create<ContainerNode>("c");
    auto n = Node::create<Node>("n");
    n->addEventListener(Event::ADDED_TO_PARENT, Listener::keyed(&c, [] { throw runtime::error::Error("boom"); }));
    // The child is linked before the event is sent and nothing is rolled back, so a caller that
    // catches the error finds the node in the container.
    EXPECT_THROW(c->addNode(n), runtime::error::Error);
    EXPECT_EQ(n->parentNode(), c.get());
    EXPECT_EQ(c->getNodeIndex(n), 0);
}

TEST(ContainerNode, ChildrenOutlivingTheirContainerHaveNoParent) {
    auto n = Node::create<Node>("n");
    {
        auto c = Node::create<ContainerNode>("c");
        // The block holds the only owner of the container, so it is destroyed at the closing brace
        // while the child lives on. The parent link has to be cleared then, or parentNode() would
        // return a dangling pointer and sceneNode() would walk through it.
        c->addNode(n);
    }
    EXPECT_EQ(n->parentNode(), nullptr);
    EXPECT_EQ(n->sceneNode(), nullptr);
}
