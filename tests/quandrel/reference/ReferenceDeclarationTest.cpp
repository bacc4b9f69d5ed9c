// The references of a class's nodes share the class's declarations (made once
// per class on a thread) and the last search of each path under a root: a
// state pushed after the tree under the path changed sees the change, as a
// search of its own would, and every thread keeps declarations of its own.
#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/reference/Reference.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassDecl.h"
#include "runtime/Trace.h"

using quandrel::QuandrelInternal;
using quandrel::arbiter::state::StateContainerNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using tavimore::test::errorOf;

namespace {

// A state with the game's three global references, as the rules' states have.
class DeclaredState : public StateNode {
    ORVIK_CLASS(DeclaredState)
public:
    DeclaredState() : StateNode("Declared") {}
    Node* model = nullptr;
    Node* rules = nullptr;
    std::weak_ptr<Node> root;
};
ORVIK_DEFINE_CLASS(DeclaredState, "quandrel.tests.reference::DeclaredState", StateNode,
                   .field("model", "GlobalReference", "GameRoot://GameModel", &DeclaredState::model)
                       .field("rules", "GlobalReference", "GameRoot://GameRules", &DeclaredState::rules)
                       .field("root", "GlobalReference", "GameRoot://", &DeclaredState::root))

// A second class declaring one of the same arguments.
class OtherState : public StateNode {
    ORVIK_CLASS(OtherState)
public:
    OtherState() : StateNode("Other") {}
    Node* model = nullptr;
};
ORVIK_DEFINE_CLASS(OtherState, "quandrel.tests.reference::OtherState", StateNode,
                   .field("model", "GlobalReference", "GameRoot://GameModel", &OtherState::model))

class UnknownClassState : public StateNode {
    ORVIK_CLASS(UnknownClassState)
public:
    UnknownClassState() : StateNode("Unknown") {}
    Node* model = nullptr;
    Node* other = nullptr;
};
ORVIK_DEFINE_CLASS(UnknownClassState, "quandrel.tests.reference::UnknownClassState", StateNode,
                   .field("model", "GlobalReference", "GameRoot://GameModel", &UnknownClassState::model)
                       .field("other", "LocalReference", "@NoSuchStateClass", &UnknownClassState::other))

// Leaves its parent from its handler the first time its target is set, so
// that the reference starts listening on the target after it cleared it.
class LeavingWatcher : public Node {
    ORVIK_CLASS(LeavingWatcher)
public:
    explicit LeavingWatcher(std::string name = "LeavingWatcher") : Node(std::move(name)) {}
    Node* target = nullptr;
    std::vector<std::string> journal;
    bool leave = true;
    void onChanged(bool allSet) {
        journal.push_back(allSet ? "true" : "false");
        if (allSet && leave) {
            leave = false;
            removeFromParent();
        }
    }
};
ORVIK_DEFINE_CLASS(LeavingWatcher, "quandrel.tests.reference::LeavingWatcher", Node,
                   .field("target", "GlobalReference", "GameRoot://GameModel", &LeavingWatcher::target)
                       .method("onChanged", "OnReferenceChanged", "target", &LeavingWatcher::onChanged))

struct Stage {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    std::shared_ptr<ContainerNode> model = Node::create<ContainerNode>("GameModel");
    std::shared_ptr<ContainerNode> rules = Node::create<ContainerNode>("GameRules");
    std::shared_ptr<StateContainerNode> stack = Node::create<StateContainerNode>();

    Stage() {
        root->addNode(rules);
        root->addNode(model);
        root->addNode(stack);
        scene->addNode(root);
    }

    // The model target of a state made, pushed and popped now.
    Node* pushed() {
        auto state = Node::create<DeclaredState>();
        stack->pushState(state);
        Node* target = state->model;
        stack->popState();
        EXPECT_EQ(state->model, nullptr);
        return target;
    }
};

}  // namespace

TEST(ReferenceDeclaration, NodesOfAClassShareTheirDeclarationsAndKeepTheirOwnTargets) {
    Stage s;
    auto first = Node::create<DeclaredState>();
    auto second = Node::create<DeclaredState>();
    const auto& a = QuandrelInternal::references(*first);
    const auto& b = QuandrelInternal::references(*second);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(&a[i]->propertyName(), &b[i]->propertyName());
        EXPECT_EQ(&a[i]->path(), &b[i]->path());
    }
    EXPECT_EQ(a[0]->path(), "GameModel");
    EXPECT_EQ(a[2]->path(), "");
    s.stack->pushState(first);
    EXPECT_EQ(first->model, s.model.get());
    EXPECT_EQ(second->model, nullptr);
    s.stack->pushState(second);
    s.stack->popState();
    EXPECT_EQ(first->model, s.model.get());
    EXPECT_EQ(first->rules, s.rules.get());
    EXPECT_EQ(first->root.lock(), s.root);
    EXPECT_EQ(second->model, nullptr);
}

