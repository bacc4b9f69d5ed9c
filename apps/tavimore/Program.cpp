#include "Program.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

namespace tavimore::app {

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

// The frame clock's pace: $TAVIMORE_TIME_SCALE seconds of animation per
// second of the wall clock, for tests that play the program through and
// would otherwise wait on its animations; 1 when unset or not a positive
// number. No game result depends on it: the model never sees the frame clock.
double timeScale() {
    const char* text = std::getenv("TAVIMORE_TIME_SCALE");
    if (!text || !*text) return 1;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    if (*end != '\0' || !(scale > 0) || !std::isfinite(scale)) {
        std::fprintf(stderr, "tavimore: TAVIMORE_TIME_SCALE=%s is no positive number; the clock runs at 1\n", text);
        return 1;
    }
    return scale;
}

std::shared_ptr<engine::audio::AudioDevice> openAudio() {
    try {
        return std::make_shared<engine::audio::MixerAudioDevice>();
    } catch (const runtime::error::Error& e) {
        runtime::Trace::line("audio: " + e.toString() + "; the game plays without sound");
        return std::make_shared<engine::audio::RecordingAudioDevice>();
    }
}

}  // namespace

Program::Program() {
    engine::platform::SdlPlatform::Options options;
    options.title = "Tavimore";
    options.width = 1280;
    options.height = 800;
    options.resizable = true;
    options.timeScale = timeScale();
    _platform = std::make_shared<engine::platform::SdlPlatform>(options);
    const std::string assets = assetFolder();
    std::printf("tavimore: video driver %s, graphics %s, assets from %s\n", _platform->videoDriver().c_str(),
                _platform->renderer().description(), assets.c_str());
    std::fflush(stdout);

    Main::Options startup;
    startup.platform = _platform;
    startup.audioDevice = openAudio();
    startup.assetFolder = assets;
    startup.operatingSystem = SDL_GetPlatform();
    startup.debugRuntime = kDebugBuild;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        startup.screenWidth = mode.w * _platform->contentScaleFactor();
        startup.screenHeight = mode.h * _platform->contentScaleFactor();
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) == 0) startup.dpi = dpi;
    // The back-end from the person's configuration (no address or secret
    // is built in); without one the game plays offline.
    online::OnlineStartup::Options online;
    online.settings = backend::BackendSettings::fromFile(backend::BackendSettings::defaultFile());
    startup.online = std::make_shared<online::OnlineStartup>(std::move(online));
    _main = std::make_unique<Main>(std::move(startup));
}

Program::~Program() = default;

void Program::start() {
    _main->start();
    // The engine exists once the plugin is active; the scene starts at its first frame.
    _main->displayPlugin()->engine()->stage()->setColor(kBackgroundColor);
}

bool Program::pass() {
    try {
        return _platform->runOnce();
    } catch (...) {
        // Without a GPU context the window would stay black: the program ends.
        if (_platform->graphicsLost()) throw;
        _main->handleUncaughtError(std::current_exception());
        return true;
    }
}

void Program::run() {
    while (pass()) {
    }
    stop();
}

void Program::stop() {
    if (_stopped) return;
    _stopped = true;
    _main->displayPlugin()->deactivate();
}

void Program::reportFatal(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const runtime::error::Error& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.toString().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "tavimore: an unknown error\n");
    }
    const std::string log = CrashLogWriter(StorageFolder::application()).write(CrashLogWriter::errorText(error));
    if (!log.empty()) {
        std::fprintf(stderr, "tavimore: crash log %s\n", StorageFolder::application().file(log).string().c_str());
    }
}

}  // namespace tavimore::app
