#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenFrames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "tavimore/display/support/MergedGlowPanels.h"

namespace {

// The glow panels' fill alone on Mesa's software GL at 1366 x 768: six
// HUD windows, drawn merged as the HUD draws them, that together cover most
// of the screen, over nothing else. "cpu_all_threads_ms" is a frame's CPU
// time over the rasteriser's threads, the figure the machine's load moves least.
void BM_GlowPanelsFillOnSoftwareGL(benchmark::State& state) {
    auto platform = benchdisplay::softwareGL(state);
    if (!platform) return;
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });
    engine::assets::AssetStore assets;
    const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
    assets.loadAtlas(folder + "UI.atlas");
    auto panels = displaytest::MergedGlowPanels::sixWindows(assets, 430, 350, runtime::geom::Point(10, 20),
                                                            runtime::geom::Point(450, 370));
    root->addChild(panels);
    engine.start();
    benchdisplay::drawFrame(*platform);
    benchdisplay::WorstFrame worst;
    for (auto _ : state) {
        worst.time([&platform] { benchdisplay::drawFrame(*platform); });
    }
    worst.report(state);
    state.counters["drawCalls"] = engine.lastDrawCalls();
}
BENCHMARK(BM_GlowPanelsFillOnSoftwareGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
