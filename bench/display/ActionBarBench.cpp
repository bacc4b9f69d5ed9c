#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/ActionBarScene.h"

namespace {

// The action bar of a turn (six actions and the end-turn slider) on the
// in-memory platform, whose renderer counts draws and draws nothing: the
// figures are the CPU work of the bar alone.
struct Bar {
    displaytest::ActionBarScene scene{displaytest::uiArtAssets()};
    Bar() {
        scene.fillWithActions();
        scene.engine->addFrameListener([this](double dt) { scene.clock.advanceTime(dt); });
        scene.platform->advanceFrames(3, 1.0 / 60);
    }
};

// A steady frame with the bar at rest.
void BM_ActionBarFrame(benchmark::State& state) {
    Bar b;
    for (auto _ : state) {
        b.scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = b.scene.engine->lastDrawCalls();
}
BENCHMARK(BM_ActionBarFrame)->Unit(benchmark::kMicrosecond);

// One step of a drag of the knob: the report, the bar's batch again (the
// knob alone), the track and the frame.
void BM_ActionBarDragStep(benchmark::State& state) {
    Bar b;
    b.scene.down(-80, 10);
    double x = -80;
    for (auto _ : state) {
        x = x < 300 ? x + 1 : -80;
        b.scene.move(x, 10);
    }
    state.counters["drawCalls"] = b.scene.engine->lastDrawCalls();
}
BENCHMARK(BM_ActionBarDragStep)->Unit(benchmark::kMicrosecond);

// The controller's refill after a change of the player's options: the
// slider cleared, every item disposed, six new items and a new slider made
// with the factories, laid out, batched and drawn.
void BM_ActionBarRefill(benchmark::State& state) {
    Bar b;
    for (auto _ : state) {
        b.scene.bar->setSliderDisplay(nullptr);
        b.scene.bar->removeAllDisplays(true);
        b.scene.fillWithActions();
        b.scene.platform->advanceFrame(1.0 / 60);
    }
}
BENCHMARK(BM_ActionBarRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
