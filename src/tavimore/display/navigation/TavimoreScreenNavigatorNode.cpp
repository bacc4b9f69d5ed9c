/*
 * Keeps the named screen factories, runs the popups and plays the wipe between two screens. The
 * display and its eight popup handlers are built once all four references are set and torn down
 * when they no longer are. An animated transition() creates _wipe, onStep() counts down a few
 * scene steps, startWipe() tweens the display and endWipe() calls the completion callback; without
 * animation or display, transition() calls it at once. The popup methods pass data to a handler
 * and show or hide it, and the back key pops the top screen.
 */
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"

#include <utility>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/input/TextInputNotice.h"
#include "engine/platform/Platform.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/popups/BlockScreenInteractionPopupHandler.h"
#include "tavimore/display/navigation/popups/ConfirmationPopupHandler.h"
#include "tavimore/display/navigation/popups/CreateOnlineGamePopupHandler.h"
#include "tavimore/display/navigation/popups/HelpScreenPopupHandler.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"
#include "tavimore/display/navigation/popups/PlayerTypeSelectionPopupHandler.h"
#include "tavimore/display/navigation/popups/SelectOnlineFriendsPopupHandler.h"
#include "tavimore/display/navigation/popups/SpeciesSelectionPopupHandler.h"
#include "tavimore/display/navigation/popups/TutorialPopupHandler.h"
#include "tavimore/display/navigation/screens/BaseScreenNode.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::navigation {

// The list given with onReferencesChanged repeats the names of the four fields registered above
// it, so a renamed field has to be changed in both places.
ORVIK_DEFINE_CLASS(
    TavimoreScreenNavigatorNode, "com.veltrane.display.navigation::TavimoreScreenNavigatorNode",
    quandrel::display::ScreenNavigatorNode,
    .field("root", "ObjectReference", "QuandrelRoot", &TavimoreScreenNavigatorNode::_root)
        .field("assetManager", "ObjectReference", "AssetManager", &TavimoreScreenNavigatorNode::_assetManager)
        .field("localeService", "ObjectReference", "LocaleService", &TavimoreScreenNavigatorNode::_localeService)
        .field("audioManager", "ObjectReference", "AudioManager", &TavimoreScreenNavigatorNode::_audioManager)
        .method("onReferencesChanged", "OnReferenceChanged", "root, assetManager, localeService, audioManager",
                &TavimoreScreenNavigatorNode::onReferencesChanged))

using engine::animation::Tween;
using quandrel::event::Listener;
using screens::BaseScreenNode;

namespace {

// False for a null screen and for one that is not a BaseScreenNode, since the cast gives null for
// both; callers need no check of their own.
bool isGameScreen(const quandrel::display::ScreenNodePtr& screen) {
    const auto* base = dynamic_cast<const BaseScreenNode*>(screen.get());
    return base && base->isGameScreen();
}

bool isButtonsMenu(const quandrel::display::ScreenNodePtr& screen) {
    return dynamic_cast<const screens::menu::ButtonsMenuScreenNode*>(screen.get()) != nullptr;
}

}  // namespace

// A null clock means the main one. The clock is held as a plain pointer and must outlive this
// node, which may still remove a tween from it while being destroyed.
TavimoreScreenNavigatorNode::TavimoreScreenNavigatorNode(double maxScale, double maxGameUIScale,
                                                         engine::animation::AnimationClock* clock)
    : ScreenNavigatorNode(NODE_NAME),
      _maxScale(maxScale),
      _maxGameUIScale(maxGameUIScale),
      _clock(clock ? clock : &engine::animation::AnimationClock::main()),
      _popupFactory(std::make_shared<popups::MenuPopupFactory>()) {}

// Both calls do nothing when there is nothing to release. They are needed here because the key and
// step listeners capture this as a plain pointer, and the handlers hold a reference to this node.
TavimoreScreenNavigatorNode::~TavimoreScreenNavigatorNode() {
    stopListeningToBackKey();
    disposeDisplay();
}

std::shared_ptr<engine::displaylist::DisplayObjectContainer> TavimoreScreenNavigatorNode::displayContainer() {
    return _display;
}

// An empty function removes the entry, so hasScreenFactory() is true just for names that
// createScreen() can call. A replacement takes effect from the next createScreen() on.
void TavimoreScreenNavigatorNode::setScreenFactory(const std::string& name, ScreenFactory factory) {
    if (factory) {
        _screenFactories[name] = std::move(factory);
    } else {
        _screenFactories.erase(name);
    }
}

