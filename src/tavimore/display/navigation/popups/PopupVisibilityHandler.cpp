/*
 * Runs popups one at a time: a show or hide request acts at once, or waits as a listener on the
 * navigator and runs again when the popup in its way has finished moving. A request that goes
 * ahead moves the display's popup visibility to 1 or 0, directly or through a tween, and ends in
 * finishShow or finishHide, whose event wakes the waiting requests. Handlers share the navigator's
 * current handler and the display's popup, so ownership is taken before a reveal and given up
 * before the hide event. After dispose, requests return without effect.
 */
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

#include <utility>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(PopupVisibilityHandler, "com.veltrane.display.navigation.popups::PopupVisibilityHandler",
                   runtime::Object)

using engine::animation::Tween;
using events::NavigatorPopupEvent;
using quandrel::event::Listener;

namespace {
constexpr const char* CLICK_SOUND = "click";
constexpr const char* POPUP_SOUND = "popup";
}  // namespace

// The audio manager may be null; both sounds are then null and the play methods do nothing. The
// sound initializers read the member, because the parameter has been moved from by then, so
// _audioManager must stay declared before the two sounds.
PopupVisibilityHandler::PopupVisibilityHandler(TavimoreScreenNavigatorNode& navigator,
                                               std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                               engine::animation::AnimationClock& clock,
                                               std::shared_ptr<engine::audio::SoundManager> audioManager)
    : _navigator(&navigator),
      _display(std::move(display)),
      _clock(&clock),
      _audioManager(std::move(audioManager)),
      _clickSound(_audioManager ? _audioManager->sound(CLICK_SOUND) : nullptr),
      _popupSound(_audioManager ? _audioManager->sound(POPUP_SOUND) : nullptr),
      _showEvent(std::make_shared<NavigatorPopupEvent>(NavigatorPopupEvent::SHOW)),
      _hideEvent(std::make_shared<NavigatorPopupEvent>(NavigatorPopupEvent::HIDE)) {}

PopupVisibilityHandler::~PopupVisibilityHandler() = default;

void PopupVisibilityHandler::dispose() {
    if (_disposed) {
        return;
    }
    // Waits, tap watch and tween are taken off first, since removing them needs _navigator,
    // _display and _clock, which are cleared below. The waits must go because their callables hold
    // a plain this pointer.
    stopWaiting();
    disarmTapToClose();
    if (_tween && _clock) {
        _clock->remove(_tween.get());
    }
    _tween = nullptr;
    _popup = nullptr;
    _disposed = true;
    _navigator = nullptr;
    _display = nullptr;
    _clock = nullptr;
    _showEvent = nullptr;
    _hideEvent = nullptr;
}

// _tweenTarget is only ever 0 or 1, so the exact comparison holds. When there is no running tween,
// both this and closing are false, and for an owner that means its popup is fully shown.
bool PopupVisibilityHandler::revealing() const noexcept {
    return _tween && !_tween->isComplete() && _tweenTarget == 1;
}

bool PopupVisibilityHandler::closing() const noexcept {
    return _tween && !_tween->isComplete() && _tweenTarget == 0;
}

std::shared_ptr<game::ui::PopupDisplay> PopupVisibilityHandler::createPopupDisplay() {
    throw runtime::error::Error("abstract method");
}

