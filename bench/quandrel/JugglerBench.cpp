/*
 * Times one scene step while 1,000 tweens run, and reports the allocations per frame. The scene
 * holds a game loop and a juggler, and the juggler's step action, hung under the loop, is what
 * lets the loop drive the tweens. All tweens write to one shared Mover, looking its properties up
 * by name. One step is made before the allocation counter is sampled, so what the first frame sets
 * up is not counted.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/AllocationCounter.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/game/GameLoopNode.h"
#include "quandrel/transition/TweenTransitions.h"
#include "quandrel/tween/ITweenable.h"
#include "quandrel/tween/JugglerNode.h"
#include "quandrel/tween/JugglerStepActionNode.h"
#include "quandrel/tween/TweenNode.h"
#include "runtime/Object.h"

using quandrel::QuandrelInternal;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::game::GameLoopNode;
using quandrel::transition::TweenTransitions;
using quandrel::tween::JugglerNode;
using quandrel::tween::TweenNode;

namespace {

// A target with two numeric properties.
struct Mover : runtime::Object, quandrel::tween::ITweenable {
    double x = 0;
    double alpha = 1;
    std::optional<double> tweenProperty(std::string_view name) const override {
        if (name == "x") {
            return x;
        }
        if (name == "alpha") {
            return alpha;
        }
        return std::nullopt;
    }
    // Every name other than "x" lands in alpha, so callers must keep to the two names that
    // tweenProperty knows.
    void setTweenProperty(std::string_view name, double value) override {
        (name == "x" ? x : alpha) = value;
    }
};

// One frame of the scene: the game loop steps the juggler, which advances
// 1,000 running tweens (endless, half of them yo-yos, on an eased curve),
// each writing two properties.
void BM_GameLoopFrameWithThousandTweens(benchmark::State& state) {
    auto scene = Node::create<SceneNode>();
    scene->start();
    auto loop = Node::create<GameLoopNode>();
    auto juggler = Node::create<JugglerNode>();
    scene->addNode(loop);
    scene->addNode(juggler);
    loop->addNode(juggler->stepAction());
    auto mover = std::make_shared<Mover>();
    for (int i = 0; i < 1000; ++i) {
        // The second argument cycles through ten values from 0.5 to 2.75: i = 17 gives 0.5 + 7 *
        // 0.25 = 2.25. The tweens thus do not all turn round in the same frame.
        auto t = Node::create<TweenNode>(mover, 0.5 + (i % 10) * 0.25, TweenTransitions::EASE_IN_OUT());
        t->animateTo("x", 100);
        t->animateFromTo("alpha", 1, 0);
        t->setRepeatCount(0);
        t->setRepeatReversed(i % 2 == 0);
        juggler->addNode(t);
    }
    QuandrelInternal::step(*scene, 1.0 / 60);
    const long before = tavimore::test::allocationCount();
    for (auto _ : state) {
        QuandrelInternal::step(*scene, 1.0 / 60);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(tavimore::test::allocationCount() - before), benchmark::Counter::kAvgIterations);
    // Read after the run, so the figure shows how many tweens the juggler still held at the end.
    state.counters["tweens"] = static_cast<double>(juggler->nodeCount());
    benchmark::DoNotOptimize(mover->x);
}
BENCHMARK(BM_GameLoopFrameWithThousandTweens);

}  // namespace