bool TavimoreScreenNavigatorNode::hasScreenFactory(const std::string& name) const {
    return _screenFactories.count(name) > 0;
}

TavimoreScreenNavigatorNode::ScreenPtr TavimoreScreenNavigatorNode::createScreen(const std::string& name,
                                                                                const runtime::Value& argument) const {
    // Looked up with find, as indexing the map would add an empty factory for an unknown name.
    const auto found = _screenFactories.find(name);
    if (found == _screenFactories.end()) throw runtime::error::IllegalOperationError("no screen named " + name);
    return found->second(argument);
}

void TavimoreScreenNavigatorNode::setPopupFactory(std::shared_ptr<popups::MenuPopupFactory> factory) {
    // Null brings back a default factory, so _popupFactory is never null.
    _popupFactory = factory ? std::move(factory) : std::make_shared<popups::MenuPopupFactory>();
}

// May run more than once with all references set: an existing display is kept, and
// listenToBackKey() returns early when it already listens.
void TavimoreScreenNavigatorNode::onReferencesChanged(bool allSet) {
    if (allSet) {
        if (!_display) {
            createDisplay();
        }
        listenToBackKey();
        return;
    }
    stopListeningToBackKey();
    disposeDisplay();
}

// Expects all references to be set, as root is used right away. The display comes first because
// each handler is built on it.
void TavimoreScreenNavigatorNode::createDisplay() {
    std::shared_ptr<engine::displaylist::DisplayObjectContainer> root = _root.lock();
    _display = std::make_shared<TavimoreScreenNavigatorSprite>(_maxScale, _assetManager.lock());
    root->addChild(_display);
    std::shared_ptr<engine::audio::SoundManager> audio = _audioManager.lock();
    _confirmation = std::make_shared<popups::ConfirmationPopupHandler>(*this, _display, *_clock, audio);
    _createOnlineGame = std::make_shared<popups::CreateOnlineGamePopupHandler>(*this, _display, *_clock, audio);
    _selectOnlineFriends = std::make_shared<popups::SelectOnlineFriendsPopupHandler>(*this, _display, *_clock, audio);
    _speciesSelection = std::make_shared<popups::SpeciesSelectionPopupHandler>(*this, _display, *_clock, audio);
    _playerTypeSelection = std::make_shared<popups::PlayerTypeSelectionPopupHandler>(*this, _display, *_clock, audio);
    _tutorial = std::make_shared<popups::TutorialPopupHandler>(*this, _display, *_clock, audio);
    _helpScreen = std::make_shared<popups::HelpScreenPopupHandler>(*this, _display, *_clock, audio);
    _blockScreenInteraction =
        std::make_shared<popups::BlockScreenInteractionPopupHandler>(*this, _display, *_clock, audio);
}

// Also runs on a node that never had a display, so each part is checked before it is released. The
// order matters: first whatever could still drive the display, then the handlers built on it, and
// the display last.
void TavimoreScreenNavigatorNode::disposeDisplay() {
    // A wipe without its display ends where it is: its screens stay as they are.
    stopListeningToSteps();
    // The tween exists once the delay has passed. The clock shares ownership of it, so dropping
    // _wipe alone would leave it running.
    if (_wipe && _wipe->tween) {
        _clock->remove(_wipe->tween.get());
    }
    _wipe = nullptr;
    // The handlers first: the tutorial takes its page off the screen.
    for (popups::PopupVisibilityHandler* handler : std::initializer_list<popups::PopupVisibilityHandler*>{
             _confirmation.get(), _createOnlineGame.get(), _selectOnlineFriends.get(), _speciesSelection.get(),
             _playerTypeSelection.get(), _tutorial.get(), _helpScreen.get(), _blockScreenInteraction.get()}) {
        if (handler) {
            handler->dispose();
        }
    }
    _confirmation = nullptr;
    _createOnlineGame = nullptr;
    _selectOnlineFriends = nullptr;
    _speciesSelection = nullptr;
    _playerTypeSelection = nullptr;
    _tutorial = nullptr;
    _helpScreen = nullptr;
    _blockScreenInteraction = nullptr;
    // Cleared together with the handlers, so that none of them stays current after its disposal.
    _currentPopupHandler = nullptr;
    if (_display) {
        // The member is emptied before the display is taken apart, so code reached from these
        // calls finds no display instead of a half-disposed one.
        std::shared_ptr<TavimoreScreenNavigatorSprite> display = std::move(_display);
        _display = nullptr;
        display->removeFromParent();
        display->dispose();
    }
}

