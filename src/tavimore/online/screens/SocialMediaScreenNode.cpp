/*
 * Turns presses on the account buttons into calls on the back-end node and waits for events to
 * learn how they ended. A press on a linked account leads through confirm() to an unlink; on an
 * unlinked one it leads to block(), then to the node directly or to a platform extension whose
 * callback hands its result to the node. unblock() runs when the node reports back, when the
 * platform gives nothing usable, or when the screen is left. Two listener sets sit on the node:
 * one refreshes the buttons while the screen is active, the other lasts for one blocked sign-in.
 */
#include "tavimore/online/screens/SocialMediaScreenNode.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/platform/FacebookSignIn.h"
#include "tavimore/backend/platform/GooglePlusSignIn.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/display/navigation/popups/BlockScreenInteractionPopupHandler.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/MenuSupport.h"

namespace tavimore::online::screens {

// Ties _backend to the global name "Backend". The methods here only read it, through backend(),
// and test the result for null, because the weak pointer can expire between two calls.
ORVIK_DEFINE_CLASS(SocialMediaScreenNode, "com.veltrane.display.navigation.screens.menu::SocialMediaScreenNode",
                   display::navigation::screens::menu::ButtonsMenuScreenNode,
                   .field("backend", "GlobalReference", "Backend", &SocialMediaScreenNode::_backend))

using backend::BackendEvent;
using backend::BackendNode;
using backend::BackendResponseEvent;
using display::navigation::events::NavigatorConfirmationPopupEvent;
using display::navigation::screens::menu::ButtonsMenuScreenSprite;
using display::navigation::screens::menu::MenuConst;
using quandrel::event::Listener;

SocialMediaScreenNode::SocialMediaScreenNode(double maxScale, double maxGameUIScale,
                                             std::shared_ptr<engine::audio::SoundManager> audioManager,
                                             SignIns signIns)
    : ButtonsMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager)), _signIns(std::move(signIns)) {}

