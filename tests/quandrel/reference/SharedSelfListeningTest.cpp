// The global references of a plain node (no children, no change handlers,
// global references only) share one listener of the node per event type:
// they act as they would each on their own, in the order in which they
// started listening, and the node shows the listeners they would show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/reference/Reference.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::event::Event;
using Journal = std::vector<std::string>;

namespace {

// Shared by every node the tests create. The Tree constructor clears it, so a test builds its Tree
// before it makes nodes that may write here.
Journal journal;

// Anything that is not an object counts as none, so a cleared model reference gives "model:none".
void note(const std::string& what, const runtime::Value& value) {
    journal.push_back(what + (value.isObject() ? ":set" : ":none"));
}

// The declaration order of the three properties is the order the tests expect in the journal. The
// third path names no child, so it stands for GameRoot itself.
class Trio : public Node {
    ORVIK_CLASS(Trio)
public:
    explicit Trio(std::string name = "Trio") : Node(std::move(name)) {}
    void setModel(const runtime::Value& value) { note("model", value); }
    void setRules(const runtime::Value& value) { note("rules", value); }
    void setRoot(const runtime::Value& value) { note("root", value); }
};
ORVIK_DEFINE_CLASS(Trio, "quandrel.tests.reference::Trio", Node,
                   .property("model", "GlobalReference", "GameRoot://GameModel", &Trio::setModel)
                       .property("rules", "GlobalReference", "GameRoot://GameRules", &Trio::setRules)
                       .property("root", "GlobalReference", "GameRoot://", &Trio::setRoot))

// A node elsewhere whose reference targets the trio.
class TrioWatcher : public Node {
    // Resolves only while a node named "Trio" sits directly below GameRoot, which is why one test
    // adds the trio to the root and not to States.
    ORVIK_CLASS(TrioWatcher)
public:
    explicit TrioWatcher(std::string name = "TrioWatcher") : Node(std::move(name)) {}
    void setTrio(const runtime::Value& value) { note("watcher", value); }
};
ORVIK_DEFINE_CLASS(TrioWatcher, "quandrel.tests.reference::TrioWatcher", Node,
                   .property("trio", "GlobalReference", "GameRoot://Trio", &TrioWatcher::setTrio))

struct Tree {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    std::shared_ptr<ContainerNode> model = Node::create<ContainerNode>("GameModel");
    std::shared_ptr<ContainerNode> rules = Node::create<ContainerNode>("GameRules");
    // Neither a target nor on the path of one, so nodes can come and go below it without moving
    // what the references point at.
    std::shared_ptr<ContainerNode> states = Node::create<ContainerNode>("States");
    Tree() {
        journal.clear();
        root->addNode(model);
        root->addNode(rules);
        root->addNode(states);
        scene->addNode(root);
    }
};

}  // namespace

TEST(SharedSelfListening, TheReferencesSetAndClearInTheirOrderOnEveryEntryAndDeparture) {
    Tree t;
    auto trio = Node::create<Trio>();
    // The second round shows that clearing on departure makes the references listen for the next
    // entry again.
    for (int round = 0; round < 2; ++round) {
        journal.clear();
        t.states->addNode(trio);
        t.states->removeNode(trio.get());
        EXPECT_EQ(journal,
                  (Journal{"model:set", "rules:set", "root:set", "model:none", "rules:none", "root:none"}));
    }
}

TEST(SharedSelfListening, TheNodeShowsTheListenersOfTheReferencesState) {
    Tree t;
    auto trio = Node::create<Trio>();
    // A reference waits for one event at a time: for the entry while it is outside the scene, and
    // for the departure once it is set. The two checks therefore swap with each move.
    EXPECT_TRUE(trio->hasEventListener(Event::ADDED_TO_SCENE));
    EXPECT_FALSE(trio->hasEventListener(Event::REMOVED_FROM_SCENE));
    t.states->addNode(trio);
    EXPECT_FALSE(trio->hasEventListener(Event::ADDED_TO_SCENE));
    EXPECT_TRUE(trio->hasEventListener(Event::REMOVED_FROM_SCENE));
    t.states->removeNode(trio.get());
    EXPECT_TRUE(trio->hasEventListener(Event::ADDED_TO_SCENE));
    EXPECT_FALSE(trio->hasEventListener(Event::REMOVED_FROM_SCENE));
}

TEST(SharedSelfListening, AReferenceTargetingTheNodeActsAfterTheNodesOwnOnItsDeparture) {
    Tree t;
    auto trio = Node::create<Trio>();
    auto watcher = Node::create<TrioWatcher>();
    t.root->addNode(trio);
    t.states->addNode(watcher);
    journal.clear();
    t.root->removeNode(trio.get());
    // On departure the trio's own references clear before the watcher's, while on the return below
    // the watcher is set first. Both orders are part of what sharing a listener must keep.
    EXPECT_EQ(journal, (Journal{"model:none", "rules:none", "root:none", "watcher:none"}));
    journal.clear();
    t.root->addNode(trio);
    EXPECT_EQ(journal, (Journal{"watcher:set", "model:set", "rules:set", "root:set"}));
}

TEST(SharedSelfListening, ATargetThatLeavesIsFollowedByItsReferenceAlone) {
    Tree t;
    auto trio = Node::create<Trio>();
    t.states->addNode(trio);
    journal.clear();
    // The trio stays in the scene here, so only the reference to GameRules may write, and model
    // and root must stay silent.
    t.root->removeNode(t.rules.get());
    t.root->addNode(t.rules);
    EXPECT_EQ(journal, (Journal{"rules:none", "rules:set"}));
}

TEST(SharedSelfListening, ADisposedReferenceStopsFollowingAndTheOthersGoOn) {
    Tree t;
    auto trio = Node::create<Trio>();
    // Index 1 is the rules reference, as the missing "rules" entries below show. It is disposed
    // before the first entry, so it never writes at all.
    QuandrelInternal::references(*trio).at(1)->dispose();
    t.states->addNode(trio);
    t.states->removeNode(trio.get());
    EXPECT_EQ(journal, (Journal{"model:set", "root:set", "model:none", "root:none"}));
    QuandrelInternal::references(*trio).at(0)->dispose();
    // The last reference is still at index 2, since a disposed one keeps its place in the list.
    QuandrelInternal::references(*trio).at(2)->dispose();
    // With its last user disposed, the shared listener must leave the node too.
    EXPECT_FALSE(trio->hasEventListener(Event::ADDED_TO_SCENE));
    journal.clear();
    t.states->addNode(trio);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(trio->hasEventListener(Event::REMOVED_FROM_SCENE));
}
