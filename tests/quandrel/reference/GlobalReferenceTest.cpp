#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/reference/GlobalReference.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/UninitializedError.h"
#include "quandrel/support/Probe.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::reference::GlobalReference;
using Journal = std::vector<std::string>;

namespace {

// Each line makes a node class from a base, a reference kind and a path. The base matters: a
// ContainerProbe can have children and so can be its own root, while a plain Probe cannot. The two
// Unknown watchers name classes that do not exist and serve only to make creation fail.
QUANDREL_NODE_PROBE(GameModelWatcher, Probe, "GlobalReference", "GameRoot://GameModel")
QUANDREL_NODE_PROBE(RootWatcher, Probe, "GlobalReference", "GameRoot://")
QUANDREL_NODE_PROBE(RootContainerWatcher, ContainerProbe, "GlobalReference", "GameRoot://")
QUANDREL_NODE_PROBE(ScenePathWatcher, Probe, "GlobalReference", "GameRoot/GameModel")
QUANDREL_NODE_PROBE(LoopWatcher, Probe, "GlobalReference", "GameLoop")
QUANDREL_NODE_PROBE(ClassRootWatcher, Probe, "GlobalReference",
                    "@quandrel.tests.reference::GameRootNode://@GameModelNode")
QUANDREL_NODE_PROBE(ControllerWatcher, Probe, "GlobalReference", "GameRoot://Controllers/BoardController")
QUANDREL_NODE_PROBE(SceneRootWatcher, Probe, "GlobalReference", "SceneNode://")
QUANDREL_NODE_PROBE(BareUnknownWatcher, Probe, "GlobalReference", "GameRoot://@NoSuchClass")
QUANDREL_NODE_PROBE(QualifiedUnknownWatcher, Probe, "GlobalReference", "@no.such::Thing://x")

class GameRootNode : public ContainerNode {
    ORVIK_CLASS(GameRootNode)
public:
    GameRootNode() : ContainerNode("GameRoot") {}
};
ORVIK_DEFINE_CLASS(GameRootNode, "quandrel.tests.reference::GameRootNode", ContainerNode)

class GameModelNode : public ContainerNode {
    ORVIK_CLASS(GameModelNode)
public:
    // The default is the name that the paths look for. Passing another name leaves the class as
    // the only thing a search can match.
    explicit GameModelNode(std::string name = "GameModel") : ContainerNode(std::move(name)) {}
};
ORVIK_DEFINE_CLASS(GameModelNode, "quandrel.tests.reference::GameModelNode", ContainerNode)

using tavimore::test::errorOf;

// Only `updaters` is linked here. A test has to add `root` to `scene` itself, before or after it
// places its watcher.
struct GameTree {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    std::shared_ptr<ContainerNode> updaters = Node::create<ContainerNode>("Updaters");
    GameTree() { root->addNode(updaters); }
};

}  // namespace

// The watcher sits in Updaters and the model beside Updaters, so the search has to climb to
// GameRoot and then go down another branch.
TEST(GlobalReference, ResolvesUnderTheNearestRootInAScene) {
    GameTree t;
    auto watcher = Node::create<GameModelWatcher>("w");
    auto model = Node::create<GameModelNode>();
    t.root->addNode(model);
    t.updaters->addNode(watcher);
    EXPECT_EQ(watcher->target, nullptr);  // not in a scene yet
    // Both nodes are already in place below the root; joining the scene is what resolves the
    // reference, and it is reported once.
    t.scene->addNode(t.root);
    EXPECT_EQ(watcher->target, model.get());
    EXPECT_EQ(watcher->journal, (Journal{"true:GameModel"}));
}

TEST(GlobalReference, ResolvesWhenTheTargetArrivesLater) {
    GameTree t;
    auto watcher = Node::create<GameModelWatcher>("w");
    t.updaters->addNode(watcher);
    t.scene->addNode(t.root);
    EXPECT_EQ(watcher->target, nullptr);
    // An addition in the right place but with the wrong name leaves the reference waiting and
    // writes nothing to the journal.
    t.root->addNode(Node::create<Node>("GameRules"));
    EXPECT_EQ(watcher->target, nullptr);
    auto model = Node::create<GameModelNode>();
    t.root->addNode(model);
    EXPECT_EQ(watcher->target, model.get());
    EXPECT_EQ(watcher->journal, (Journal{"true:GameModel"}));
}