void TavimoreScreenNavigatorNode::transition(const ScreenPtr& oldScreen, const ScreenPtr& newScreen, bool animated,
                                             std::function<void()> onComplete) {
    if (_display) {
        // A popup stays above every screen, also one added just now; an
        // uncovered screen goes right beneath the one leaving.
        _display->raisePopupPlace();
        // A pushed screen is already the current one when this runs, while a screen uncovered by a
        // pop is not yet. The same comparison sets _wipe->push below.
        const bool pop = newScreen && newScreen != currentScreen();
        if (pop && oldScreen) {
            const auto leaving = oldScreen->display();
            const auto uncovered = newScreen->display();
            // The index of the leaving screen has a meaning just when both are direct children of
            // the display.
            if (leaving && uncovered && leaving->parent() == _display.get() && uncovered->parent() == _display.get()) {
                _display->addChildAt(uncovered, _display->getChildIndex(leaving.get()));
            }
        }
    }
    // The background is hidden under a game screen and comes back on leaving one. From game to
    // game the first branch applies and it stays hidden; between two other screens it is left
    // alone. The callback then runs before transition() returns.
    if (!animated || !_display) {
        if (_display && isGameScreen(newScreen)) {
            _display->setBackgroundVisible(false);
        } else if (_display && isGameScreen(oldScreen)) {
            _display->setBackgroundVisible(true);
        }
        onComplete();
        return;
    }
    // From here the transition goes on over later scene steps, and the callback waits in
    // _wipe->done until endWipe().
    _wipe = std::make_unique<Wipe>();
    _wipe->oldScreen = oldScreen;
    _wipe->newScreen = newScreen;
    _wipe->push = newScreen && newScreen == currentScreen();
    _wipe->framesLeft = TRANSITION_DELAY_STEPS;
    _wipe->done = std::move(onComplete);
    _display->setScreenTransitionActive(true);
    // Sets the value the tween will start from, so the steps of the delay already show the
    // starting picture: a push runs from 1 to 0, a pop from 0 to 1.
    _display->setScreenTransition(_wipe->push ? 1 : 0);
    if (quandrel::core::SceneNode* scene = sceneNode()) {
        scene->addEventListener(quandrel::core::SceneStepEvent::STEP, Listener::keyed(this, [this] { onStep(); }));
        // Remembers the scene that got the listener, so it can be removed there even if this node
        // has left the scene by then.
        _stepScene = scene->selfAs<quandrel::core::SceneNode>();
    }
}

void TavimoreScreenNavigatorNode::stopListeningToSteps() {
    if (std::shared_ptr<quandrel::core::SceneNode> scene = _stepScene.lock()) {
        // The listener is matched by its key, this, so the empty function merely fills the
        // argument.
        scene->removeEventListener(quandrel::core::SceneStepEvent::STEP, Listener::keyed(this, [] {}));
    }
    _stepScene.reset();
}

void TavimoreScreenNavigatorNode::onStep() {
    // With a tween present the wipe has started already, and a second start would put another
    // tween on the same values.
    if (!_wipe || _wipe->tween || !_display) {
        return;
    }
    // Steps are counted down past zero: a delay of 2 goes to 1, then 0, then −1, so the third step
    // starts the wipe.
    if (--_wipe->framesLeft >= 0) {
        return;
    }
    // Unhooked first, as the clock drives the wipe from here on.
    stopListeningToSteps();
    startWipe();
}

