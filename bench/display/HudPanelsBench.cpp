#include <benchmark/benchmark.h>

#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/display/support/MidGamePanels.h"

namespace {

// The HUD's side panels of a mid-game player on the in-memory platform,
// whose renderer counts draws and draws nothing: the figures are the CPU
// work of one panel.
template <typename Panel, typename Fill>
void steadyFrame(benchmark::State& state, const Fill& fill) {
    displaytest::HudPanelScene<Panel> s;
    s.renderer().setRecording(false);
    fill(*s.panel);
    s.platform->advanceFrames(3, 1.0 / 60);
    auto& pulse = tavimore::display::game::tween::PulseTween::instance();
    for (auto _ : state) {
        pulse.advanceTime(1.0 / 60);
        s.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = static_cast<double>(s.engine->lastDrawCalls());
}

// A steady frame: the merged backgrounds, the glows at the pulse, the contents batch.
void BM_ShipsPanelFrame(benchmark::State& state) {
    steadyFrame<displaytest::ShipsPanelDisplay>(state, [](auto& p) { displaytest::fillShips(p); });
}
BENCHMARK(BM_ShipsPanelFrame)->Unit(benchmark::kMicrosecond);

void BM_ResearchTrackFrame(benchmark::State& state) {
    steadyFrame<displaytest::ResearchTrackDisplay>(state, [](auto& p) { displaytest::fillResearch(p); });
}
BENCHMARK(BM_ResearchTrackFrame)->Unit(benchmark::kMicrosecond);

void BM_TechnologyTrackFrame(benchmark::State& state) {
    steadyFrame<displaytest::TechnologyTrackDisplay>(state, [](auto& p) { displaytest::fillTechnologies(p); });
}
BENCHMARK(BM_TechnologyTrackFrame)->Unit(benchmark::kMicrosecond);

// The controller's refresh of the ships panel (every slot, card and
// structure set again, some changed) and the one rebatch at the next frame.
void BM_ShipsPanelRefresh(benchmark::State& state) {
    displaytest::HudPanelScene<displaytest::ShipsPanelDisplay> s;
    s.renderer().setRecording(false);
    displaytest::fillShips(*s.panel);
    s.platform->advanceFrames(3, 1.0 / 60);
    int round = 0;
    for (auto _ : state) {
        displaytest::fillShips(*s.panel);
        s.panel->setupUnusedPartGlowAt(round % 12, true);
        ++round;
        s.platform->advanceFrame(1.0 / 60);
    }
}
BENCHMARK(BM_ShipsPanelRefresh)->Unit(benchmark::kMicrosecond);

// The research refresh: stats and glows of all 24 tiles, one rebatch.
void BM_ResearchTrackRefresh(benchmark::State& state) {
    displaytest::HudPanelScene<displaytest::ResearchTrackDisplay> s;
    s.renderer().setRecording(false);
    displaytest::fillResearch(*s.panel);
    s.platform->advanceFrames(3, 1.0 / 60);
    for (auto _ : state) {
        displaytest::fillResearch(*s.panel);
        s.panel->setGlowVisible(false, "starbase",
                                *tavimore::model::research::technology::TechnologyCategory::Military());
        s.platform->advanceFrame(1.0 / 60);
    }
}
BENCHMARK(BM_ResearchTrackRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
