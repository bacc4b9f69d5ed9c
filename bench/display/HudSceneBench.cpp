#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Image.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/BatchedImages.h"
#include "tavimore/display/support/MergedGlowPanels.h"

using namespace tavimore::display::components;

namespace {

// A HUD-sized scene on our built UI atlas: six glow panels drawn merged,
// 200 glow-frame text buttons (a few disabled) and 5,000 images in one
// batched display, on the in-memory platform (a renderer that counts draws
// and draws nothing, so the figure is the frame's CPU work alone).
struct HudScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    std::shared_ptr<displaytest::BatchedImages> images;

    HudScene() {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine::assets::AssetStore assets;
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        assets.loadAtlas(folder + "UI.atlas");
        assets.loadFont(folder + "hero_glow_18pt.font");

        auto panels = displaytest::MergedGlowPanels::sixWindows(assets, 300, 200, runtime::geom::Point(20, 40),
                                                                runtime::geom::Point(330, 360));
        root->addChild(panels);

        images = std::make_shared<displaytest::BatchedImages>();
        for (int i = 0; i < 5000; ++i) {
            auto image = std::make_shared<engine::displaylist::Image>(assets.texture("ui/ships/stats/initiative"));
            image->setPosition(i % 100 * 10, i / 100 * 15);
            images->addChild(image);
        }
        root->addChild(images);

        for (int i = 0; i < 200; ++i) {
            auto button = std::make_shared<GlowFrameTextButton>("BUTTON " + std::to_string(i), assets);
            button->setPosition(i % 7 * 146, i / 7 * 26);
            button->setEnabled(i % 9 != 0);
            root->addChild(button);
        }
        engine->addFrameListener(
            [](double dt) { tavimore::display::game::tween::PulseTween::instance().advanceTime(dt); });
        engine->start();
        platform->advanceFrames(3, 1.0 / 60);
    }
};

// One steady frame: the enter-frame broadcast and the whole drawing.
void BM_HudSceneFrame(benchmark::State& state) {
    HudScene scene;
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
    state.counters["imageRebuilds"] = scene.images->rebuilds;
}
BENCHMARK(BM_HudSceneFrame)->Unit(benchmark::kMicrosecond);

// A frame after an image moved: the 5,000 images are batched again.
void BM_HudSceneFrameAfterAChange(benchmark::State& state) {
    HudScene scene;
    auto moved = scene.images->getChildAt(0);
    for (auto _ : state) {
        moved->setX(moved->x() + 1);
        scene.images->invalidateContents();
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_HudSceneFrameAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace
