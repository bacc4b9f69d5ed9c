#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ScreenFrames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/support/MergedGlowPanels.h"
#include "tavimore/display/util/PolygonUtil.h"

using tavimore::display::components::GlowPanel;
using tavimore::display::util::PolygonUtil;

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
    auto outline = PolygonUtil::parse(PolygonUtil::parseSVGPath(
        "M410.928,427.451H374.083L357.5,413.166V392.834l16.584-14.285h36.845l16.582,14.285v20.332Z"));
    auto panels = std::make_shared<displaytest::MergedGlowPanels>(assets.texture("ui/window_gradient"));
    for (int i = 0; i < 6; ++i) {
        auto panel = std::make_shared<GlowPanel>(
            GlowPanel::EdgeTexture{assets.texture("ui/thin_window_edge")}, runtime::geom::Point(4, 5.5),
            assets.texture("ui/window_gradient"), assets.texture("ui/window_pattern"),
            PolygonUtil::scale9Both(*outline, 430, 350, 16.583, 36.846, 14.285, 20.332), GlowPanel::DEFAULT_COLOR,
            false, false);
        panel->setPosition(10 + 450.0 * (i % 3), 20 + 370.0 * (i / 3));
        panels->addPanel(panel);
    }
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