// The chain is scene, GameRoot, Updaters, GameRoot, watcher, with a GameModel under each GameRoot.
// Climbing from the watcher meets the inner root first, so the outer model is not used.
TEST(GlobalReference, NearestRootWins) {
    GameTree t;
    auto inner = Node::create<ContainerNode>("GameRoot");
    auto innerModel = Node::create<GameModelNode>();
    inner->addNode(innerModel);
    t.root->addNode(Node::create<GameModelNode>());
    t.updaters->addNode(inner);
    auto watcher = Node::create<GameModelWatcher>("w");
    inner->addNode(watcher);
    t.scene->addNode(t.root);
    EXPECT_EQ(watcher->target, innerModel.get());
}

// Both watchers bear the name of the root they look for, so the test shows where the climb begins:
// at the parent for a node without children, at the node itself for a container.
TEST(GlobalReference, EmptyPathAfterTheRootIsTheRootItself) {
    GameTree t;
    t.scene->addNode(t.root);
    // A plain node named GameRoot starts its search at its parent.
    auto plain = Node::create<RootWatcher>("GameRoot");
    t.updaters->addNode(plain);
    EXPECT_EQ(plain->target, t.root.get());
    // A container of that name is its own root.
    auto self = Node::create<RootContainerWatcher>("GameRoot");
    t.updaters->addNode(self);
    EXPECT_EQ(self->target, self.get());
}

TEST(GlobalReference, PathWithoutRootIsSearchedFromTheScene) {
    GameTree t;
    auto model = Node::create<GameModelNode>();
    t.root->addNode(model);
    auto deep = Node::create<ScenePathWatcher>("deep");
    auto other = Node::create<ContainerNode>("GameRoot");  // an ancestor of that name is not used
    auto otherModel = Node::create<GameModelNode>();
    other->addNode(otherModel);
    other->addNode(deep);
    auto holder = Node::create<ContainerNode>("holder");
    holder->addNode(other);
    t.scene->addNode(holder);
    // The ancestor named GameRoot lies in `holder`, not directly in the scene, and so does not fit
    // the first path segment. Adding t.root as a child of the scene then completes the path.
    EXPECT_EQ(deep->target, nullptr);
    t.scene->addNode(t.root);
    EXPECT_EQ(deep->target, model.get());

    auto loopWatcher = Node::create<LoopWatcher>("lw");
    t.updaters->addNode(loopWatcher);
    auto loop = Node::create<Node>("GameLoop");
    t.scene->addNode(loop);
    EXPECT_EQ(loopWatcher->target, loop.get());
}

// Root and target are both found by class. The model is called "AnyName" so that a match by name
// is impossible, and its segment "@GameModelNode" leaves out the package that the class is
// registered under.
TEST(GlobalReference, ClassSegmentsForRootAndPath) {
    auto scene = Node::create<SceneNode>();
    auto root = Node::create<GameRootNode>();
    auto model = Node::create<GameModelNode>("AnyName");
    auto watcher = Node::create<ClassRootWatcher>("w");
    root->addNode(watcher);
    root->addNode(model);
    scene->addNode(root);
    EXPECT_EQ(watcher->target, model.get());
}

TEST(GlobalReference, DeepPathFollowsTheNamedContainers) {
    GameTree t;
    auto watcher = Node::create<ControllerWatcher>("w");
    t.updaters->addNode(watcher);
    t.scene->addNode(t.root);
    auto controllers = Node::create<ContainerNode>("Controllers");
    t.root->addNode(controllers);
    EXPECT_EQ(watcher->target, nullptr);
    auto board = Node::create<Node>("BoardController");
    // The last node is added to a container below the root, not to the root itself, so the waiting
    // reference must notice additions deeper down.
    controllers->addNode(board);
    EXPECT_EQ(watcher->target, board.get());
}