// The flag goes down first, so that a platform callback arriving from now on returns before it
// touches a member. The listeners on the blocking node are removed by hand instead of through
// unblock(), which would also work on the navigator's popups.
SocialMediaScreenNode::~SocialMediaScreenNode() {
    *_alive = false;
    stopWaitingForBlocker();
    detachRefresh();
    if (_blockedOn) {
        _blockedOn->removeEventListener(BackendEvent::CONNECTED,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
        _blockedOn->removeEventListener(BackendEvent::DISCONNECTED,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
        _blockedOn->removeEventListener(BackendResponseEvent::RESPONSE,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingResponse));
    }
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> SocialMediaScreenNode::createSprite() {
    // The account captions are longer than the other menus'.
    auto sprite = std::make_shared<ButtonsMenuScreenSprite>(maxScale(), assetManager(), localeService(),
                                                            ButtonsMenuScreenSprite::BUTTON_WIDTH + BUTTON_WIDTH_EXTRA);
    // Takes a member function pointer so that one lambda can make and wire all five buttons. The
    // order of the calls below is the order in which the buttons are added to the sprite.
    auto add = [&](void (SocialMediaScreenNode::*action)()) {
        auto button = sprite->addButton("");
        button->addNoticeListener(engine::ui::Button::TRIGGERED,
                                  [this, action](engine::notice::Notice&) { (this->*action)(); });
        return button;
    };
    _googlePlay = add(&SocialMediaScreenNode::onGooglePlay);
    _facebook = add(&SocialMediaScreenNode::onFacebook);
    _googlePlus = add(&SocialMediaScreenNode::onGooglePlus);
    _logOut = add(&SocialMediaScreenNode::onLogOut);
    _back = add(&SocialMediaScreenNode::onBack);
    // These two captions do not depend on the account state, so they are set once here;
    // refreshButtons() rewrites the other three.
    sprite->changeButtonText(*_logOut, localeService()->getString(MenuConst::MENU_UI_BUNDLE,
                                                                  MenuConst::SOCIAL_LOG_OUT_TEXT));
    sprite->changeButtonText(*_back, localeService()->getString(MenuConst::MENU_UI_BUNDLE, MenuConst::BACK_TEXT));
    refreshButtons();
    return sprite;
}

bool SocialMediaScreenNode::linked(const char* socialID) const {
    auto node = backend();
    if (!node) return false;
    const auto& ids = node->socialIDs();
    return std::find(ids.begin(), ids.end(), socialID) != ids.end();
}

void SocialMediaScreenNode::refreshButtons() {
    auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(this->sprite());
    // Both the sprite and the buttons must exist. An event or a direct call that comes earlier
    // changes nothing, and onActivated() refreshes again.
    if (!sprite || !_googlePlay) return;
    auto node = backend();
    const bool network = node && node->networkAvailable();
    const auto& texts = *localeService();
    // Picks the caption by link state alone: with only Facebook linked, its button gets the
    // disconnect text and the two Google buttons keep their connect texts, with or without a
    // network.
    auto caption = [&](const display::components::PanelButton& button, const char* socialID,
                       std::string_view connectKey, std::string_view disconnectKey) {
        sprite->changeButtonText(button,
                                 texts.getString(MenuConst::MENU_UI_BUNDLE, linked(socialID) ? disconnectKey : connectKey));
    };
    caption(*_googlePlay, BackendNode::GOOGLE_PLAY_SOCIAL_ID, MenuConst::SOCIAL_GY_CONNECT_TEXT,
            MenuConst::SOCIAL_GY_DISCONNECT_TEXT);
    caption(*_facebook, BackendNode::FACEBOOK_SOCIAL_ID, MenuConst::SOCIAL_FB_CONNECT_TEXT,
            MenuConst::SOCIAL_FB_DISCONNECT_TEXT);
    caption(*_googlePlus, BackendNode::GOOGLE_PLUS_SOCIAL_ID, MenuConst::SOCIAL_GP_CONNECT_TEXT,
            MenuConst::SOCIAL_GP_DISCONNECT_TEXT);
    _googlePlay->setEnabled(network);
    _facebook->setEnabled(network);
    _googlePlus->setEnabled(network);
    // network is false when there is no node, so the short circuit also guards the dereference.
    // Back stays enabled below, so the screen can be left while offline.
    _logOut->setEnabled(network && node->authenticated());
    _back->setEnabled(true);
}

void SocialMediaScreenNode::onGooglePlay() {
    auto node = backend();
    // The disabled flag stops a second press from starting another sign-in or unlink while one is
    // still running.
    if (!node || _interactionDisabled) return;
    if (linked(BackendNode::GOOGLE_PLAY_SOCIAL_ID)) {
        unlink(BackendNode::GOOGLE_PLAY_SOCIAL_ID);
        return;
    }
    // Without an authenticated player, or with no account linked yet, the player is asked first.
    // With one account already linked and the player authenticated, the sign-in starts at once.
    if (!node->authenticated() || node->socialIDs().empty()) {
        confirm(MenuConst::CONNECT_GP_SOCIAL_POPUP_TITLE_TEXT, MenuConst::CONNECT_GP_SOCIAL_POPUP_TEXT,
                MenuConst::CONNECT_FIRST_SOCIAL_POPUP_CONFIRM_TEXT, MenuConst::CONNECT_FIRST_SOCIAL_POPUP_CANCEL_TEXT,
                [this] {
                    block();
                    // The node is looked up again because any amount of time may pass before the
                    // player confirms. block() also does nothing without a node, so no blocker is
                    // left up in that case.
                    if (auto again = backend()) again->connectWithGooglePlay();
                });
        return;
    }
    block();
    node->connectWithGooglePlay();
}

void SocialMediaScreenNode::onFacebook() {
    if (!backend() || _interactionDisabled) return;
    if (linked(BackendNode::FACEBOOK_SOCIAL_ID)) {
        unlink(BackendNode::FACEBOOK_SOCIAL_ID);
        return;
    }
    // Blocks before the extension is called, so that a callback which answers at once finds a
    // block to lift. The missing-extension branch relies on this order too.
    block();
    if (!_signIns.facebook) {
        runtime::Trace::line("facebook sign-in: unavailable");
        unblock();
        return;
    }
    _signIns.facebook->init(_signIns.facebookAppId);
    std::vector<std::string> permissions(std::begin(FACEBOOK_PERMISSIONS), std::end(FACEBOOK_PERMISSIONS));
    // Shared with the callback and made anew for each press: only the first answer of this session
    // is acted on, and later ones return at the first test.
    auto first = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = _alive;
    _signIns.facebook->openReadSession(
        permissions, false,
        [this, first, alive](backend::platform::FacebookSignIn::Outcome outcome, const std::string& token) {
            // The order matters: neither of these tests reads a member, so they may run after the
            // screen is gone. The weak pointer covers a flag already freed, the value one whose
            // owner is just being destroyed.
            if (!*first || alive.expired() || !*alive.lock()) return;
            *first = false;
            using Outcome = backend::platform::FacebookSignIn::Outcome;
            auto node = backend();
            if (outcome == Outcome::Opened && !token.empty() && node) {
                // The screen stays blocked here, since the sign-in now goes on in the back-end;
                // its events call unblock(). An Opened outcome with an empty token falls through
                // instead and unblocks below.
                node->connectWithFacebook(token);
                return;
            }
            // The name only: a session's details may hold the token.
            runtime::Trace::line(std::string("facebook sign-in: ") +
                                 (outcome == Outcome::Opened ? "opened without a token"
                                                             : backend::platform::FacebookSignIn::outcomeName(outcome)));
            unblock();
        });
}

void SocialMediaScreenNode::onGooglePlus() {
    if (!backend() || _interactionDisabled) return;
    if (linked(BackendNode::GOOGLE_PLUS_SOCIAL_ID)) {
        unlink(BackendNode::GOOGLE_PLUS_SOCIAL_ID);
        return;
    }
    block();
    auto extension = _signIns.googlePlus;
    if (!extension) {
        runtime::Trace::line("google+ sign-in: unavailable");
        unblock();
        return;
    }
    std::vector<std::string> scopes(std::begin(GOOGLE_PLUS_SCOPES), std::end(GOOGLE_PLUS_SCOPES));
    std::weak_ptr<bool> alive = _alive;
    // The callback holds its own reference to the extension, because signIn() starts only when the
    // setup has finished and the local pointer is gone by then. Both callbacks test the alive flag
    // anew, as the screen may go away between the two steps.
    extension->setupForSignIn(_signIns.googleClientId, scopes, [this, alive, extension] {
        if (alive.expired() || !*alive.lock()) return;
        extension->signIn([this, alive](bool success, std::string idToken, std::string code) {
            if (alive.expired() || !*alive.lock()) return;
            auto node = backend();
            // A code is preferred, and the ID token goes along with it. With an empty code and a
            // non-empty token the token is sent alone; when both are empty, even a reported
            // success counts as failed and unblocks the screen.
            if (success && node && !code.empty()) {
                node->connectWithGooglePlus(idToken, code, true);
            } else if (success && node && !idToken.empty()) {
                node->connectWithGooglePlus(idToken, std::nullopt, false);
            } else {
                runtime::Trace::line("google+ sign-in: failed");
                unblock();
            }
        });
    });
}

void SocialMediaScreenNode::onLogOut() {
    if (auto node = backend()) node->logout();
    // Shows at once whatever the node's state is after the call. Changes that come later arrive
    // through the refresh listeners.
    refreshButtons();
}

void SocialMediaScreenNode::onBack() {
    menus::support::navigatorOf(*this).popScreen(true);
}

void SocialMediaScreenNode::unlink(const char* socialID) {
    auto node = backend();
    // The callers have checked that socialID is linked, so a count of 1 means it is the last one.
    // That changes only the popup's wording: with two linked accounts the ordinary text is shown,
    // with one the special text, and the action is the same.
    const bool last = node && node->socialIDs().size() == 1;
    // The action runs after this method has returned, so it captures a string of its own.
    std::string id = socialID;
    auto action = [this, id] {
        if (auto again = backend()) again->unregisterSocialAccount(id);
    };
    if (last) {
        confirm(MenuConst::DISCONNECT_LAST_SOCIAL_POPUP_TITLE_TEXT, MenuConst::DISCONNECT_LAST_SOCIAL_POPUP_TEXT,
                MenuConst::DISCONNECT_LAST_SOCIAL_POPUP_CONFIRM_TEXT,
                MenuConst::DISCONNECT_LAST_SOCIAL_POPUP_CANCEL_TEXT, action);
    } else {
        confirm(MenuConst::DISCONNECT_SOCIAL_POPUP_TITLE_TEXT, MenuConst::DISCONNECT_SOCIAL_POPUP_TEXT,
                MenuConst::DISCONNECT_SOCIAL_POPUP_CONFIRM_TEXT, MenuConst::DISCONNECT_SOCIAL_POPUP_CANCEL_TEXT, action);
    }
}

void SocialMediaScreenNode::confirm(std::string_view title, std::string_view text, std::string_view confirmText,
                                    std::string_view cancelText, std::function<void()> onConfirm) {
    const auto& texts = *localeService();
    auto get = [&](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    auto& navigator = menus::support::navigatorOf(*this);
    // Must come before the two assignments below, because it clears _onConfirm and _popupShown. It
    // also removes the listeners of an earlier popup, so that one confirmation cannot run an
    // action twice.
    stopListeningToPopup();
    _onConfirm = std::move(onConfirm);
    _popupShown = true;
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                               Listener::of(this, &SocialMediaScreenNode::onPopupConfirmed));
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                               Listener::of(this, &SocialMediaScreenNode::onPopupCancelled));
    navigator.showConfirmationPopup(get(title), get(text), get(confirmText), get(cancelText), true);
}

void SocialMediaScreenNode::onPopupConfirmed() {
    // Moved out first, since stopListeningToPopup() empties _onConfirm. The action runs last,
    // after the hide was requested, because it may call block() and ask for a popup of its own.
    auto action = std::move(_onConfirm);
    stopListeningToPopup();
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
    if (action) action();
}

void SocialMediaScreenNode::onPopupCancelled() {
    stopListeningToPopup();
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

// Can be called at any time: the pending action is dropped in every case, and the listeners are
// removed only if confirm() had added them. The cast yields null when the screen has no navigator,
// and the removal is then skipped.
void SocialMediaScreenNode::stopListeningToPopup() {
    _onConfirm = nullptr;
    if (!_popupShown) return;
    _popupShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                                       Listener::of(this, &SocialMediaScreenNode::onPopupConfirmed));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                                       Listener::of(this, &SocialMediaScreenNode::onPopupCancelled));
    }
}

