/*
 * Builds the menu that leads into local, tutorial and online games and carries out its presses.
 * createSprite makes the buttons; a press then either pushes a registered screen by name or puts a
 * game root into the scene and pushes the screen that shows it. The back-end node arrives through
 * a property, and its sign-in events are followed between onActivated and onDeactivated. A saved
 * game that fails to load ends in refuseSavedGame, whose popup answers come back as navigator
 * events. Both sets of listeners are taken off again when the menu is left.
 */
#include "tavimore/menus/PlayMenuScreenNode.h"

#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/IOnlineStatus.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"

namespace tavimore::menus {

// The property lets the framework hand over the node called "Backend" through setBackendValue.
ORVIK_DEFINE_CLASS(PlayMenuScreenNode, "com.veltrane.display.navigation.screens.menu::PlayMenuScreenNode",
                   display::navigation::screens::menu::ButtonsMenuScreenNode,
                   .property("backend", "GlobalReference", "Backend", &PlayMenuScreenNode::setBackendValue,
                             &PlayMenuScreenNode::backendValue))

using display::navigation::events::NavigatorConfirmationPopupEvent;
using display::navigation::screens::menu::ButtonsMenuScreenSprite;
using display::navigation::screens::menu::MenuConst;

PlayMenuScreenNode::PlayMenuScreenNode(double maxScale, double maxGameUIScale,
                                       std::shared_ptr<engine::audio::SoundManager> audioManager)
    : ButtonsMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager)) {}

PlayMenuScreenNode::~PlayMenuScreenNode() {
    // _listenedBackend owns the node, so it still exists here to have its listeners removed.
    listenToBackend(false);
}

// May run before the display exists. The weak reference and the raw interface pointer come from
// the same node and are set together; a node that is no IOnlineStatus gives a null status, which
// counts as signed out. Attaching listeners is left to onActivated, while a null node takes them
// off at once.
void PlayMenuScreenNode::setBackendValue(const runtime::Value& value) {
    auto node = value.as<quandrel::core::Node>();
    _backendNode = node;
    _backendStatus = dynamic_cast<IOnlineStatus*>(node.get());
    if (!node) listenToBackend(false);
    refreshOnlineButton();
}

runtime::Value PlayMenuScreenNode::backendValue() const {
    return runtime::Value(_backendNode.lock());
}

void PlayMenuScreenNode::refreshOnlineButton() {
    // No button until createSprite has run.
    if (!_online) return;
    // The expired test has to come first: _backendStatus is a raw pointer into the node and would
    // dangle once the node is gone.
    const bool signedIn = !_backendNode.expired() && _backendStatus && _backendStatus->signedIn();
    _online->setEnabled(signedIn && navigator() &&
                        support::navigatorOf(*this).hasScreenFactory(ScreenNames::ONLINE_MENU_SCREEN));
}

// Moves the listeners to the current back-end, or to none when `listen` is false or the node has
// expired. If the target is the node already listened to, nothing happens, so calling it twice
// with true does not attach a second pair. Going from node A to node B removes each event type
// from A before adding it to B.
void PlayMenuScreenNode::listenToBackend(bool listen) {
    auto node = listen ? _backendNode.lock() : nullptr;
    if (_listenedBackend == node) return;
    for (const char* type : {IOnlineStatus::CONNECTED, IOnlineStatus::DISCONNECTED}) {
        if (_listenedBackend) {
            _listenedBackend->removeEventListener(
                type, quandrel::event::Listener::of(this, &PlayMenuScreenNode::refreshOnlineButton));
        }
        if (node) {
            node->addEventListener(type, quandrel::event::Listener::of(this, &PlayMenuScreenNode::refreshOnlineButton));
        }
    }
    // A strong reference: the node stays alive for as long as the listeners are on it.
    _listenedBackend = node;
}

void PlayMenuScreenNode::onActivated() {
    // Events sent while the menu was inactive were missed, so the button is also recomputed from
    // the present state.
    listenToBackend(true);
    refreshOnlineButton();
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> PlayMenuScreenNode::createSprite() {
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(ButtonsMenuScreenNode::createSprite());
    const auto& texts = *localeService();
    auto text = [&](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    auto& navigator = support::navigatorOf(*this);
    // The display can be made again after the save is gone; without the reset resumeButton() would
    // still return the old button.
    _resume = nullptr;
    if (support::gameRootsOf(*this)->hasSavedGame()) {
        _resume = sprite->addButton(text(MenuConst::RESUME_TEXT));
        _resume->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onResume(); });
    }
    _local = sprite->addButton(text(MenuConst::LOCAL_GAME_TEXT));
    _local->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onLocalGame(); });
    _online = sprite->addButton(text(MenuConst::ONLINE_GAME_TEXT));
    _online->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        // Asked again at the press, so a press that arrives while the button is dimmed opens
        // nothing.
        if (!_online->isEnabled()) return;
        support::pushNamedScreen(*this, ScreenNames::ONLINE_MENU_SCREEN);
    });
    // Has to follow the assignment of _online, since the refresh returns early without it.
    refreshOnlineButton();
    auto account = sprite->addButton(text(MenuConst::SOCIAL_MEDIA_TEXT));
    // Decided once, here; unlike ONLINE GAME this button is not refreshed later.
    account->setEnabled(navigator.hasScreenFactory(ScreenNames::SOCIAL_MEDIA_SCREEN));
    account->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        support::pushNamedScreen(*this, ScreenNames::SOCIAL_MEDIA_SCREEN);
    });
    sprite->addButton(text(MenuConst::BACK_TEXT))
        ->addNoticeListener(engine::ui::Button::TRIGGERED,
                            [this](engine::notice::Notice&) { support::navigatorOf(*this).popScreen(true); });
    return sprite;
}

