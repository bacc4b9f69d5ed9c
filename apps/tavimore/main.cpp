// The game program: starts the application (tavimore::Main) in a resizable
// window and runs the frame loop until the window is closed. An error that
// escapes an event or a frame goes to a crash log, and the loop goes on.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/SdlPlatform.h"
#include "quandrel/display/DisplayPlugin.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/Main.h"
#include "tavimore/backend/BackendSettings.h"
#include "tavimore/online/OnlineStartup.h"

namespace {

// Deep space: the colour behind everything.
constexpr uint32_t kBackgroundColor = 0x0B1021;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The application folder: $TAVIMORE_ASSET_FOLDER, else the build's.
std::string assetFolder() {
    const char* folder = std::getenv("TAVIMORE_ASSET_FOLDER");
    return folder && *folder ? folder : TAVIMORE_BUILT_ASSETS_DIR;
}

std::shared_ptr<engine::audio::AudioDevice> openAudio() {
    try {
        return std::make_shared<engine::audio::MixerAudioDevice>();
    } catch (const runtime::error::Error& e) {
        runtime::Trace::line("audio: " + e.toString() + "; the game plays without sound");
        return std::make_shared<engine::audio::RecordingAudioDevice>();
    }
}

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

    tavimore::Main::Options startup;
    startup.platform = platform;
    startup.audioDevice = openAudio();
    startup.assetFolder = assetFolder();
    startup.operatingSystem = SDL_GetPlatform();
    startup.debugRuntime = kDebugBuild;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        startup.screenWidth = mode.w * platform->contentScaleFactor();
        startup.screenHeight = mode.h * platform->contentScaleFactor();
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) == 0) startup.dpi = dpi;
    // The back-end from the person's configuration (no address or secret
    // is built in); without one the game plays offline.
    tavimore::online::OnlineStartup::Options online;
    online.settings = tavimore::backend::BackendSettings::fromFile(tavimore::backend::BackendSettings::defaultFile());
    startup.online = std::make_shared<tavimore::online::OnlineStartup>(std::move(online));

    tavimore::Main app(std::move(startup));
    app.start();
    // The engine exists once the plugin is active; the scene starts at its first frame.
    app.displayPlugin()->engine()->stage()->setColor(kBackgroundColor);
    for (;;) {
        try {
            platform->run();
            break;
        } catch (...) {
            app.handleUncaughtError(std::current_exception());
        }
    }
    app.displayPlugin()->deactivate();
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