// Animates two values over the same time: the wipe itself and the planet's visibility. The planet
// goes to 1 on entering the buttons menu and to 0 on leaving it; otherwise its target is the value
// it has, so it does not change.
void TavimoreScreenNavigatorNode::startWipe() {
    double planetTarget = _display->planetVisibility();
    if (isButtonsMenu(_wipe->newScreen) && !isButtonsMenu(_wipe->oldScreen)) {
        planetTarget = 1;
    } else if (isButtonsMenu(_wipe->oldScreen) && !isButtonsMenu(_wipe->newScreen)) {
        planetTarget = 0;
    }
    // The tween's functions hold the display weakly, so a tween still referenced somewhere neither
    // keeps the display alive nor touches it once it is gone.
    std::weak_ptr<TavimoreScreenNavigatorSprite> weak = _display;
    auto tween = std::make_shared<Tween>(_display.get(), TRANSITION_DURATION, Tween::Easing::Linear);
    tween->animate(
        [weak] {
            auto d = weak.lock();
            return d ? d->screenTransition() : 0.0;
        },
        [weak](double v) {
            if (auto d = weak.lock()) d->setScreenTransition(v);
        },
        _wipe->push ? 0 : 1);
    tween->animate(
        [weak] {
            auto d = weak.lock();
            return d ? d->planetVisibility() : 0.0;
        },
        [weak](double v) {
            if (auto d = weak.lock()) d->setPlanetVisibility(v);
        },
        planetTarget);
    // Weak for the same reason: a tween that completes after the navigator is gone does nothing.
    std::weak_ptr<TavimoreScreenNavigatorNode> self = selfAs<TavimoreScreenNavigatorNode>();
    tween->onComplete([self] {
        if (auto navigator = self.lock()) navigator->endWipe();
    });
    // Stored before the clock gets it: onStep() takes it as the sign of a started wipe, and
    // disposeDisplay() needs it to stop the tween.
    _wipe->tween = tween;
    _clock->add(tween);
}

void TavimoreScreenNavigatorNode::endWipe() {
    if (!_wipe) {
        return;
    }
    // Taken out of the member first, because done() may start another transition, which fills
    // _wipe anew. The local keeps this wipe and its callback alive until the call returns.
    std::unique_ptr<Wipe> wipe = std::move(_wipe);
    if (_display) {
        _display->setScreenTransitionActive(false);
        if (wipe->push) {
            // After a push the new screen is asked first, so the background stays hidden from one
            // game screen to the next.
            if (isGameScreen(wipe->newScreen)) {
                _display->setBackgroundVisible(false);
            } else if (isGameScreen(wipe->oldScreen)) {
                _display->setBackgroundVisible(true);
            }
        } else if (isGameScreen(wipe->oldScreen)) {
            _display->setBackgroundVisible(true);
        } else if (isGameScreen(wipe->newScreen)) {
            _display->setBackgroundVisible(false);
        }
    }
    // Called last, when the display has left its transition state and the background is settled.
    wipe->done();
}

// Returns whether the key counts as a back key, not whether a screen was popped: Back on the last
// remaining screen changes nothing and still gives true. Escape while a text input has the focus
// gives false, so it stays with the input.
bool TavimoreScreenNavigatorNode::handleKeyDown(engine::input::Key key, bool textInputFocused) {
    const bool back = key == engine::input::Key::Back || (key == engine::input::Key::Escape && !textInputFocused);
    if (!back) {
        return false;
    }
    // A top screen that is not a BaseScreenNode has no say in this and counts as accepting the
    // key.
    const auto* top = dynamic_cast<const BaseScreenNode*>(currentScreen().get());
    if (screenCount() > 1 && !inTransition() && (!top || top->acceptsBackKey())) {
        popScreen(true);
    }
    return true;
}

void TavimoreScreenNavigatorNode::listenToBackKey() {
    // A listener id of 0 means not listening. The early returns below leave it at 0, so a later
    // call can try again.
    if (_keyListener != 0) {
        return;
    }
    quandrel::core::SceneNode* scene = sceneNode();
    if (!scene) {
        return;
    }
    auto plugin = std::dynamic_pointer_cast<quandrel::display::DisplayPlugin>(
        scene->getPluginByClass(quandrel::display::DisplayPlugin::staticClass()));
    if (!plugin || !plugin->engine()) {
        return;
    }
    std::shared_ptr<engine::core::Engine> engine = plugin->engine();
    // Kept in a member because the id belongs to this platform: removal has to go there, without
    // looking up scene and plugin again.
    _platform = engine->platform();
    // Held weakly, so the listener does not keep the stage alive. An expired stage counts as
    // having no focus, and Escape then acts as a back key.
    std::weak_ptr<engine::displaylist::Stage> stage = engine->stage();
    _keyListener = _platform->addNoticeListener(engine::input::TextInputNotice::KEY_DOWN,
                                                [this, stage](engine::notice::Notice& n) {
                                                    auto* key = dynamic_cast<engine::input::TextInputNotice*>(&n);
                                                    if (!key) return;
                                                    auto s = stage.lock();
                                                    handleKeyDown(key->key(), s && s->focus() != nullptr);
                                                });
}