void PopupVisibilityHandler::showPopup(bool animated, bool tapToClose) {
    if (_disposed) {
        return;
    }
    const std::shared_ptr<PopupVisibilityHandler> owner = _navigator->currentPopupHandler();
    if (owner) {
        // The retry repeats the whole call and looks at the owner afresh. If B and C both wait for
        // A to hide, B may take the place first; C then finds B revealing, waits for its show
        // event, and after that hides B and waits for the hide event.
        auto again = [this, animated, tapToClose] { showPopup(animated, tapToClose); };
        if (owner->revealing()) {
            waitFor(NavigatorPopupEvent::SHOW, kShowAfterShow, again);
        } else if (owner->closing()) {
            waitFor(NavigatorPopupEvent::HIDE, kShowAfterHide, again);
        } else {
            // The wait is registered before the hide, because a hide without animation dispatches
            // its event before it returns and a later listener would miss it. The owner may be
            // this same handler; its popup is then closed and a new one built.
            waitFor(NavigatorPopupEvent::HIDE, kShowAfterHide, again);
            owner->hidePopup(animated);
        }
        return;
    }
    // Checked before anything changes, so the throw leaves the place untouched.
    if (_display->popupDisplay() || _display->popupVisibility() != 0) {
        throw runtime::error::Error("can't show a new popup, another one is being processed right now");
    }
    // Built first: a popup that cannot be made leaves the place as it was.
    std::shared_ptr<game::ui::PopupDisplay> popup = createPopupDisplay();
    // Ownership is recorded before the popup goes on the display and the tween starts, so a
    // request arriving during the reveal finds an owner to wait for instead of failing the check
    // above.
    std::shared_ptr<PopupVisibilityHandler> keep = selfAs<PopupVisibilityHandler>();
    _navigator->setCurrentPopupHandler(keep);
    // The placement reads the alignment, so it comes first.
    _display->setPopupAlignment(alignment());
    _popup = popup;
    _display->setPopupDisplay(popup);
    playPopupSound();
    if (!animated) {
        _display->setPopupVisibility(1);
        finishShow(tapToClose);
        return;
    }
    runTween(1, true, [this, tapToClose] { finishShow(tapToClose); });
}

void PopupVisibilityHandler::hidePopup(bool animated) {
    if (_disposed) {
        return;
    }
    const std::shared_ptr<PopupVisibilityHandler> owner = _navigator->currentPopupHandler();
    if (!owner) {
        throw runtime::error::Error("can't hide a new popup, another one is being processed right now");
    }
    // Goes through the virtual method, so the owner's own override runs; a tutorial popup, for
    // example, takes its page off even when another handler was asked to hide.
    if (owner.get() != this) {
        owner->hidePopup(animated);
        return;
    }
    // The reveal is left to finish, so listeners get the show event before the hide event of the
    // same popup.
    if (revealing()) {
        waitFor(NavigatorPopupEvent::SHOW, kHideAfterShow, [this, animated] { hidePopup(animated); });
        return;
    }
    if (closing()) {
        return;
    }
    // Dropped before the close begins, so a tap on a closing popup does not ask for another hide.
    disarmTapToClose();
    playPopupSound();
    if (!animated) {
        _display->setPopupVisibility(0);
        finishHide();
        return;
    }
    runTween(0, false, [this] { finishHide(); });
}

void PopupVisibilityHandler::finishShow(bool tapToClose) {
    // Keeps the handler alive through the dispatch, whose listeners may release the last other
    // reference to it.
    std::shared_ptr<PopupVisibilityHandler> keep = selfAs<PopupVisibilityHandler>();
    // Armed before the show event: a listener may hide the popup during the dispatch, and that
    // hide has to find the tap watch in order to remove it.
    if (tapToClose) {
        armTapToClose();
    }
    dispatchOnNavigator(usable(_showEvent)->resetEvent());
    // A listener of the show event may have disposed this handler.
    if (!_disposed) {
        onShown();
    }
}

void PopupVisibilityHandler::finishHide() {
    std::shared_ptr<PopupVisibilityHandler> keep = selfAs<PopupVisibilityHandler>();
    // The place is emptied before the hide event goes out, because a waiting show runs inside that
    // dispatch and must find no owner and no popup. Visibility is already 0 on both paths that
    // lead here.
    _popup = nullptr;
    _display->setPopupDisplay(nullptr);
    _navigator->setCurrentPopupHandler(nullptr);
    dispatchOnNavigator(usable(_hideEvent)->resetEvent());
}

void PopupVisibilityHandler::runTween(double to, bool easeIn, std::function<void()> done) {
    // An earlier tween leaves the clock first, so that two tweens never write the same visibility.
    if (_tween) {
        _clock->remove(_tween.get());
    }
    _tweenTarget = to;
    _tween = std::make_shared<Tween>(_display.get(), REVEAL_DURATION,
                                     easeIn ? Tween::Easing::EaseIn : Tween::Easing::EaseOut);
    // The accessors hold the display weakly, so they do not prolong its life; once it is gone, the
    // getter gives 0 and the setter does nothing.
    std::weak_ptr<TavimoreScreenNavigatorSprite> weak = _display;
    _tween->animate(
        [weak] {
            auto d = weak.lock();
            return d ? d->popupVisibility() : 0.0;
        },
        [weak](double v) {
            if (auto d = weak.lock()) {
                d->setPopupVisibility(v);
            }
        },
        to);
    // The callbacks passed as done hold a plain this pointer, so they run only after the lock has
    // shown that the handler still exists and is not disposed. The locked pointer also keeps it
    // alive while done runs.
    std::weak_ptr<PopupVisibilityHandler> self = selfAs<PopupVisibilityHandler>();
    _tween->onComplete([self, done = std::move(done)] {
        if (auto handler = self.lock(); handler && !handler->_disposed) {
            done();
        }
    });
    _clock->add(_tween);
}

