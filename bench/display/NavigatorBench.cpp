#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/support/NavigatorScene.h"

using tavimore::display::navigation::TavimoreScreenNavigatorSprite;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;

namespace {

// The navigator display on the game's art at 1024 × 768 (its sky, overlays
// and planet) with a main menu of four buttons, on the in-memory platform,
// whose renderer counts draws and draws nothing: the CPU work of a frame.
struct Navigator {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    std::shared_ptr<TavimoreScreenNavigatorSprite> display;

    Navigator() {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        platform->advanceFrame(1.0 / 60);
        auto assets = displaytest::menuArtAssets();
        display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
        root->addChild(display);
        auto menu = std::make_shared<ButtonsMenuScreenSprite>(1.0, assets, nullptr);
        for (const char* caption : {"PLAY", "RULES", "SETTINGS", "CREDITS"}) menu->addButton(caption);
        menu->updateLayout(1024, 768);
        display->addChild(menu);
        auto other = std::make_shared<ButtonsMenuScreenSprite>(1.0, assets, nullptr);
        other->addButton("BACK");
        other->updateLayout(1024, 768);
        display->addChild(other);
        platform->advanceFrames(3, 1.0 / 60);
    }
};

void BM_NavigatorMenuFrame(benchmark::State& state) {
    Navigator n;
    for (auto _ : state) n.platform->advanceFrame(1.0 / 60);
    state.counters["drawCalls"] = n.engine->lastDrawCalls();
}
BENCHMARK(BM_NavigatorMenuFrame)->Unit(benchmark::kMicrosecond);

// A frame of the wipe, the split moving.
void BM_NavigatorWipeFrame(benchmark::State& state) {
    Navigator n;
    n.display->setScreenTransitionActive(true);
    double t = 0;
    for (auto _ : state) {
        t = t < 0.99 ? t + 0.01 : 0.01;
        n.display->setScreenTransition(t);
        n.display->setPlanetVisibility(1 - t);
        n.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = n.engine->lastDrawCalls();
}
BENCHMARK(BM_NavigatorWipeFrame)->Unit(benchmark::kMicrosecond);

// A frame of a popup's reveal over the menu, with its band and edge lines.
void BM_NavigatorPopupRevealFrame(benchmark::State& state) {
    Navigator n;
    n.display->setPopupDisplay(std::make_shared<tavimore::display::game::ui::PopupDisplay>(nullptr, 480, 320, false));
    double v = 0;
    for (auto _ : state) {
        v = v < 0.98 ? v + 0.01 : 0.02;
        n.display->setPopupVisibility(v);
        n.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = n.engine->lastDrawCalls();
}
BENCHMARK(BM_NavigatorPopupRevealFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