void TavimoreScreenNavigatorNode::stopListeningToBackKey() {
    if (_platform && _keyListener != 0) {
        _platform->removeNoticeListener(_keyListener);
    }
    // Reset in any case, so that a repeated call does nothing and listenToBackKey() can register
    // anew.
    _keyListener = 0;
    _platform = nullptr;
}

// Turns a call made while there is no display, and so no handler, into a null reference error. The
// popup methods go through it in their first use of a handler and may then use the member
// directly.
template <class H>
H& TavimoreScreenNavigatorNode::handler(const std::shared_ptr<H>& h) const {
    if (!h) {
        throw runtime::error::TypeError::nullReference();
    }
    return *h;
}

void TavimoreScreenNavigatorNode::showConfirmationPopup(const std::string& title, const std::string& text,
                                                        const std::string& confirmText, const std::string& cancelText,
                                                        bool animated) {
    // The data goes in before the popup is shown. The other popups that take data follow the same
    // order.
    handler(_confirmation).setData(popups::ConfirmationPopupHandler::Data{title, text, confirmText, cancelText});
    _confirmation->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideConfirmationPopup(bool animated) {
    // Null data marks the popup as having nothing to show; it is cleared before hiding, while the
    // tutorial does it the other way round.
    handler(_confirmation).setData(std::nullopt);
    _confirmation->hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showCreateOnlineGamePopup(bool animated, int32_t playerCount, bool publicAccess) {
    handler(_createOnlineGame).setData(popups::CreateOnlineGamePopupHandler::Data{playerCount, publicAccess});
    _createOnlineGame->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideCreateOnlineGamePopup(bool animated) {
    handler(_createOnlineGame).setData(std::nullopt);
    _createOnlineGame->hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showSelectOnlineFriendsPopup(bool animated, orvik::collection::ArrayListPtr friends,
                                                               int32_t requiredCount) {
    // The list is moved into the data, so the handler shares the caller's list object and does not
    // get a copy of its elements.
    handler(_selectOnlineFriends)
        .setData(popups::SelectOnlineFriendsPopupHandler::Data{std::move(friends), requiredCount});
    _selectOnlineFriends->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideSelectOnlineFriendsPopup(bool animated) {
    handler(_selectOnlineFriends).setData(std::nullopt);
    _selectOnlineFriends->hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showSpeciesSelectionPopup(
    bool animated, std::vector<std::shared_ptr<model::Species>> availableSpecies, bool showInfoButtons) {
    handler(_speciesSelection)
        .setData(popups::SpeciesSelectionPopupHandler::Data{std::move(availableSpecies), showInfoButtons});
    _speciesSelection->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideSpeciesSelectionPopup(bool animated) {
    handler(_speciesSelection).setData(std::nullopt);
    _speciesSelection->hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showPlayerSelectionPopup(bool animated, int32_t playerIndex,
                                                           std::optional<std::string> playerName) {
    handler(_playerTypeSelection)
        .setData(popups::PlayerTypeSelectionPopupHandler::Data{playerIndex, std::move(playerName)});
    _playerTypeSelection->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hidePlayerSelectionPopup(bool animated) {
    handler(_playerTypeSelection).setData(std::nullopt);
    _playerTypeSelection->hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showTutorialPopup(bool animated, const std::string& tutorialID) {
    handler(_tutorial).setData(tutorialID);
    _tutorial->showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideTutorialPopup(bool animated) {
    // The local pointer keeps the handler alive until setData() below, even if hiding leads to
    // disposeDisplay() and the member is emptied. The tutorial's data is cleared after hiding, so
    // hidePopup() still finds it.
    std::shared_ptr<popups::TutorialPopupHandler> tutorial = _tutorial;
    handler(tutorial).hidePopup(animated);
    tutorial->setData(std::nullopt);
}

void TavimoreScreenNavigatorNode::showHelpScreenPopup(bool animated) {
    // Takes no data, and is the one popup shown with the second argument true.
    handler(_helpScreen).showPopup(animated, true);
}

void TavimoreScreenNavigatorNode::hideHelpScreenPopup(bool animated) {
    handler(_helpScreen).hidePopup(animated);
}

void TavimoreScreenNavigatorNode::showBlockInteractionPopup(bool animated) {
    // Takes no data either, so showing and hiding need no setData() call.
    handler(_blockScreenInteraction).showPopup(animated, false);
}

void TavimoreScreenNavigatorNode::hideBlockInteractionPopup(bool animated) {
    handler(_blockScreenInteraction).hidePopup(animated);
}

}  // namespace tavimore::display::navigation