// Registers a wait that fires once. Handler and slot form the listener's key, so it can be removed
// later with an empty callable under the same key; separate slots keep a waiting show and a
// waiting hide apart on the show event.
void PopupVisibilityHandler::waitFor(const char* type, std::intptr_t slot, std::function<void()> action) {
    TavimoreScreenNavigatorNode* navigator = _navigator;
    navigator->addEventListener(type, Listener::keyed(this, slot, [this, type, slot, action] {
                                    // Copies first: removing the listener may free this very callable.
                                    PopupVisibilityHandler* handler = this;
                                    const char* waited = type;
                                    const std::intptr_t key = slot;
                                    std::function<void()> run = action;
                                    // Removed before the action runs: a retried show may wait
                                    // again under the same type and slot, and a removal afterwards
                                    // would take away that new wait.
                                    if (handler->_navigator) {
                                        handler->_navigator->removeEventListener(waited,
                                                                                 Listener::keyed(handler, key, [] {}));
                                    }
                                    run();
                                }));
}

// Each event type must be paired with the slot that showPopup or hidePopup used with it; a new
// kind of wait needs its own line here.
void PopupVisibilityHandler::stopWaiting() {
    if (!_navigator) {
        return;
    }
    _navigator->removeEventListener(NavigatorPopupEvent::HIDE, Listener::keyed(this, kShowAfterHide, [] {}));
    _navigator->removeEventListener(NavigatorPopupEvent::SHOW, Listener::keyed(this, kShowAfterShow, [] {}));
    _navigator->removeEventListener(NavigatorPopupEvent::SHOW, Listener::keyed(this, kHideAfterShow, [] {}));
}

void PopupVisibilityHandler::armTapToClose() {
    // Only one listener id is kept, so an earlier watch is removed before its id is overwritten.
    disarmTapToClose();
    _tapListener = _display->addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) {
        auto* touches = dynamic_cast<engine::input::TouchNotice*>(&n);
        if (!touches || !_display || !touches->touch(*_display, engine::input::TouchPhase::Ended)) {
            return;
        }
        disarmTapToClose();
        hidePopup(true);
    });
}

void PopupVisibilityHandler::disarmTapToClose() {
    // An id of 0 means that no watch is armed, which makes repeated calls harmless.
    if (_tapListener != 0 && _display) {
        _display->removeNoticeListener(_tapListener);
    }
    _tapListener = 0;
}

void PopupVisibilityHandler::dispatchOnNavigator(quandrel::event::Event& event) {
    // The navigator is null after dispose, and the event is then dropped.
    if (_navigator) {
        _navigator->dispatchEvent(event);
    }
}

void PopupVisibilityHandler::listen(engine::notice::NoticeDispatcher& target, const char* type,
                                    std::function<void(engine::notice::Notice&)> action) {
    // No listener id is kept, so the listener stays on its target; after dispose, or once the
    // handler is gone, the check turns it into a no-op. This is what lets actions capture a plain
    // this pointer.
    std::weak_ptr<PopupVisibilityHandler> self = selfAs<PopupVisibilityHandler>();
    target.addNoticeListener(type, [self, action = std::move(action)](engine::notice::Notice& notice) {
        if (auto handler = self.lock(); handler && !handler->_disposed) {
            action(notice);
        }
    });
}

void PopupVisibilityHandler::playClick() {
    if (_audioManager && _clickSound) {
        _audioManager->playEffect(_clickSound, true);
    }
}

void PopupVisibilityHandler::playPopupSound() {
    if (_audioManager && _popupSound) {
        _audioManager->playEffect(_popupSound, true);
    }
}

}  // namespace tavimore::display::navigation::popups
