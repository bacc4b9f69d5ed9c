// The game program: starts the application (tavimore::Main) in a resizable
// window and runs the frame loop until the window is closed. An error that
// escapes an event or a frame goes to a crash log, and the loop goes on; one
// that ends the program (no window, no GPU context, a context lost for good)
// is printed and goes to a crash log too.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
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
#include "tavimore/CrashLogWriter.h"
#include "tavimore/Main.h"
#include "tavimore/StorageFolder.h"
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

// The application folder: $TAVIMORE_ASSET_FOLDER, else the installed one
// beside the program (found from the program's own folder, so an installed
// tree may be moved whole), else the build's.
std::string assetFolder() {
    const char* folder = std::getenv("TAVIMORE_ASSET_FOLDER");
    if (folder && *folder) return folder;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed = std::filesystem::path(base) / TAVIMORE_INSTALLED_ASSETS_FROM_BINARY;
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "locale", ec)) return installed.lexically_normal().string();
    }
    return TAVIMORE_BUILT_ASSETS_DIR;
}

// An error that ends the program: in the terminal and in a crash log.
void reportFatal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const runtime::error::Error& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.toString().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tavimore: an unknown error\n");
    }
    const std::string log = tavimore::CrashLogWriter(tavimore::StorageFolder::application())
                                .write(tavimore::CrashLogWriter::errorText(error));
    if (!log.empty()) {
        std::fprintf(stderr, "tavimore: crash log %s\n",
                     tavimore::StorageFolder::application().file(log).string().c_str());
    }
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
    const std::string assets = assetFolder();
    std::printf("tavimore: video driver %s, graphics %s, assets from %s\n", platform->videoDriver().c_str(),
                platform->renderer().description(), assets.c_str());
    std::fflush(stdout);

    tavimore::Main::Options startup;
    startup.platform = platform;
    startup.audioDevice = openAudio();
    startup.assetFolder = assets;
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
            // Without a GPU context the window would stay black: the program ends.
            if (platform->graphicsLost()) throw;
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
    } catch (...) {
        reportFatal(std::current_exception());
    }
    return 1;
}
