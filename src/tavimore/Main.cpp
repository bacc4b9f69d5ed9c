/*
 * Takes the program from its options to the main menu and owns the services the screens share.
 * start creates the display plugin and the scene; the scene's start event leads to onSceneStarted,
 * which registers the services and begins the first asset wave. From then on loadStep loads a
 * piece per frame until the last wave is complete, and onAssetsLoaded sets up audio, screen
 * factories and the navigator. _phase records how far this has come and keeps steps from running
 * twice or too early. The destructor takes back the listeners that point at this object.
 */
#include "tavimore/Main.h"

#include <initializer_list>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/input/TouchesManager.h"
#include "engine/notice/Notice.h"
#include "engine/platform/Platform.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneEvent.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ArbitraryScalePolicy.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/GameLoopNode.h"
#include "quandrel/tween/JugglerNode.h"
#include "quandrel/tween/JugglerStepActionNode.h"
#include "runtime/Number.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/AssetWaves.h"
#include "tavimore/OnlineServices.h"
#include "tavimore/TavimoreAssetManager.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/display/game/ui/popups/MenuPopupWindows.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/TutorialGameScreenNode.h"
#include "tavimore/display/navigation/screens/menu/CreditsScreenNode.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/display/util/GestureAdapters.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/menus/GameFinishedScreenNode.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/MainMenuScreenNode.h"
#include "tavimore/menus/RulesMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"

