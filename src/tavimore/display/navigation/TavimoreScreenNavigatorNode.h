#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/notice/NoticeDispatcher.h"
#include "orvik/collection/ArrayList.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "runtime/Value.h"
#include "tavimore/model/Species.h"

namespace engine::animation {
class AnimationClock;
class Tween;
}  // namespace engine::animation
namespace engine::assets {
class AssetStore;
}
namespace engine::audio {
class SoundManager;
}
namespace engine::displaylist {
class DisplayObjectContainer;
}
namespace engine::platform {
class Platform;
}
namespace quandrel::core {
class SceneNode;
}
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::navigation {

class TavimoreScreenNavigatorSprite;
namespace popups {
class MenuPopupFactory;
class PopupVisibilityHandler;
class ConfirmationPopupHandler;
class CreateOnlineGamePopupHandler;
class SelectOnlineFriendsPopupHandler;
class SpeciesSelectionPopupHandler;
class PlayerTypeSelectionPopupHandler;
class TutorialPopupHandler;
class HelpScreenPopupHandler;
class BlockScreenInteractionPopupHandler;
}  // namespace popups

// The application's screen navigator ("TavimoreScreenNavigator"): its
// children are the screens, the last on top. It keeps their displays in the
// navigator display (TavimoreScreenNavigatorSprite) and changes screens with
// a wipe: five scene steps after the new display was set up, a 0.5 s split
// moves over the screen (from the right on a push, from the left on a pop)
// on the display engine's frame clock, while the planet art eases up when a
// buttons menu is left for another kind of screen and down when one is
// entered. The menu background is hidden while a game screen is on top. The
// device back key (and Escape on a desktop, when no text input has the
// focus) pops the top screen when more than one is stacked and no change
// runs. Above the screens it keeps the one popup place of the menu popups,
// each shown and hidden through its handler.
//
// The display and the eight popup handlers exist while the scene objects
// "QuandrelRoot", "AssetManager", "LocaleService" and "AudioManager" are
// all there.
class TavimoreScreenNavigatorNode : public quandrel::display::ScreenNavigatorNode {
    ORVIK_CLASS(TavimoreScreenNavigatorNode)
public:
    static constexpr const char* NODE_NAME = "TavimoreScreenNavigator";
    static constexpr double TRANSITION_DURATION = 0.5;
    static constexpr int32_t TRANSITION_DELAY_STEPS = 5;

    // `clock` drives the wipes and reveals: the display engine's main clock
    // unless a test gives its own.
    TavimoreScreenNavigatorNode(double maxScale, double maxGameUIScale,
                                engine::animation::AnimationClock* clock = nullptr);
    ~TavimoreScreenNavigatorNode() override;

    double maxScale() const noexcept { return _maxScale; }
    double maxGameUIScale() const noexcept { return _maxGameUIScale; }

    std::shared_ptr<engine::displaylist::DisplayObjectContainer> displayContainer() override;
    const std::shared_ptr<TavimoreScreenNavigatorSprite>& navigatorDisplay() const noexcept { return _display; }
    void transition(const ScreenPtr& oldScreen, const ScreenPtr& newScreen, bool animated,
                    std::function<void()> onComplete) override;

    // A key pressed on the device: the back key (and Escape without a
    // focused text input) pops the top screen with animation when more than
    // one screen is stacked, no change runs and the top screen accepts the
    // key (BaseScreenNode::acceptsBackKey: not a screen that owns a running game). True when the key was the
    // back key, whose default action (closing the application) is then
    // prevented.
    bool handleKeyDown(engine::input::Key key, bool textInputFocused = false);

    const std::shared_ptr<popups::PopupVisibilityHandler>& currentPopupHandler() const noexcept {
        return _currentPopupHandler;
    }
    void setCurrentPopupHandler(std::shared_ptr<popups::PopupVisibilityHandler> handler) {
        _currentPopupHandler = std::move(handler);
    }
    // Where the menu popups come from (a factory of the popup windows); the
    // base factory makes only the input blocker. Null restores it.
    void setPopupFactory(std::shared_ptr<popups::MenuPopupFactory> factory);
    const std::shared_ptr<popups::MenuPopupFactory>& popupFactory() const noexcept { return _popupFactory; }

    void showConfirmationPopup(const std::string& title, const std::string& text, const std::string& confirmText,
                               const std::string& cancelText, bool animated = true);
    void hideConfirmationPopup(bool animated = true);
    void showCreateOnlineGamePopup(bool animated, int32_t playerCount, bool publicAccess);
    void hideCreateOnlineGamePopup(bool animated);
    void showSelectOnlineFriendsPopup(bool animated, orvik::collection::ArrayListPtr friends, int32_t requiredCount);
    void hideSelectOnlineFriendsPopup(bool animated);
    void showSpeciesSelectionPopup(bool animated, std::vector<std::shared_ptr<model::Species>> availableSpecies,
                                   bool showInfoButtons);
    void hideSpeciesSelectionPopup(bool animated);
    void showPlayerSelectionPopup(bool animated, int32_t playerIndex, std::optional<std::string> playerName);
    void hidePlayerSelectionPopup(bool animated);
    void showTutorialPopup(bool animated, const std::string& tutorialID);
    void hideTutorialPopup(bool animated);
    void showHelpScreenPopup(bool animated);
    void hideHelpScreenPopup(bool animated);
    void showBlockInteractionPopup(bool animated);
    void hideBlockInteractionPopup(bool animated);

    // Screens of layers above the display code (the game screens, the
    // screens that need the rules or the settings) are made by name: their
    // layer registers a factory, and a screen of this layer asks for one by
    // its node name with an optional argument (the species of a species
    // viewer). createScreen throws the illegal-operation error "no screen
    // named <name>" for a name nobody registered; a null factory removes one.
    using ScreenFactory = std::function<ScreenPtr(const runtime::Value& argument)>;
    void setScreenFactory(const std::string& name, ScreenFactory factory);
    bool hasScreenFactory(const std::string& name) const;
    ScreenPtr createScreen(const std::string& name, const runtime::Value& argument = runtime::Value()) const;

    std::shared_ptr<engine::assets::AssetStore> assetManager() const noexcept { return _assetManager.lock(); }
    std::shared_ptr<locale::LocaleService> localeService() const noexcept { return _localeService.lock(); }
    std::shared_ptr<engine::audio::SoundManager> audioManager() const noexcept { return _audioManager.lock(); }
    engine::animation::AnimationClock& clock() const noexcept { return *_clock; }

private:
    void onReferencesChanged(bool allSet);
    void createDisplay();
    void disposeDisplay();
    void onStep();
    void stopListeningToSteps();
    void startWipe();
    void endWipe();
    void listenToBackKey();
    void stopListeningToBackKey();
    template <class H>
    H& handler(const std::shared_ptr<H>& h) const;

    double _maxScale;
    double _maxGameUIScale;
    engine::animation::AnimationClock* _clock;
    std::weak_ptr<engine::displaylist::DisplayObjectContainer> _root;
    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<locale::LocaleService> _localeService;
    std::weak_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<TavimoreScreenNavigatorSprite> _display;

    // The running wipe: its screens, its step count-down and its end.
    struct Wipe {
        ScreenPtr oldScreen;
        ScreenPtr newScreen;
        bool push = false;
        int32_t framesLeft = 0;
        std::function<void()> done;
        std::shared_ptr<engine::animation::Tween> tween;
    };
    std::unique_ptr<Wipe> _wipe;
    // The scene whose steps count down the wait before a wipe.
    std::weak_ptr<quandrel::core::SceneNode> _stepScene;

    std::shared_ptr<engine::platform::Platform> _platform;
    engine::notice::NoticeDispatcher::ListenerId _keyListener = 0;

    std::map<std::string, ScreenFactory> _screenFactories;
    std::shared_ptr<popups::MenuPopupFactory> _popupFactory;
    std::shared_ptr<popups::PopupVisibilityHandler> _currentPopupHandler;
    std::shared_ptr<popups::ConfirmationPopupHandler> _confirmation;
    std::shared_ptr<popups::CreateOnlineGamePopupHandler> _createOnlineGame;
    std::shared_ptr<popups::SelectOnlineFriendsPopupHandler> _selectOnlineFriends;
    std::shared_ptr<popups::SpeciesSelectionPopupHandler> _speciesSelection;
    std::shared_ptr<popups::PlayerTypeSelectionPopupHandler> _playerTypeSelection;
    std::shared_ptr<popups::TutorialPopupHandler> _tutorial;
    std::shared_ptr<popups::HelpScreenPopupHandler> _helpScreen;
    std::shared_ptr<popups::BlockScreenInteractionPopupHandler> _blockScreenInteraction;
};

using TavimoreScreenNavigatorNodePtr = std::shared_ptr<TavimoreScreenNavigatorNode>;

}  // namespace tavimore::display::navigation
