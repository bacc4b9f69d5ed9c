#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "support/AllocationCounter.h"

// The turn engine's stack as a simulated battle drives it: states with the
// game's three global references (two fields and a property) pushed on and
// popped off a stack under a game root in a scene, either made anew for each
// push (as the rules do) or pushed again.
namespace bench::states {

using quandrel::arbiter::state::StateContainerNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;

class WiredState : public StateNode {
    ORVIK_CLASS(WiredState)
public:
    WiredState() : StateNode("Wired") {}
    std::weak_ptr<Node> gameModel;
    std::weak_ptr<Node> gameRules;
    std::weak_ptr<runtime::Object> gameRoot;

private:
    void setRootValue(const runtime::Value& value) {
        gameRoot = value.isObject() ? value.object() : nullptr;
    }
    runtime::Value rootValue() const { return runtime::Value(gameRoot.lock()); }
};
ORVIK_DEFINE_CLASS(WiredState, "bench.states::WiredState", StateNode,
                   .field("gameModel", "GlobalReference", "GameRoot://GameModel", &WiredState::gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &WiredState::gameRules)
                       .property("gameRoot", "GlobalReference", "GameRoot://", &WiredState::setRootValue,
                                 &WiredState::rootValue))

struct Stage {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    std::shared_ptr<StateContainerNode> stack = Node::create<StateContainerNode>();

    Stage() {
        scene->addNode(root);
        root->addNode(Node::create<ContainerNode>("GameRules"));
        root->addNode(Node::create<ContainerNode>("GameModel"));
        root->addNode(stack);
        root->addNode(Node::create<ContainerNode>("Arbiter"));
    }
};

void report(benchmark::State& state, long allocations, long pushes) {
    state.SetItemsProcessed(pushes);
    state.counters["allocs/push"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(pushes));
}

// Made, pushed, popped and dropped, four deep at most.
void BM_MakePushPopFreshStates(benchmark::State& state) {
    Stage stage;
    long pushes = 0;
    const long before = tavimore::test::allocationCount();
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            stage.stack->pushState(Node::create<WiredState>());
        }
        for (int i = 0; i < 4; ++i) {
            benchmark::DoNotOptimize(stage.stack->popState());
        }
        pushes += 4;
    }
    report(state, tavimore::test::allocationCount() - before, pushes);
}
BENCHMARK(BM_MakePushPopFreshStates);

// The same four states pushed and popped again and again.
void BM_PushPopKeptStates(benchmark::State& state) {
    Stage stage;
    std::vector<std::shared_ptr<WiredState>> kept;
    for (int i = 0; i < 4; ++i) {
        kept.push_back(Node::create<WiredState>());
    }
    long pushes = 0;
    const long before = tavimore::test::allocationCount();
    for (auto _ : state) {
        for (const auto& s : kept) {
            stage.stack->pushState(s);
        }
        for (int i = 0; i < 4; ++i) {
            benchmark::DoNotOptimize(stage.stack->popState());
        }
        pushes += 4;
    }
    report(state, tavimore::test::allocationCount() - before, pushes);
}
BENCHMARK(BM_PushPopKeptStates);

}  // namespace bench::states