TEST(GlobalReference, WaitingPathIsCompletedByAWholeBranchAndNotByNodesOffIt) {
    GameTree t;
    auto watcher = Node::create<ControllerWatcher>("w");
    t.updaters->addNode(watcher);
    t.scene->addNode(t.root);
    // Off the path: too deep, or beside it.
    auto other = Node::create<ContainerNode>("Other");
    auto deepControllers = Node::create<ContainerNode>("Controllers");
    deepControllers->addNode(Node::create<Node>("BoardController"));
    other->addNode(deepControllers);
    t.root->addNode(other);
    t.updaters->addNode(Node::create<Node>("BoardController"));
    t.scene->addNode(Node::create<Node>("Controllers"));
    // This decoy has the right depth and the right last name, but its container is not called
    // Controllers.
    auto widgets = Node::create<ContainerNode>("Widgets");
    t.root->addNode(widgets);
    widgets->addNode(Node::create<Node>("BoardController"));
    EXPECT_EQ(watcher->target, nullptr);
    // A branch that holds the whole path arrives at once.
    auto controllers = Node::create<ContainerNode>("Controllers");
    auto board = Node::create<Node>("BoardController");
    // The child goes in before the container is attached, so one single addition to the root
    // brings both segments of the path.
    controllers->addNode(board);
    t.root->addNode(controllers);
    EXPECT_EQ(watcher->target, board.get());
}

// References that enter later search again whenever the root's children
// changed: order, removal, a child moved away and back.
TEST(GlobalReference, LaterSearchesSeeEveryChangeOfTheRootsChildren) {
    GameTree t;
    auto first = Node::create<GameModelNode>();
    auto second = Node::create<GameModelNode>();
    t.root->addNode(first);
    t.root->addNode(second);
    t.scene->addNode(t.root);
    // Lets a fresh watcher enter, so that each call makes a new search. The target is read before
    // the watcher is removed, since leaving the scene clears it.
    auto enter = [&t] {
        auto watcher = Node::create<GameModelWatcher>("w");
        t.updaters->addNode(watcher);
        Node* target = watcher->target;
        t.updaters->removeNode(watcher.get());
        return target;
    };
    EXPECT_EQ(enter(), first.get());
    // Nothing has changed since the last call, so a repeated search must give the same answer.
    EXPECT_EQ(enter(), first.get());
    // The root's children are Updaters, first, second. After the swap they are Updaters, second,
    // first, and the search takes the earlier match, `second`.
    t.root->swapNodes(first.get(), second.get());
    EXPECT_EQ(enter(), second.get());
    // With three children the index is 2, which puts `second` last again, so `first` is found.
    t.root->setNodeIndex(second.get(), t.root->nodeCount() - 1);
    EXPECT_EQ(enter(), first.get());
    t.root->removeNode(first.get());
    EXPECT_EQ(enter(), second.get());
    // Adding a node that already has a parent moves it. Inside Updaters it is no longer a direct
    // child of the root, so the path finds nothing.
    t.updaters->addNode(second);
    EXPECT_EQ(enter(), nullptr);
    t.root->addNode(second);
    EXPECT_EQ(enter(), second.get());
}

TEST(GlobalReference, FollowsATargetThatIsReplaced) {
    GameTree t;
    auto watcher = Node::create<GameModelWatcher>("w");
    auto first = Node::create<GameModelNode>();
    auto second = Node::create<GameModelNode>();
    auto spare = Node::create<ContainerNode>("spare");
    t.root->addNode(first);
    t.root->addNode(spare);
    t.updaters->addNode(watcher);
    t.scene->addNode(t.root);
    t.root->addNode(second);  // a second match changes nothing while the first stays
    EXPECT_EQ(watcher->target, first.get());
    // The waiting second match takes over within the same call, written as "false:GameModel"
    // followed by "true:GameModel".
    t.root->removeNode(first);
    EXPECT_EQ(watcher->target, second.get());
    t.root->removeNode(second);
    EXPECT_EQ(watcher->target, nullptr);
    EXPECT_EQ(watcher->journal, (Journal{"true:GameModel", "false:GameModel", "true:GameModel", "false:GameModel"}));
    t.root->addNode(first);
    EXPECT_EQ(watcher->target, first.get());
}