// Creates the screen, then the root, loads the players and adds the root, and pushes the screen
// last. A runtime error from the root's creation, loading or set-up becomes a refusal; other
// exception types, and errors from createScreen, go on to the caller.
void PlayMenuScreenNode::onResume() {
    auto factory = support::gameRootsOf(*this);
    // Made first: without a game screen no root joins the scene.
    auto screen = support::navigatorOf(*this).createScreen(ScreenNames::GAME_SCREEN);
    try {
        std::shared_ptr<UIGameRootNode> root = factory->createLocalRoot(maxGameUIScale(), {});
        root->loadSavedPlayerData();
        // The set-up and the replay of the log run inside the add; a root
        // whose set-up fails leaves the scene again.
        support::sceneOf(*this).addNode(root);
    } catch (const runtime::error::Error& error) {
        refuseSavedGame(error.toString());
        // The screen made above is dropped without being pushed, so this menu stays in front.
        return;
    }
    support::navigatorOf(*this).pushScreen(screen, true);
}

// The tutorial flag in the settings picks the way: once set, the local set-up opens; otherwise the
// tutorial starts and the flag is set. Without a settings manager nothing can be remembered, so
// the tutorial starts each time.
void PlayMenuScreenNode::onLocalGame() {
    std::shared_ptr<SettingsManager> settings = support::settingsOf(*this);
    if (settings && settings->settingsData()->wasTutorial()) {
        support::navigatorOf(*this).pushScreen(
            quandrel::core::Node::create<SetupLocalGameScreenNode>(maxScale(), maxGameUIScale(), audioManager()),
            true);
        return;
    }
    // Made before the flag is changed: if this throws, the tutorial is not yet marked as seen.
    auto screen = support::navigatorOf(*this).createScreen(ScreenNames::TUTORIAL_GAME_SCREEN);
    if (settings) {
        settings->settingsData()->setWasTutorial(true);
        settings->save();
    }
    std::shared_ptr<TutorialUIGameRootNode> root = support::gameRootsOf(*this)->createTutorialRoot(maxGameUIScale());
    // The players file is written before the root joins the scene, as
    // RulesMenuScreenNode::startTutorial also does.
    root->savePlayerData();
    support::sceneOf(*this).addNode(root);
    support::navigatorOf(*this).pushScreen(screen, true);
}

void PlayMenuScreenNode::refuseSavedGame(const std::string& reason) {
    runtime::Trace::line("resume: " + reason);
    _refusal = reason;
    // onResume is public and can be called when no RESUME button was made.
    if (_resume) _resume->setEnabled(false);
    const auto& texts = *localeService();
    auto text = [&](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    auto& navigator = support::navigatorOf(*this);
    // Clears the listeners of an earlier refusal, so that two refusals in a row do not leave two
    // pairs.
    stopListeningToMessage();
    // The popup's answers are events of the shared navigator. Confirm and cancel both just close
    // the message.
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                               quandrel::event::Listener::of(this, &PlayMenuScreenNode::onMessageClosed));
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                               quandrel::event::Listener::of(this, &PlayMenuScreenNode::onMessageClosed));
    _messageShown = true;
    // The message names the backup file of the request log; the technical reason goes only to the
    // trace and refusal().
    navigator.showConfirmationPopup(
        text(MenuConst::SAVED_GAME_REFUSED_TITLE_TEXT),
        texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::SAVED_GAME_REFUSED_TEXT,
                        {runtime::Value(UIGameRootNode::backupFilename(UIGameRootNode::gameSaveRequestsFilename()))}),
        text(MenuConst::SAVED_GAME_REFUSED_CONFIRM_TEXT), text(MenuConst::BACK_TEXT), true);
}

void PlayMenuScreenNode::onMessageClosed() {
    stopListeningToMessage();
    support::navigatorOf(*this).hideConfirmationPopup(true);
}

// _messageShown is true exactly while the two popup listeners are wanted, which makes repeated
// calls harmless. The checked cast lets it run without a navigator, as it can during teardown.
void PlayMenuScreenNode::stopListeningToMessage() {
    if (!_messageShown) return;
    _messageShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                                       quandrel::event::Listener::of(this, &PlayMenuScreenNode::onMessageClosed));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                                       quandrel::event::Listener::of(this, &PlayMenuScreenNode::onMessageClosed));
    }
}

void PlayMenuScreenNode::onDeactivated() {
    listenToBackend(false);
    // Tested before stopListeningToMessage, which clears the flag. The listeners go first so that
    // nothing sent by the closing popup reaches onMessageClosed.
    if (_messageShown) {
        stopListeningToMessage();
        // Unless something else closed it already.
        auto& navigator = support::navigatorOf(*this);
        if (navigator.currentPopupHandler()) navigator.hideConfirmationPopup(false);
    }
}

}  // namespace tavimore::menus
