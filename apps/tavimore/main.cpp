// The game program: opens the window and runs the display engine's frame
// loop until the window is closed.

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/event/Event.h"
#include "engine/event/ResizeEvent.h"
#include "engine/platform/SdlPlatform.h"
#include "runtime/display/Rectangle.h"
#include "runtime/error/Error.h"

namespace {

// Deep space: the colour behind everything.
constexpr uint32_t kBackgroundColor = 0x0B1021;

// The per-frame seam: called once per advanced frame with the elapsed
// seconds. The scene's step goes here once the scene framework drives the
// game.
void stepScene(double dt) {
    (void)dt;
}

// Until the display plugin scales the stage, the stage is the window at
// scale 1: one stage unit per window unit.
void fitStageToWindow(engine::core::Engine& eng, double width, double height) {
    eng.stage()->setStageWidth(width);
    eng.stage()->setStageHeight(height);
    eng.setViewPort(runtime::display::Rectangle(0, 0, width, height));
}

int run() {
    engine::platform::SdlPlatform::Options options;
    options.title = "Tavimore";
    options.width = 1280;
    options.height = 800;
    options.resizable = true;
    auto platform = std::make_shared<engine::platform::SdlPlatform>(options);
    std::printf("tavimore: video driver %s, graphics %s\n", platform->videoDriver().c_str(),
                platform->renderBackend().description());
    std::fflush(stdout);

    auto eng = std::make_shared<engine::core::Engine>(platform, [] { return std::make_shared<engine::display::Sprite>(); });
    eng->setSuspendOnDeactivate(true);
    eng->stage()->setColor(kBackgroundColor);
    fitStageToWindow(*eng, platform->stageWidth(), platform->stageHeight());
    eng->stage()->addEventListener(engine::event::Event::RESIZE, [&eng](engine::event::Event& e) {
        auto& resize = static_cast<engine::event::ResizeEvent&>(e);
        fitStageToWindow(*eng, resize.width(), resize.height());
    });
    eng->addFrameListener(&stepScene);
    eng->start();
    platform->run();
    eng->dispose();
    return 0;
}

}  // namespace

int main() {
    try {
        return run();
    } catch (const runtime::error::Error& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.toString().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.what());
    }
    return 1;
}