TEST(GlobalReference, ClearsWhenTheReferencingNodeLeavesAndMovesWithinTheScene) {
    GameTree t;
    auto watcher = Node::create<GameModelWatcher>("w");
    auto model = Node::create<GameModelNode>();
    auto controllers = Node::create<ContainerNode>("Controllers");
    t.root->addNode(model);
    t.root->addNode(controllers);
    t.updaters->addNode(watcher);
    t.scene->addNode(t.root);
    // The target is the same model before and after. The journal still shows a loss and a gain, so
    // handlers must expect both on a plain move.
    controllers->addNode(watcher);  // a move clears and sets again
    EXPECT_EQ(watcher->target, model.get());
    EXPECT_EQ(watcher->journal, (Journal{"true:GameModel", "false:GameModel", "true:GameModel"}));
    // Watcher and model leave together and keep their places in the tree, yet the reference
    // clears: it holds only within a scene.
    t.scene->removeNode(t.root);
    EXPECT_EQ(watcher->target, nullptr);
    EXPECT_EQ(watcher->journal.back(), "false:GameModel");
    t.scene->addNode(t.root);
    EXPECT_EQ(watcher->target, model.get());
}

// Here one removal takes away the referencing node and its target at once. The text of the warning
// shows that the target's departure is handled when the reference has already been cleared.
TEST(GlobalReference, OwnDepartureWhenTheTargetIsTheNodeItselfWritesTheWarning) {
    GameTree t;
    t.scene->addNode(t.root);
    auto self = Node::create<RootContainerWatcher>("GameRoot");
    t.updaters->addNode(self);
    ASSERT_EQ(self->target, self.get());
    std::vector<std::string> lines;
    // The sink is replaced for the removal alone and put back before the checks, because it writes
    // to the local `lines` by reference. It stores a copy of each line, not the view it is handed.
    auto previous = runtime::Trace::setSink([&](std::string_view l) { lines.emplace_back(l); });
    t.updaters->removeNode(self);
    runtime::Trace::setSink(previous);
    EXPECT_EQ(self->target, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"WARNING: onReferencedRemovedFromScene() called while _referenced == null"}));
}

// The root is the scene and the rest of the path is empty, so the target would be the scene
// itself, which has no parent. The error comes out of addNode().
TEST(GlobalReference, RootThatIsTheSceneCannotBeATarget) {
    auto scene = Node::create<SceneNode>();
    auto watcher = Node::create<SceneRootWatcher>("w");
    EXPECT_EQ(errorOf([&] { scene->addNode(watcher); }),
              "UninitializedError: referenced object is not added to parent");
}

TEST(GlobalReference, SearchMustStartFromTheScene) {
    GameTree t;
    auto watcher = Node::create<GameModelWatcher>("w");
    // The cast is unchecked and relies on GameModelWatcher declaring a single reference of the
    // kind "GlobalReference".
    auto& reference = static_cast<GlobalReference&>(*QuandrelInternal::references(*watcher).at(0));
    EXPECT_EQ(reference.path(), "GameModel");
    // Even the node that the path names as its root is refused; the caller must pass the scene,
    // and the reference finds the root on its own.
    EXPECT_EQ(errorOf([&] { reference.findReferencedNode(*t.root); }),
              "ArgumentError: SceneNode has to be passed as 'container' to findReferencedNode() for GlobalReferences");
}

TEST(GlobalReference, UnknownClassFailsTheCreation) {
    EXPECT_EQ(errorOf([] { Node::create<BareUnknownWatcher>(); }),
              "ReferenceError: Error #1065: Variable NoSuchClass is not defined.");
    // The "::" inside the class name must not be taken for the "://" that ends the root part, so
    // the message carries the whole qualified name.
    EXPECT_EQ(errorOf([] { Node::create<QualifiedUnknownWatcher>(); }),
              "ReferenceError: Error #1065: Variable no.such::Thing is not defined.");
}