namespace tavimore {

namespace fs = std::filesystem;
using quandrel::core::Node;

namespace {

std::string number(double value) {
    return runtime::Number::toString(value);
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. onSceneStarted loads the bundles in this list.
const std::vector<std::string>& Main::localeBundles() {
    static const std::vector<std::string> bundles{"menu",     "game_ui",    "resource_ui", "action_bar_ui",
                                                  "ship_ui",  "species_ui", "battle_ui",   "tech_ui",
                                                  "help",     "game_options"};
    return bundles;
}

Main::Main(Options options)
    : _options(std::move(options)),
      _crashLog(_options.storage, _options.clock),
      _settings(std::make_shared<SettingsManager>(_options.storage)) {
    // Tested on _options because the parameter has already been moved from. The platform is
    // dereferenced later without another check, so a null one has to be refused here, before
    // settings are loaded or pages copied.
    if (!_options.platform) throw runtime::error::ArgumentError("the platform must not be null");
    if (!_options.audioDevice) throw runtime::error::ArgumentError("audio device must not be null");
    // The window never lets the screen sleep: SDL keeps the screen saver off while it runs.
    _settings->load();
    copyHtmlFolder();
}

Main::~Main() {
    // The listeners capture this and would call into a destroyed object if they stayed registered.
    // An id of 0 means the listener was never added or is already removed, and _plugin is null
    // when start was not called, so a Main destroyed at any stage undoes only what it did.
    auto& platform = *_options.platform;
    for (auto id : {_activateListener, _deactivateListener}) {
        if (id) platform.removeNoticeListener(id);
    }
    if (_touches) display::util::GestureAdapters::uninstall();
    if (_plugin && _plugin->engine()) {
        if (_frameListener) _plugin->engine()->removeFrameListener(_frameListener);
        if (_resizeListener) _plugin->engine()->stage()->removeNoticeListener(_resizeListener);
    }
}

void Main::copyHtmlFolder() const {
    // The pages the HTML view opens come from this copy, so a page of the
    // last run stays in place until the new one has been written.
    const fs::path from = _options.assetFolder / "html";
    // With an error code the filesystem calls report failure through ec and do not throw. Each
    // increment writes ec anew, so a failed type check skips one entry, while a failure to open
    // the folder or to step on ends the loop.
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        runtime::Trace::line("html: no folder " + from.string() + " to copy");
        return;
    }
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path relative = fs::relative(it->path(), from, ec);
        // Keeps the folder structure: html/a/b.html in the assets gives the relative path
        // a/b.html, so the target folder is html/a in the storage and the file name b.html.
        StorageFolder target(_options.storage.path() / "html" / relative.parent_path());
        try {
            target.write(relative.filename().string(),
                         StorageFolder(it->path().parent_path()).read(it->path().filename().string()));
        } catch (const runtime::error::Error& error) {
            // Caught inside the loop, so one file that cannot be copied is traced and the others
            // still follow.
            runtime::Trace::line("html: " + it->path().string() + " cannot be copied: " + error.toString());
        }
    }
}

void Main::start() {
    // A second call finds a later phase and does nothing, so there is never more than one scene.
    if (_phase != Phase::Constructed) return;
    // Set before the scene is started: onSceneStarted moves the phase further, and setting it
    // after _scene->start() could overwrite that.
    _phase = Phase::OnStage;
    _plugin = std::make_shared<quandrel::display::DisplayPlugin>(
        quandrel::display::QuandrelRoot::staticClass(), _options.platform,
        std::make_shared<quandrel::display::ArbitraryScalePolicy>(1), false, _options.debugRuntime);
    _plugin->setSuspendOnDeactivate(true);
    _scene = Node::create<quandrel::core::SceneNode>();
    _scene->registerPlugin(_plugin);
    // Registered before start, or the event could pass with nobody listening.
    _scene->addEventListener(quandrel::core::SceneEvent::SCENE_STARTED,
                             quandrel::event::Listener::of(this, &Main::onSceneStarted));
    _scene->start();
}

void Main::handleUncaughtError(const std::exception_ptr& error) const {
    _crashLog.writeError(error);
}

void Main::onSceneStarted() {
    // The handler serves once; a second run would register every service and the frame listener
    // again.
    _scene->removeEventListener(quandrel::core::SceneEvent::SCENE_STARTED,
                                quandrel::event::Listener::of(this, &Main::onSceneStarted));
    _phase = Phase::SceneStarted;
    const auto& engine = _plugin->engine();
    runtime::Trace::line("os: " + _options.operatingSystem);
    runtime::Trace::line("manufacturer: " + _options.manufacturer);
    traceStageSizes();
    if (_options.online) {
        // The services may offer no push notifications, in which case null comes back and no node
        // is added.
        if (auto push = _options.online->createPushNotifications()) _scene->addNode(push);
    }

    // A height given in the options wins; 0 or less means none was given, so an option of 0 on a
    // drawable 1080 high gives scales for 1080.
    const double height = _options.screenHeight > 0 ? _options.screenHeight : _options.platform->drawableHeight();
    _scales = ScreenScales::forScreenHeight(height);
    // A resize only traces the new sizes. The scales computed above stay as they are, since the
    // assets and screens are made for them.
    _resizeListener = engine->stage()->addNoticeListener(engine::notice::Notice::RESIZE,
                                                         [this](engine::notice::Notice&) { traceStageSizes(); });
    _touches = display::util::GestureAdapters::install(engine);

    _assets = std::make_shared<TavimoreAssetManager>(_scales.gameScale, false);
    _assets->setAudioDevice(_options.audioDevice);
    // The shared services enter the scene under fixed names before any wave is queued, so they are
    // in place by the time onAssetsLoaded builds the screens.
    _scene->addObject(runtime::Value(_assets), std::string(TavimoreAssetManager::NAME));
    _locale = std::make_shared<locale::LocaleService>(_options.assetFolder.string(), std::vector<std::string>{"en_US"});
    _scene->addObject(runtime::Value(_locale), std::string("LocaleService"));
    // The same object the constructor loaded, whose data onAssetsLoaded later applies to the
    // audio.
    _scene->addObject(runtime::Value(_settings), std::string(SettingsManager::NAME));
    if (_options.online) {
        if (auto backend = _options.online->createBackend(_options.storage)) _scene->addNode(backend);
    }
    auto gameLoop = Node::create<quandrel::game::GameLoopNode>();
    _scene->addNode(gameLoop);
    auto juggler = Node::create<quandrel::tween::JugglerNode>();
    // The juggler's step action goes under the game loop, while the juggler itself is a child of
    // the scene; both adds are needed.
    gameLoop->addNode(juggler->stepAction());
    _scene->addNode(juggler);

    // A bundle that cannot be read is traced and leaves its texts empty.
    _locale->loadBundles("en_US", localeBundles(), true);
    // Must come before startWave: if no wave has anything to load, that call runs straight through
    // to onAssetsLoaded, which removes the listener by this id. Added afterwards, it would stay
    // registered.
    _frameListener = engine->addFrameListener([this](double) { loadStep(); });
    startWave(1);
}

void Main::traceStageSizes() const {
    const auto& platform = *_options.platform;
    const auto& stage = *_plugin->engine()->stage();
    const double screenWidth = _options.screenWidth > 0 ? _options.screenWidth : platform.drawableWidth();
    const double screenHeight = _options.screenHeight > 0 ? _options.screenHeight : platform.drawableHeight();
    runtime::Trace::line("width: " + number(platform.stageWidth()) + " height: " + number(platform.stageHeight()));
    runtime::Trace::line("stageWidth: " + number(stage.stageWidth()) + " stageHeight: " + number(stage.stageHeight()));
    runtime::Trace::line("fullScreenWidth: " + number(platform.drawableWidth()) +
                         " fullScreenHeight: " + number(platform.drawableHeight()));
    runtime::Trace::line("screenResolutionX: " + number(screenWidth) + " screenResolutionY: " + number(screenHeight));
    runtime::Trace::line("DPI: " + number(_options.dpi));
    runtime::Trace::line("scaleFactor: " + number(platform.contentScaleFactor()));
    runtime::Trace::line("---");
}

void Main::startWave(int number) {
    // Maps wave 1 to Wave1, wave 2 to Wave2 and so on, which relies on the wave phases being
    // consecutive. loadStep computes the number back the same way.
    _phase = static_cast<Phase>(static_cast<int>(Phase::Wave1) + number - 1);
    std::vector<std::string> missing;
    AssetWaves::enqueue(number, *_assets, _options.assetFolder, _scales.gameScale, _scales.uiAssetScale, missing);
    // Missing files do not stop the start-up; the wave goes on with those that exist.
    for (const std::string& path : missing) runtime::Trace::line("assets: " + path + " does not exist");
    // A wave with nothing to load is complete at once.
    if (_assets->queued() == 0) {
        if (number < AssetWaves::COUNT) {
            // Without this the empty wave would wait for a progress report. If wave 1 is empty and
            // wave 2 is not, the call returns with wave 2 queued and the phase at Wave2.
            startWave(number + 1);
        } else {
            onAssetsLoaded();
        }
    }
}

void Main::loadStep() {
    // Frames outside the loading phases do nothing, including one that arrives before the first
    // startWave.
    if (_phase < Phase::Wave1 || _phase > Phase::Wave3) return;
    const int number = static_cast<int>(_phase) - static_cast<int>(Phase::Wave1) + 1;
    bool complete = false;
    try {
        // The callback writes to a local variable by reference, so it has to run within loadNext
        // and must not be kept beyond it.
        _assets->loadNext([&](double progress) { complete = progress >= 1; });
    } catch (...) {
        // The wave never completes: the start-up stops here.
        _plugin->engine()->removeFrameListener(_frameListener);
        // Cleared so that the destructor does not remove the listener a second time; the error
        // itself goes on to the caller.
        _frameListener = 0;
        throw;
    }
    // A wave usually takes several frames: each call loads the next piece and leaves the rest
    // queued.
    if (!complete) return;
    if (number < AssetWaves::COUNT) {
        startWave(number + 1);
    } else {
        onAssetsLoaded();
    }
}

void Main::onAssetsLoaded() {
    // Loading is over, so the per-frame call ends before the screens are built.
    _plugin->engine()->removeFrameListener(_frameListener);
    _frameListener = 0;
    _audio = std::make_shared<TavimoreAudioManager>(_options.audioDevice);
    // The saved settings are applied before the manager is shared or given sounds, so the main
    // menu's music already starts under them.
    _audio->applySettings(*_settings->settingsData());
    _scene->addObject(runtime::Value(_audio), std::string(TavimoreAudioManager::NAME));
    _audio->addSoundsOf(*_assets);
    // A factory given in the options takes the place of the standard one; either way it is found
    // under the same name.
    _gameRoots = _options.gameRoots ? _options.gameRoots
                                    : std::make_shared<menus::GameRootFactory>(_options.storage,
                                                                               _options.operatingSystem);
    _scene->addObject(runtime::Value(_gameRoots), std::string(menus::GameRootFactory::NAME));
    // The screens' navigator, with its menu background; the menus go on it as they come.
    _navigator = quandrel::core::Node::create<display::navigation::TavimoreScreenNavigatorNode>(_scales.uiScale,
                                                                                              _scales.uiAssetScale);
    _navigator->setPopupFactory(
        std::make_shared<display::game::ui::popups::MenuPopupWindows>(_options.storage.path()));
    {
        // The navigator keeps the factories below, so they capture copies and a weak audio
        // reference instead of this. They do not reach back into Main or keep the audio manager
        // alive; once it is gone, lock() hands the screens null.
        const double uiScale = _scales.uiScale;
        const double uiAssetScale = _scales.uiAssetScale;
        std::weak_ptr<TavimoreAudioManager> audio = _audio;
        _navigator->setScreenFactory(menus::ScreenNames::GAME_FINISHED_SCREEN,
                                     [uiScale, uiAssetScale, audio](const runtime::Value&) {
                                         return quandrel::core::Node::create<menus::GameFinishedScreenNode>(
                                             uiScale, uiAssetScale, audio.lock());
                                     });
        const StorageFolder storage = _options.storage;
        const std::string operatingSystem = _options.operatingSystem;
        _navigator->setScreenFactory(menus::ScreenNames::CREDITS_SCREEN,
                                     [uiScale, uiAssetScale, audio, storage](const runtime::Value&) {
                                         return quandrel::core::Node::create<
                                             display::navigation::screens::menu::CreditsScreenNode>(
                                             uiScale, uiAssetScale, audio.lock(), storage.path());
                                     });
        // The game screens leave for the final scores and, from the HUD's menu, for the main menu.
        std::weak_ptr<display::navigation::TavimoreScreenNavigatorNode> navigator = _navigator;
        // Shared by the normal and the tutorial game screen. The navigator is captured weakly
        // because it stores these factories itself: a strong pointer would form a cycle and it
        // would never be freed.
        auto finishGameScreen = [navigator](display::navigation::screens::game::GameScreenNode& screen) {
            screen.menuScreenClass = &menus::MainMenuScreenNode::staticClass();
            screen.gameFinishedScreenFactory = [navigator]() -> quandrel::display::ScreenNodePtr {
                auto nav = navigator.lock();
                if (!nav) return nullptr;
                return nav->createScreen(menus::ScreenNames::GAME_FINISHED_SCREEN);
            };
        };
        _navigator->setScreenFactory(menus::ScreenNames::GAME_SCREEN, [finishGameScreen](const runtime::Value&) {
            auto screen = quandrel::core::Node::create<display::navigation::screens::game::GameScreenNode>();
            finishGameScreen(*screen);
            return screen;
        });
        // Kept as a separate function because it is used twice: under its own screen name and as
        // the tutorial factory of the rules menu.
        auto tutorialScreen = [finishGameScreen]() {
            auto screen = quandrel::core::Node::create<display::navigation::screens::game::TutorialGameScreenNode>();
            finishGameScreen(*screen);
            return screen;
        };
        _navigator->setScreenFactory(menus::ScreenNames::TUTORIAL_GAME_SCREEN,
                                     [tutorialScreen](const runtime::Value&) { return tutorialScreen(); });
        _navigator->setScreenFactory(
            menus::ScreenNames::RULES_MENU_SCREEN,
            [uiScale, uiAssetScale, audio, storage, operatingSystem, tutorialScreen](const runtime::Value&) {
                auto rules = quandrel::core::Node::create<menus::RulesMenuScreenNode>(uiScale, uiAssetScale,
                                                                                     audio.lock(), storage,
                                                                                     operatingSystem);
                rules->setTutorialScreenFactory(tutorialScreen);
                return rules;
            });
        _navigator->setScreenFactory(menus::ScreenNames::SPECIES_VIEWER_SCREEN,
                                     [uiScale, uiAssetScale, audio](const runtime::Value& species) {
                                         // The one factory here that uses its argument: whoever
                                         // opens the screen passes the species to show, and the
                                         // cast expects a model::Species.
                                         return quandrel::core::Node::create<
                                             display::navigation::screens::menu::SpeciesViewerScreenNode>(
                                             species.cast<model::Species>(), uiScale, uiAssetScale, audio.lock());
                                     });
    }
    // Both hooks run after the screens above are set and before the navigator enters the scene, so
    // the screens they add are known before the first one is pushed.
    if (_options.online) _options.online->registerScreens(*_navigator, _scales, _audio);
    if (_options.registerScreens) _options.registerScreens(*_navigator);
    _scene->addNode(_navigator);
    _phase = Phase::Running;
    runtime::Trace::line("assets: " + std::to_string(_assets->textureNames().size()) + " textures, " +
                         std::to_string(_assets->fontNames().size()) + " fonts, " +
                         std::to_string(_assets->soundNames().size()) + " sounds");
    // Added only now because both handlers use _audio without a check, and it does not exist until
    // this method has made it.
    _activateListener = _options.platform->addNoticeListener(engine::notice::Notice::ACTIVATE,
                                                             [this](engine::notice::Notice&) { onActivate(); });
    _deactivateListener = _options.platform->addNoticeListener(engine::notice::Notice::DEACTIVATE,
                                                               [this](engine::notice::Notice&) { onDeactivate(); });
    // The main menu starts its music when it is made.
    _navigator->pushScreen(
        quandrel::core::Node::create<menus::MainMenuScreenNode>(_scales.uiScale, _scales.uiAssetScale, _audio), false);
    // Signing in comes last, when the menu is already on the navigator.
    if (_options.online) _options.online->signIn();
}

void Main::onDeactivate() {
    // The music is paused before the online services are told, and onActivate resumes it in the
    // same order.
    _audio->pauseMusic();
    if (_options.online) _options.online->enterBackground();
}

void Main::onActivate() {
    _audio->resumeMusic();
    if (_options.online) _options.online->enterForeground();
}

}  // namespace tavimore