void SocialMediaScreenNode::block() {
    auto node = backend();
    // A repeated call must not add the three listeners twice. Without a node nothing could report
    // the end of the sign-in, so the screen is not blocked at all.
    if (_interactionDisabled || !node) return;
    _interactionDisabled = true;
    if (_hideBlockerWhenShown) {
        // Its show still waits behind another popup: let it come and stay.
        stopWaitingForBlocker();
    } else {
        menus::support::navigatorOf(*this).showBlockInteractionPopup(true);
    }
    // Holds the node strongly until unblock(), so the listeners come off the very node they were
    // put on, even if backend() has changed or expired by then.
    _blockedOn = node;
    node->addEventListener(BackendEvent::CONNECTED, Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
    node->addEventListener(BackendEvent::DISCONNECTED,
                           Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
    node->addEventListener(BackendResponseEvent::RESPONSE,
                           Listener::of(this, &SocialMediaScreenNode::onBlockingResponse));
}

void SocialMediaScreenNode::unblock() {
    if (!_interactionDisabled) return;
    // The flag and the listeners are cleared before the navigator is looked at, so a screen that
    // has already lost its navigator still ends in the unblocked state.
    _interactionDisabled = false;
    if (_blockedOn) {
        _blockedOn->removeEventListener(BackendEvent::CONNECTED,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
        _blockedOn->removeEventListener(BackendEvent::DISCONNECTED,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingBackendEvent));
        _blockedOn->removeEventListener(BackendResponseEvent::RESPONSE,
                                        Listener::of(this, &SocialMediaScreenNode::onBlockingResponse));
        _blockedOn.reset();
    }
    if (!navigator()) return;
    auto& navigator = menus::support::navigatorOf(*this);
    // Hides only if the current popup is the blocker. For example, the player confirms a first
    // Google Play sign-in and the node disconnects while the confirmation is still closing: the
    // current handler is then not the blocker, and the code below waits for it.
    if (std::dynamic_pointer_cast<display::navigation::popups::BlockScreenInteractionPopupHandler>(
            navigator.currentPopupHandler())) {
        navigator.hideBlockInteractionPopup(true);
        return;
    }
    // The blocker waits for another popup to leave (the confirmation just
    // closing); a hide now would be lost and leave it up for good, so it
    // goes once it has appeared.
    _hideBlockerWhenShown = true;
    navigator.addEventListener(display::navigation::events::NavigatorPopupEvent::SHOW,
                               Listener::of(this, &SocialMediaScreenNode::onNavigatorPopupShown));
}

void SocialMediaScreenNode::onNavigatorPopupShown() {
    if (!navigator()) return;
    auto& navigator = menus::support::navigatorOf(*this);
    // SHOW can announce another popup as well, so the wait goes on until the blocker is the
    // current one.
    if (!std::dynamic_pointer_cast<display::navigation::popups::BlockScreenInteractionPopupHandler>(
            navigator.currentPopupHandler())) {
        return;
    }
    // Ends the wait before hiding, so that popups shown afterwards no longer reach this handler.
    stopWaitingForBlocker();
    navigator.hideBlockInteractionPopup(true);
}

void SocialMediaScreenNode::stopWaitingForBlocker() {
    if (!_hideBlockerWhenShown) return;
    _hideBlockerWhenShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(display::navigation::events::NavigatorPopupEvent::SHOW,
                                       Listener::of(this, &SocialMediaScreenNode::onNavigatorPopupShown));
    }
}

// Either event ends the wait: connected means the sign-in got through, disconnected that no answer
// will come on this connection.
void SocialMediaScreenNode::onBlockingBackendEvent(BackendEvent&) {
    unblock();
}

void SocialMediaScreenNode::onBlockingResponse(BackendResponseEvent& event) {
    const auto& response = event.response();
    // Responses to other requests may arrive during the sign-in and must leave the block in place.
    if (response && response->kind() == backend::protocol::wire::AUTHENTICATION) unblock();
}

void SocialMediaScreenNode::onRefreshEvent() {
    refreshButtons();
}

void SocialMediaScreenNode::attachRefresh() {
    auto node = backend();
    // Activating twice on the same node adds nothing. If the back-end node was replaced, the
    // listeners move from the old one to the new one.
    if (!node || _refreshOn == node) return;
    detachRefresh();
    _refreshOn = node;
    for (const char* type : {BackendEvent::DISCONNECTED, BackendEvent::NETWORK_STATUS_CHANGED,
                             BackendResponseEvent::RESPONSE}) {
        node->addEventListener(type, Listener::of(this, &SocialMediaScreenNode::onRefreshEvent));
    }
}

void SocialMediaScreenNode::detachRefresh() {
    if (!_refreshOn) return;
    // This list must match the one in attachRefresh(); a type missing here would stay registered
    // on the node after the screen is left.
    for (const char* type : {BackendEvent::DISCONNECTED, BackendEvent::NETWORK_STATUS_CHANGED,
                             BackendResponseEvent::RESPONSE}) {
        _refreshOn->removeEventListener(type, Listener::of(this, &SocialMediaScreenNode::onRefreshEvent));
    }
    _refreshOn.reset();
}

void SocialMediaScreenNode::onActivated() {
    if (auto node = backend()) node->setSetupActive(true);
    attachRefresh();
    refreshButtons();
}

void SocialMediaScreenNode::onDeactivated() {
    if (auto node = backend()) node->setSetupActive(false);
    detachRefresh();
    // Left during a sign-in: the blocker must not outlive the screen; the
    // back-end finishes the sign-in by itself.
    unblock();
    // Dropping the listeners also drops the pending action, so an unlink that was asked about but
    // not confirmed does not happen once the screen is left.
    if (_popupShown) {
        stopListeningToPopup();
        auto& navigator = menus::support::navigatorOf(*this);
        if (navigator.currentPopupHandler()) navigator.hideConfirmationPopup(false);
    }
}

}  // namespace tavimore::online::screens
