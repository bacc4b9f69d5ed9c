#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>

#include "LateGameScreen.h"
#include "ScreenFrames.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"

namespace {

using benchdisplay::kLaptopHeight;
using benchdisplay::kLaptopWidth;
using benchdisplay::LateGameScreen;

// The late game's screen on the in-memory platform, whose renderer counts
// draws and draws nothing: the figures are the frame's CPU work alone.
std::unique_ptr<LateGameScreen> onMemory() {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(kLaptopWidth, kLaptopHeight);
    platform->recordingRenderer().setRecording(false);
    return std::make_unique<LateGameScreen>(platform, kLaptopWidth, kLaptopHeight);
}

// 0: the board alone (the sky and both hex stacks, the HUD hidden); 1: the whole screen.
void showHud(LateGameScreen& s, int64_t arg) { s.sprite().uiLayer()->setVisible(arg != 0); }

// One steady frame of the late game's board with every layer shown: the
// clocks' step (planet surfaces, pulses, the rotation ring) and the drawing.
void BM_LateGameBoardFrame(benchmark::State& state) {
    auto s = onMemory();
    showHud(*s, state.range(0));
    for (auto _ : state) {
        s->frame();
    }
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
    state.counters["sectors"] = s->gameRoot->model->boardModel()->sectors()->size();
}
BENCHMARK(BM_LateGameBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Zooms in or out once, a frame at a time until the cross-fade has ended;
// `frame` draws one. The most draw calls of a frame while both stacks show.
template <class Frame>
int32_t zoomOnce(LateGameScreen& s, int32_t& frames, Frame&& frame) {
    auto& zoom = *s.board().zoomHandler();
    zoom.switchZoom(true);
    int32_t most = 0;
    while (zoom.zooming()) {
        frame();
        ++frames;
        const double small = s.sprite().smallLayersVisibility();
        if (small > 0 && small < 1) most = std::max(most, s.engine->lastDrawCalls());
    }
    return most;
}

// The zoom's whole cross-fade (0.3 s of frames at 60 Hz, in and out in
// turn): the time is one cross-fade's; "frames" its frames, "frame_us" the
// time of one of them and "fadeDrawCalls" the most a frame makes while
// both stacks show.
void BM_LateGameZoomCrossFade(benchmark::State& state) {
    auto s = onMemory();
    showHud(*s, state.range(0));
    int32_t frames = 0;
    int32_t most = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        most = std::max(most, zoomOnce(*s, frames, [&s] { s->frame(); }));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["frame_us"] = frames ? seconds / frames * 1e6 : 0;
    state.counters["fadeDrawCalls"] = most;
}
BENCHMARK(BM_LateGameZoomCrossFade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shows the first seat's build popup (the fullest), animated, once the
// slot is free again: the one it showed before is taken away at once.
void revealAgain(LateGameScreen& s) {
    auto& popups = s.popups();
    if (popups.currentPopupHandler()) popups.currentPopupHandler()->hidePopup(false);
    popups.showBuildPopup(true, s.home());
}
bool revealing(LateGameScreen& s) {
    const auto& current = s.popups().currentPopupHandler();
    return current && current->headingToShown();
}

// A frame of the whole late-game screen while a popup is revealing (its
// 0.25 s tween under way): the popup's build is left out, only the frames
// in the middle of its animation count. "drawCalls" is the most of them.
void BM_LateGameHudPopupRevealFrame(benchmark::State& state) {
    auto s = onMemory();
    int32_t most = 0;
    for (auto _ : state) {
        if (!revealing(*s)) {
            state.PauseTiming();
            revealAgain(*s);
            state.ResumeTiming();
        }
        s->frame();
        most = std::max(most, s->engine->lastDrawCalls());
    }
    state.counters["drawCalls"] = most;
}
BENCHMARK(BM_LateGameHudPopupRevealFrame)->Unit(benchmark::kMicrosecond);

// The same scenes on Mesa's software GL at 1366 x 768, each an engine pass
// with the GPU's work waited for; "worst_frame_ms" is the longest frame
// against the goal of 16 ms.
std::unique_ptr<LateGameScreen> onSoftwareGL(benchmark::State& state) {
    auto platform = benchdisplay::softwareGL(state);
    if (!platform) return nullptr;
    return std::make_unique<LateGameScreen>(platform, kLaptopWidth, kLaptopHeight);
}

void BM_LateGameBoardFrameOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    showHud(*s, state.range(0));
    benchdisplay::WorstFrame worst;
    for (auto _ : state) {
        worst.time([&s] { s->frame(); });
    }
    worst.report(state);
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
}
BENCHMARK(BM_LateGameBoardFrameOnSoftwareGL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LateGameZoomCrossFadeOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    showHud(*s, state.range(0));
    benchdisplay::WorstFrame worst;
    int32_t frames = 0;
    int32_t most = 0;
    for (auto _ : state) {
        most = std::max(most, zoomOnce(*s, frames, [&s, &worst] { worst.time([&s] { s->frame(); }); }));
    }
    worst.report(state);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["fadeDrawCalls"] = most;
}
BENCHMARK(BM_LateGameZoomCrossFadeOnSoftwareGL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every frame of the reveal counts here, the first one (which builds the
// popup) too: "worst_frame_ms" is the longest; "revealFrame_ms" the
// longest of the frames after the first, "cpu_all_threads_ms" theirs.
void BM_LateGameHudPopupRevealOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    benchdisplay::WorstFrame worst;
    benchdisplay::WorstFrame later;
    for (auto _ : state) {
        if (!revealing(*s)) {
            worst.time([&s] {
                revealAgain(*s);
                s->frame();
            });
            continue;
        }
        later.time([&s] { s->frame(); });
    }
    later.report(state);
    state.counters["worst_frame_ms"] = std::max(worst.ms, later.ms);
    state.counters["revealFrame_ms"] = later.ms;
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
}
BENCHMARK(BM_LateGameHudPopupRevealOnSoftwareGL)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two heaviest frames held still, so that every timed frame is the
// same whatever the machine's load (the animations above run on the wall
// clock, and a slow machine times fewer of their frames): the zoom's
// cross-fade at its middle (both stacks at half alpha) and the build
// popup nine tenths revealed, each over the whole screen.
void BM_LateGameHeldCrossFadeOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    showHud(*s, state.range(0));
    s->sprite().setSmallLayersVisibility(0.5);
    s->frame();
    benchdisplay::WorstFrame worst;
    for (auto _ : state) {
        worst.time([&s] { s->frame(); });
    }
    worst.report(state);
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
}
BENCHMARK(BM_LateGameHeldCrossFadeOnSoftwareGL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LateGameHeldPopupRevealOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    revealAgain(*s);
    while (revealing(*s)) s->frame();
    auto& hud = *s->sprite().uiLayer();
    hud.setPopupVisibility(0.9);
    s->frame();
    benchdisplay::WorstFrame worst;
    for (auto _ : state) {
        worst.time([&s] { s->frame(); });
    }
    worst.report(state);
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
}
BENCHMARK(BM_LateGameHeldPopupRevealOnSoftwareGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// Frames whose sky moves, as a pan or the zoom's cross-fade moves it (so it
// is never drawn from its picture), on software GL: the view scrolls a
// little every frame. 0: the sky alone (the board stacks and the HUD
// hidden); 1: the whole screen held at the cross-fade's middle, the
// heaviest frame of a zoom, which the wall-clock animation above times only
// a few of.
void BM_LateGameMovingSkyOnSoftwareGL(benchmark::State& state) {
    auto s = onSoftwareGL(state);
    if (!s) return;
    auto& sprite = s->sprite();
    if (state.range(0) == 0) {
        sprite.uiLayer()->setVisible(false);
        sprite.normalStack()->setVisible(false);
        sprite.smallStack()->setVisible(false);
    } else {
        sprite.setSmallLayersVisibility(0.5);
    }
    const double from = sprite.horizontalScrollPosition();
    int32_t step = 0;
    s->frame();
    benchdisplay::WorstFrame worst;
    for (auto _ : state) {
        step = (step + 1) % 40;
        sprite.setHorizontalScrollPosition(from + step * 3);
        worst.time([&s] { s->frame(); });
    }
    worst.report(state);
    state.counters["drawCalls"] = s->engine->lastDrawCalls();
}
BENCHMARK(BM_LateGameMovingSkyOnSoftwareGL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
