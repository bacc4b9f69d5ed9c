#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/CrashLogWriter.h"
#include "tavimore/ScreenScales.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/StorageFolder.h"

namespace engine::audio {
class AudioDevice;
}
namespace engine::input {
class TouchesManager;
}
namespace engine::platform {
class Platform;
}
namespace quandrel::core {
class SceneNode;
}
namespace quandrel::display {
class DisplayPlugin;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}
namespace tavimore::menus {
class GameRootFactory;
}

namespace tavimore {

class OnlineServices;
class TavimoreAssetManager;
class TavimoreAudioManager;

// The application's start-up and its life afterwards. Each group of steps
// runs when the notice before it has come, and nothing waits otherwise:
//   made: the settings are loaded (a damaged file is set aside) and the
//     shipped "html" folder is copied into the storage folder;
//   start(): the display plugin (root QuandrelRoot, scale policy 1, rendering
//     suspended in the background) is registered on a new scene, which starts;
//   "sceneStarted": the stage sizes are traced, the three scales taken from
//     the screen height, the gesture adapters installed, and the scene gets
//     the objects "AssetManager" (at the game scale), "LocaleService" (locale
//     "en_US") and "SettingsManager" and the nodes "GameLoop" and "Juggler"
//     (its step action under the game loop); the ten locale bundles load;
//   waves 1 to 3 of AssetWaves load, one entry a frame, each wave once the
//     one before is complete (listed files that do not exist are traced and
//     passed over; a file that fails stops the start-up there, its error
//     going to the crash log);
//   the online services, when given, add the node "Backend" right after
//     "SettingsManager";
//   running: "AudioManager" is made from the settings and given every loaded
//     sound, the scene object "GameRootFactory" (the storage folder, and
//     background computation unless on iOS) is registered, the node
//     "TavimoreScreenNavigator" (at the UI scale and the UI asset scale, with
//     the game's popup windows and the screens registered by name) is added
//     and the main menu is pushed without animation (it starts the menu
//     music) and the online services sign in with the newest remembered
//     account; from then on the background pauses the music and the
//     foreground resumes it, and the back-end is let go and taken up again
//     (unless the account screen is shown).
// An error that nothing caught is the crash log writer's
// (handleUncaughtError); the program goes on with its next event.
class Main {
public:
    enum class Phase : uint8_t { Constructed, OnStage, SceneStarted, Wave1, Wave2, Wave3, Running };

    struct Options {
        std::shared_ptr<engine::platform::Platform> platform;
        // Decodes the sounds (a silent recording device where there is no output).
        std::shared_ptr<engine::audio::AudioDevice> audioDevice;
        // The application folder: "locale/", "html/", the scale folders, "sound/", "music/".
        std::filesystem::path assetFolder;
        StorageFolder storage = StorageFolder::application();
        CrashLogWriter::Clock clock = CrashLogWriter::localTimeNow;
        // The screen in device pixels and its dots per inch (0: the window's drawable size).
        double screenWidth = 0;
        double screenHeight = 0;
        double dpi = 0;
        std::string operatingSystem;
        std::string manufacturer;
        // The display engine's error checking, for debugging builds.
        bool debugRuntime = false;
        // Registers the screens the menus make by name (the game screens,
        // menus/ScreenNames.h) on the navigator, before the main menu shows.
        std::function<void(display::navigation::TavimoreScreenNavigatorNode&)> registerScreens;
        // Where the menus get their game roots; null: roots of the storage
        // folder, computing in the background unless on iOS.
        std::shared_ptr<menus::GameRootFactory> gameRoots;
        // Online play: the node "Backend" and the online screens; null
        // plays offline (the play menu's online game stays dimmed).
        std::shared_ptr<OnlineServices> online;
    };

    // The ten bundles the start-up loads, in order.
    static const std::vector<std::string>& localeBundles();

    // Argument errors for a missing platform or audio device.
    explicit Main(Options options);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void start();
    // Writes the error's crash log (and a trace line).
    void handleUncaughtError(const std::exception_ptr& error) const;

    Phase phase() const noexcept { return _phase; }
    const SettingsManagerPtr& settings() const noexcept { return _settings; }
    const ScreenScales& scales() const noexcept { return _scales; }
    const std::shared_ptr<quandrel::core::SceneNode>& scene() const noexcept { return _scene; }
    const std::shared_ptr<quandrel::display::DisplayPlugin>& displayPlugin() const noexcept { return _plugin; }
    const std::shared_ptr<TavimoreAssetManager>& assetManager() const noexcept { return _assets; }
    const std::shared_ptr<locale::LocaleService>& localeService() const noexcept { return _locale; }
    // Null until every asset is loaded.
    const std::shared_ptr<TavimoreAudioManager>& audioManager() const noexcept { return _audio; }
    // Null until every asset is loaded.
    const std::shared_ptr<display::navigation::TavimoreScreenNavigatorNode>& navigator() const noexcept {
        return _navigator;
    }

private:
    void copyHtmlFolder() const;
    void onSceneStarted();
    void traceStageSizes() const;
    void startWave(int number);
    void loadStep();
    void onAssetsLoaded();
    void onDeactivate();
    void onActivate();

    Options _options;
    CrashLogWriter _crashLog;
    Phase _phase = Phase::Constructed;
    SettingsManagerPtr _settings;
    ScreenScales _scales;
    std::shared_ptr<quandrel::core::SceneNode> _scene;
    std::shared_ptr<quandrel::display::DisplayPlugin> _plugin;
    std::shared_ptr<TavimoreAssetManager> _assets;
    std::shared_ptr<locale::LocaleService> _locale;
    std::shared_ptr<TavimoreAudioManager> _audio;
    std::shared_ptr<menus::GameRootFactory> _gameRoots;
    std::shared_ptr<display::navigation::TavimoreScreenNavigatorNode> _navigator;
    std::shared_ptr<engine::input::TouchesManager> _touches;
    engine::notice::NoticeDispatcher::ListenerId _frameListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _resizeListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _activateListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _deactivateListener = 0;
};

}  // namespace tavimore
