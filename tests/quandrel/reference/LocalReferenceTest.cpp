/*
 * Checks references whose path starts among the children of the node's own parent and which
 * therefore work without a scene. Watcher nodes record each change in a journal while the tests
 * add, replace and remove siblings or nodes along a longer path. A scene is added only where it
 * changes the outcome, as when a node in the middle of a path is removed. The last test checks
 * that references do not keep a tree alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/support/Probe.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using Journal = std::vector<std::string>;

namespace {

// The path of RecorderRoot begins with the name its node is given. It can fit because a node
// counts among its parent's children and so can match the first segment itself.
QUANDREL_NODE_PROBE(SiblingWatcher, Probe, "LocalReference", "Sibling")
QUANDREL_NODE_PROBE(RecorderRoot, ContainerProbe, "LocalReference", "GameRoot/RequestRecorder")
QUANDREL_NODE_PROBE(PathWatcher, Probe, "LocalReference", "A/B")
QUANDREL_NODE_PROBE(ArbiterWatcher, Probe, "LocalReference", "@quandrel.tests.reference::ArbiterLikeNode")

class ArbiterLikeNode : public Node {
    ORVIK_CLASS(ArbiterLikeNode)
public:
    using Node::Node;
};
// The qualified name is what the class segment of ArbiterWatcher looks up.
ORVIK_DEFINE_CLASS(ArbiterLikeNode, "quandrel.tests.reference::ArbiterLikeNode", Node)

}  // namespace

// Covers both orders of arrival: first the watcher waits for its sibling, then the sibling is
// there before the watcher.
TEST(LocalReference, ResolvesAmongSiblingsWithoutAScene) {
    auto parent = Node::create<ContainerNode>("parent");
    auto watcher = Node::create<SiblingWatcher>("w");
    parent->addNode(watcher);
    EXPECT_EQ(watcher->target, nullptr);
    parent->addNode(Node::create<Node>("Other"));
    EXPECT_EQ(watcher->target, nullptr);
    auto sibling = Node::create<Node>("Sibling");
    parent->addNode(sibling);
    EXPECT_EQ(watcher->target, sibling.get());
    EXPECT_EQ(watcher->journal, (Journal{"true:Sibling"}));

    // A sibling that is there first resolves at the addition itself.
    auto other = Node::create<ContainerNode>("other");
    auto early = Node::create<Node>("Sibling");
    other->addNode(early);
    auto second = Node::create<SiblingWatcher>("w2");
    other->addNode(second);
    EXPECT_EQ(second->target, early.get());
}

// The search starts at the scene, matches the root by its own name and goes down to its child. The
// root enters first, so it is the later addition of the recorder that completes the path.
TEST(LocalReference, RootReachesItsOwnChildThroughItsOwnName) {
    auto scene = Node::create<SceneNode>();
    auto root = Node::create<RecorderRoot>("GameRoot");
    auto recorder = Node::create<Node>("RequestRecorder");
    scene->addNode(root);
    root->addNode(recorder);
    EXPECT_EQ(root->target, recorder.get());
}

TEST(LocalReference, FollowsATargetThatIsReplaced) {
    auto parent = Node::create<ContainerNode>("parent");
    auto watcher = Node::create<SiblingWatcher>("w");
    auto first = Node::create<Node>("Sibling");
    auto second = Node::create<Node>("Sibling");
    parent->addNode(watcher);
    parent->addNode(first);
    // A second match is passed over while the first one stays, so the journal gets no entry for
    // it.
    parent->addNode(second);
    EXPECT_EQ(watcher->target, first.get());
    parent->removeNode(first);
    EXPECT_EQ(watcher->target, second.get());
    parent->removeNode(second);
    EXPECT_EQ(watcher->target, nullptr);
    parent->addNode(first);
    EXPECT_EQ(watcher->target, first.get());
    EXPECT_EQ(watcher->journal,
              (Journal{"true:Sibling", "false:Sibling", "true:Sibling", "false:Sibling", "true:Sibling"}));
}

TEST(LocalReference, ClearsWhenTheReferencingNodeLeavesItsParent) {
    auto a = Node::create<ContainerNode>("a");
    auto b = Node::create<ContainerNode>("b");
    auto inA = Node::create<Node>("Sibling");
    auto inB = Node::create<Node>("Sibling");
    a->addNode(inA);
    b->addNode(inB);
    auto watcher = Node::create<SiblingWatcher>("w");
    a->addNode(watcher);
    EXPECT_EQ(watcher->target, inA.get());
    // Adding the watcher to `b` takes it out of `a`, which writes a loss and then a gain. The
    // siblings share a name, so the pointer checks are what tell `inA` from `inB`.
    b->addNode(watcher);
    EXPECT_EQ(watcher->target, inB.get());
    b->removeNode(watcher);
    EXPECT_EQ(watcher->target, nullptr);
    EXPECT_EQ(watcher->journal, (Journal{"true:Sibling", "false:Sibling", "true:Sibling", "false:Sibling"}));
    // Removing the old target now concerns it no more.
    a->removeNode(inA);
    EXPECT_EQ(watcher->journal.size(), 4u);
}

// Removing A leaves `b` inside A, so the target never leaves its own parent. Within a scene it
// does leave the scene, and that clears the reference; without one the old target stays set.
TEST(LocalReference, IntermediateNodeRemovalClearsOnlyInAScene) {
    for (bool inScene : {false, true}) {
        auto scene = Node::create<SceneNode>();
        auto parent = Node::create<ContainerNode>("parent");
        auto a = Node::create<ContainerNode>("A");
        auto b = Node::create<Node>("B");
        auto watcher = Node::create<PathWatcher>("w");
        a->addNode(b);
        parent->addNode(a);
        parent->addNode(watcher);
        if (inScene) {
            scene->addNode(parent);
        }
        ASSERT_EQ(watcher->target, b.get());
        parent->removeNode(a);
        EXPECT_EQ(watcher->target, inScene ? nullptr : b.get()) << "inScene=" << inScene;
    }
}

// Unlike in the test before, the watcher leaves together with A and B. Their positions relative to
// each other are unchanged, so the target stays and the journal keeps its one entry.
TEST(LocalReference, TargetLeavingTheSceneWithTheParentHoldsOn) {
    auto scene = Node::create<SceneNode>();
    auto parent = Node::create<ContainerNode>("parent");
    auto a = Node::create<ContainerNode>("A");
    auto b = Node::create<Node>("B");
    auto watcher = Node::create<PathWatcher>("w");
    a->addNode(b);
    parent->addNode(a);
    parent->addNode(watcher);
    scene->addNode(parent);
    scene->removeNode(parent);
    EXPECT_EQ(watcher->target, b.get());
    EXPECT_EQ(watcher->journal, (Journal{"true:B"}));
}

// Three siblings are named A, and only the last one holds a B. The two dead ends are added first
// so that the search has to get past them.
TEST(LocalReference, PathSearchBacktracks) {
    auto parent = Node::create<ContainerNode>("parent");
    auto leafA = Node::create<Node>("A");         // a node without children leads nowhere
    auto emptyA = Node::create<ContainerNode>("A");
    auto fullA = Node::create<ContainerNode>("A");
    auto b = Node::create<Node>("B");
    fullA->addNode(b);
    parent->addNode(leafA);
    parent->addNode(emptyA);
    parent->addNode(fullA);
    auto watcher = Node::create<PathWatcher>("w");
    parent->addNode(watcher);
    EXPECT_EQ(watcher->target, b.get());
}

TEST(LocalReference, ClassSegmentFindsASiblingOfThatClass) {
    auto root = Node::create<ContainerNode>("GameRoot");
    auto watcher = Node::create<ArbiterWatcher>("recorder");
    root->addNode(watcher);
    // A plain node with a similar name must not match, since the path names a class.
    root->addNode(Node::create<Node>("Arbiter"));
    EXPECT_EQ(watcher->target, nullptr);
    auto arbiter = Node::create<ArbiterLikeNode>("AnyName");
    // The name has nothing to do with the path, so only the class can make this node match.
    root->addNode(arbiter);
    EXPECT_EQ(watcher->target, arbiter.get());
}

// A reference that shared ownership of its target would keep nodes alive after the block, and the
// weak pointer would not expire.
TEST(LocalReference, ReferencesIntoATreeLeaveNoCycle) {
    // Every reference here points at a sibling, a child or the node itself;
    // dropping the last owner frees the whole tree (LeakSanitizer checks it).
    std::weak_ptr<Node> gone;
    {
        auto root = Node::create<RecorderRoot>("GameRoot");
        auto recorder = Node::create<Node>("RequestRecorder");
        auto watcher = Node::create<SiblingWatcher>("w");
        root->addNode(recorder);
        root->addNode(watcher);
        root->addNode(Node::create<Node>("Sibling"));
        gone = root;
        auto parent = Node::create<ContainerNode>("p");
        // Added last on purpose: the root's own path starts at its parent, so its reference to the
        // recorder can only resolve once it has one.
        parent->addNode(root);
    }
    EXPECT_TRUE(gone.expired());
}
