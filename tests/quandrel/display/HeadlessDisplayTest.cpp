/*
 * Runs the display plugin on the SDL platform without a visible window and checks that frames of
 * the real engine reach the scene as steps. If SDL cannot set up its headless driver, the test is
 * skipped and not failed. Otherwise it starts the scene, runs a fixed number of frames and shuts
 * the plugin down at the end.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/display/ArbitraryScalePolicy.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/Error.h"

using engine::platform::SdlPlatform;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::core::SceneStepEvent;

namespace {

// The GL driver's libraries keep allocations in their own globals, which
// LeakSanitizer reports once SDL unloads them: keep every library loaded.
void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and needs no pinning.
            if (info->dlpi_name && *info->dlpi_name) {
                // RTLD_NOLOAD finds a library that is already loaded instead of loading it, and
                // RTLD_NODELETE marks it to stay. The handle is not needed, because the mark
                // outlasts it.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            // Any other value would end the walk at this library.
            return 0;
        },
        nullptr);
}

}  // namespace

// The program's set-up on SDL's headless video driver: the real engine steps the scene every frame.
TEST(HeadlessDisplay, TheRealEngineStepsTheSceneEveryFrame) {
    SdlPlatform::Options options;
    options.headless = true;
    options.width = 320;
    options.height = 200;
    std::shared_ptr<SdlPlatform> platform;
    try {
        platform = std::make_shared<SdlPlatform>(options);
        // Has to follow the platform's construction, since libraries loaded later would not be
        // pinned.
        keepLoadedLibraries();
    } catch (const runtime::error::Error& e) {
        // Leaves the test at once, so the code below never meets a null platform.
        GTEST_SKIP() << "SDL cannot start a headless video driver: " << e.message();
    }

    auto scene = Node::create<SceneNode>();
    auto plugin = std::make_shared<quandrel::display::DisplayPlugin>(
        quandrel::display::QuandrelRoot::staticClass(), platform,
        std::make_shared<quandrel::display::ArbitraryScalePolicy>(1));
    plugin->setSuspendOnDeactivate(true);
    scene->registerPlugin(plugin);
    std::vector<double> steps;
    scene->addEventListener(SceneStepEvent::STEP, quandrel::event::Listener::keyed(&steps, [&](quandrel::event::Event& e) {
                                steps.push_back(static_cast<SceneStepEvent&>(e).dt());
                            }));
    scene->start();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(platform->runOnce());
    }
    EXPECT_TRUE(scene->started());
    EXPECT_TRUE(scene->getObjectByName("QuandrelRoot").is<quandrel::display::QuandrelRoot>());
    // The first frame counts too, although it is the one that starts the scene.
    ASSERT_EQ(steps.size(), 5u);
    for (double dt : steps) {
        // Step times come from a real run and vary, so the test demands only that none is
        // negative.
        EXPECT_GE(dt, 0);
    }
    // With a scale of 1 the stage width is the window width times the factor, for example 640 at a
    // factor of 2.
    EXPECT_EQ(plugin->engine()->stage()->stageWidth(), 320 * platform->contentScaleFactor());
    plugin->deactivate();
}
