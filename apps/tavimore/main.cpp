// The game program: brings the display plugin up on a new scene, starts the
// scene and runs the frame loop in a resizable window until it is closed.
// The display root steps the scene once per frame.

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/SdlPlatform.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ArbitraryScalePolicy.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "runtime/error/Error.h"

namespace {

// Deep space: the colour behind everything.
constexpr uint32_t kBackgroundColor = 0x0B1021;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

int run() {
    engine::platform::SdlPlatform::Options options;
    options.title = "Tavimore";
    options.width = 1280;
    options.height = 800;
    options.resizable = true;
    auto platform = std::make_shared<engine::platform::SdlPlatform>(options);
    std::printf("tavimore: video driver %s, graphics %s\n", platform->videoDriver().c_str(),
                platform->renderer().description());
    std::fflush(stdout);

    auto scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    auto plugin = std::make_shared<quandrel::display::DisplayPlugin>(
        quandrel::display::QuandrelRoot::staticClass(), platform,
        std::make_shared<quandrel::display::ArbitraryScalePolicy>(1), false, kDebugBuild);
    plugin->setSuspendOnDeactivate(true);
    scene->registerPlugin(plugin);
    scene->start();
    // The engine exists once the plugin is active; the scene starts at its first frame.
    plugin->engine()->stage()->setColor(kBackgroundColor);

    platform->run();
    plugin->deactivate();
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