// Each change of the tree under the path, then what a newly pushed state sees.
TEST(ReferenceDeclaration, ANewlyPushedStateSeesEveryChangeUnderTheCachedPath) {
    Stage s;
    auto replacement = Node::create<ContainerNode>("GameModel");
    auto renamed = Node::create<ContainerNode>("GameModel2");
    struct Step {
        const char* change;
        std::function<void()> apply;
        Node* seen;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, s.model.get()},
        {"a second match after it", [&] { s.root->addNode(replacement); }, s.model.get()},
        {"the first removed", [&] { s.root->removeNode(s.model); }, replacement.get()},
        {"the first back before it", [&] { s.root->addNodeAt(s.model, 0); }, s.model.get()},
        {"both gone, another name in their place",
         [&] {
             s.root->removeNode(s.model);
             s.root->removeNode(replacement);
             s.root->addNodeAt(renamed, 0);
         },
         nullptr},
        {"the match below another node", [&] { s.rules->addNode(replacement); }, nullptr},
        {"moved up to the root", [&] { s.root->addNode(replacement); }, replacement.get()},
        {"swapped behind a new first match",
         [&] {
             s.root->addNode(s.model);
             s.root->swapNodes(s.model.get(), replacement.get());
         },
         s.model.get()},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(s.pushed(), step.seen) << step.change;
        // A state of another class with the same argument sees the same.
        auto other = Node::create<OtherState>();
        s.stack->pushState(other);
        EXPECT_EQ(other->model, step.seen) << step.change;
        s.stack->popState();
    }
}

TEST(ReferenceDeclaration, AStateUnderAnotherRootSearchesThatRoot) {
    Stage s;
    Stage t;
    EXPECT_EQ(s.pushed(), s.model.get());
    EXPECT_EQ(t.pushed(), t.model.get());
    EXPECT_EQ(s.pushed(), s.model.get());
}

TEST(ReferenceDeclaration, AnUnknownClassFailsEveryCreationOfTheClass) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(errorOf([] { Node::create<UnknownClassState>(); }),
                  "ReferenceError: Error #1065: Variable NoSuchStateClass is not defined.");
    }
}

// The worker thread's scene makes the same classes as the main thread's at
// the same time: each thread's nodes resolve in their own tree.
TEST(ReferenceDeclaration, ThreadsMakingTheSameClassesAtOnceEachResolveInTheirOwnScene) {
    auto run = [](int pushes, int& resolved) {
        Stage s;
        for (int i = 0; i < pushes; ++i) {
            if (s.pushed() == s.model.get()) {
                ++resolved;
            }
        }
    };
    constexpr int kPushes = 200;
    std::vector<int> resolved(4, 0);
    std::vector<std::thread> threads;
    for (int& count : resolved) {
        threads.emplace_back(run, kPushes, std::ref(count));
    }
    int here = 0;
    run(kPushes, here);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(here, kPushes);
    EXPECT_EQ(resolved, std::vector<int>(4, kPushes));
}

// The listener that outlives the clear made from the handler is the one the
// reference holds when it sets the target again: the target's departure
// reaches it once.
TEST(ReferenceDeclaration, AListenerLeftByAClearFromTheHandlerIsNotDoubled) {
    Stage s;
    auto watcher = Node::create<LeavingWatcher>();
    s.root->addNode(watcher);
    EXPECT_EQ(watcher->parentNode(), nullptr);
    EXPECT_EQ(watcher->target, nullptr);
    s.root->addNode(watcher);
    EXPECT_EQ(watcher->target, s.model.get());
    std::vector<std::string> lines;
    auto previous = runtime::Trace::setSink([&](std::string_view l) { lines.emplace_back(l); });
    s.root->removeNode(s.model);
    runtime::Trace::setSink(previous);
    EXPECT_EQ(watcher->target, nullptr);
    EXPECT_EQ(watcher->journal, (std::vector<std::string>{"true", "false", "true", "false"}));
    EXPECT_TRUE(lines.empty());
}
