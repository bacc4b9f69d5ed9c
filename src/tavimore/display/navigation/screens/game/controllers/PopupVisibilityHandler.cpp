/*
 * Moves one popup in and out of the HUD layer's single popup slot. Showing claims the slot on the
 * controller, builds the display and raises the layer's reveal to 1; hiding lowers the reveal to 0
 * and empties the slot. Both end in a finishing step, called directly when unanimated and from the
 * tween's completion otherwise, which dispatches SHOW or HIDE on the controller. Those same events
 * wake show and hide calls that came while the slot was busy, and a woken call runs again from its
 * start. The slot's state lives in the controller and the layer, shared between handlers, so it is
 * read afresh on each run.
 */
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"

#include <utility>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::animation::Tween;
using event::PopupControllerEvent;
using quandrel::event::Listener;

namespace {
constexpr const char* POPUP_SOUND = "popup";
}

// The controller and the clock are kept as plain pointers, so both must outlive this handler or
// its dispose(). Without an audio manager the sound stays null and popups appear silently.
PopupVisibilityHandler::PopupVisibilityHandler(PopupControllerNode& controller,
                                               std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                                               engine::animation::AnimationClock& juggler,
                                               std::shared_ptr<engine::audio::SoundManager> audioManager)
    : _controller(&controller),
      _uiLayer(std::move(uiLayer)),
      _juggler(&juggler),
      _audioManager(std::move(audioManager)),
      _popupSound(_audioManager ? _audioManager->sound(POPUP_SOUND) : nullptr),
      _showEvent(std::make_shared<PopupControllerEvent>(PopupControllerEvent::SHOW)),
      _hideEvent(std::make_shared<PopupControllerEvent>(PopupControllerEvent::HIDE)) {}

PopupVisibilityHandler::~PopupVisibilityHandler() = default;

void PopupVisibilityHandler::dispose() {
    if (disposed()) {
        return;
    }
    // Has to come before _uiLayer is cleared, because removing the touch listener needs the layer.
    disarmUserClose();
    if (_tween && _juggler) {
        _juggler->remove(_tween.get());
    }
    _tween = nullptr;
    _tweenRunning = false;
    data.reset();
    // A null controller is what disposed() tests. Waits and tween completions that are still
    // pending check it and then do nothing.
    _controller = nullptr;
    _uiLayer = nullptr;
    _juggler = nullptr;
    _showEvent = nullptr;
    _hideEvent = nullptr;
    _prevModality = nullptr;
}

PopupVisibilityHandler::ModePtr PopupVisibilityHandler::popupModality() const {
    return ::tavimore::display::game::ui::PopupModalityMode::AllTouchesDisabled();
}

// A handler that does not override this ends in showPopup's catch block, which frees the slot and
// rethrows.
std::shared_ptr<::tavimore::display::game::ui::PopupDisplay> PopupVisibilityHandler::createPopupDisplay() {
    throw runtime::error::Error("abstract method");
}

void PopupVisibilityHandler::showPopup(bool animated, bool userHideEnabled) {
    if (disposed()) {
        return;
    }
    // The current handler may be this very one. Showing a popup that is already up therefore hides
    // it first and then builds it anew from the present data.
    const std::shared_ptr<PopupVisibilityHandler> current = _controller->currentPopupHandler();
    if (current) {
        auto again = [this, animated, userHideEnabled] { showPopup(animated, userHideEnabled); };
        if (_uiLayer->popupVisibility() == 1) {
            // The wait is registered before the hide, since an unanimated hide dispatches HIDE
            // before it returns and a later listener would miss it.
            waitFor(PopupControllerEvent::HIDE, again);
            current->hidePopup(animated);
        } else if (current->headingToShown()) {
            waitFor(PopupControllerEvent::SHOW, again);
        } else {
            waitFor(PopupControllerEvent::HIDE, again);
        }
        return;
    }
    // With no current handler the slot must be wholly empty. A display left in the layer, or a
    // reveal of say 0.4, means something other than a handler is using it.
    if (_uiLayer->popupDisplay() || _uiLayer->popupVisibility() != 0) {
        throw runtime::error::Error("can't show a new popup, another one is being processed right now");
    }
    std::shared_ptr<PopupVisibilityHandler> self = shared_from_this();
    // Claimed before the build, so a show requested while createPopupDisplay runs finds a current
    // handler and waits.
    _controller->setCurrentPopupHandler(self);
    _prevModality = _uiLayer->popupModality();
    _uiLayer->setPopupModality(popupModality());
    std::shared_ptr<::tavimore::display::game::ui::PopupDisplay> popup;
    try {
        popup = createPopupDisplay();
    } catch (...) {
        // A popup that cannot be built leaves the slot free again, so later shows still work.
        _uiLayer->setPopupModality(_prevModality);
        _controller->setCurrentPopupHandler(nullptr);
        throw;
    }
    _uiLayer->setPopupDisplay(popup);
    playPopupSound();
    // Ties the completion to this showing. If this is showing 1 and a SHOW listener hides the
    // popup and shows it again unanimated, the counter is 2 when showing 1 resumes, so showing 1
    // does not arm a second user close.
    const int64_t showing = ++_showing;
    if (!animated) {
        _uiLayer->setPopupVisibility(1);
        finishShow(userHideEnabled, showing);
        return;
    }
    runTween(1, true, [this, userHideEnabled, showing] { finishShow(userHideEnabled, showing); });
}

void PopupVisibilityHandler::hidePopup(bool animated) {
    if (disposed()) {
        return;
    }
    const std::shared_ptr<PopupVisibilityHandler> current = _controller->currentPopupHandler();
    if (current.get() == this && _uiLayer->popupVisibility() != 1) {
        // The reveal is below 1 and no tween runs towards 1, so the popup is on its way out
        // already.
        if (!headingToShown()) {
            return;
        }
        waitFor(PopupControllerEvent::SHOW, [this, animated] { hidePopup(animated); });
        return;
    }
    // From here the call may also come from a handler that is not current; what counts is that the
    // layer holds a fully revealed popup.
    if (!_uiLayer->popupDisplay() || _uiLayer->popupVisibility() != 1) {
        throw runtime::error::Error("can't hide a new popup, another one is being processed right now");
    }
    std::shared_ptr<PopupVisibilityHandler> self = shared_from_this();
    disarmUserClose();
    // The touch listener belongs to the handler that showed the popup, so it has to be dropped
    // there too.
    if (current && current.get() != this) {
        current->disarmUserClose();
    }
    playPopupSound();
    if (!animated) {
        _uiLayer->setPopupVisibility(0);
        finishHide();
        return;
    }
    runTween(0, false, [this] { finishHide(); });
}

void PopupVisibilityHandler::finishShow(bool userHideEnabled, int64_t showing) {
    std::shared_ptr<PopupVisibilityHandler> self = shared_from_this();
    // Dispatched before arming, because a hide that waited for SHOW runs inside this call and, if
    // unanimated, has emptied the slot by the time it returns.
    dispatch(_showEvent);
    // The SHOW listeners may have moved the popup on; arm only while this showing is still up.
    if (userHideEnabled && !disposed() && showing == _showing && _controller->currentPopupHandler() == self &&
        _uiLayer->popupVisibility() == 1) {
        armUserClose();
    }
}

void PopupVisibilityHandler::finishHide() {
    // Clearing the current handler may release the last other reference to this object, so a local
    // one keeps it alive through the dispatch.
    std::shared_ptr<PopupVisibilityHandler> self = shared_from_this();
    _uiLayer->setPopupDisplay(nullptr);
    _uiLayer->setPopupModality(_prevModality);
    _controller->setCurrentPopupHandler(nullptr);
    // Comes last: waiting shows run inside this dispatch and need to find no current handler, no
    // display and a reveal of 0.
    dispatch(_hideEvent);
}

void PopupVisibilityHandler::runTween(double to, bool easeIn, std::function<void()> done) {
    // Takes the previous tween off the clock so that two never drive the reveal at once.
    if (_tween) {
        _juggler->remove(_tween.get());
    }
    // Target and flag together tell appearing from vanishing: running towards 1 makes
    // headingToShown() true, running towards 0 leaves it false.
    _tweenTarget = to;
    _tweenRunning = true;
    _tween = std::make_shared<Tween>(_uiLayer.get(), TWEEN_DURATION,
                                     easeIn ? Tween::Easing::EaseIn : Tween::Easing::EaseOut);
    std::weak_ptr<::tavimore::display::game::ui::UILayerDisplay> weakLayer = _uiLayer;
    _tween->animate(
        [weakLayer] {
            auto layer = weakLayer.lock();
            return layer ? layer->popupVisibility() : 0.0;
        },
        [weakLayer](double v) {
            if (auto layer = weakLayer.lock()) {
                layer->setPopupVisibility(v);
            }
        },
        to);
    // The handler owns the tween, so a strong reference in the callback would form a cycle and
    // keep both alive.
    std::weak_ptr<PopupVisibilityHandler> weakSelf = weak_from_this();
    _tween->onComplete([weakSelf, done = std::move(done)] {
        auto self = weakSelf.lock();
        if (!self || self->disposed()) {
            return;
        }
        // Cleared before done(), whose listeners may start the next tween; clearing it afterwards
        // would wipe that tween's flag.
        self->_tweenRunning = false;
        done();
    });
    _juggler->add(_tween);
}

void PopupVisibilityHandler::waitFor(const char* type, std::function<void()> action) {
    PopupControllerNode* controller = _controller;
    // Gives each wait its own key. Two waits of one handler get 1 and 2, so removing the first
    // leaves the second registered.
    const std::intptr_t slot = ++_nextWait;
    std::weak_ptr<PopupVisibilityHandler> weakSelf = weak_from_this();
    controller->addEventListener(type, Listener::keyed(this, slot, [weakSelf, controller, type, slot, action] {
                                     // Copies first: removing the listener frees this very callable.
                                     std::weak_ptr<PopupVisibilityHandler> handler = weakSelf;
                                     PopupControllerNode* node = controller;
                                     const std::string waited = type;
                                     const std::intptr_t key = slot;
                                     std::function<void()> run = action;
                                     auto self = handler.lock();
                                     if (!self) {
                                         return;
                                     }
                                     // Removed before the action runs, so a nested event of the
                                     // same type cannot run the action twice. The empty callback
                                     // is enough because the handler and the number identify the
                                     // listener.
                                     node->removeEventListener(waited, Listener::keyed(self.get(), key, [] {}));
                                     if (!self->disposed()) {
                                         run();
                                     }
                                 }));
}

void PopupVisibilityHandler::armUserClose() {
    disarmUserClose();
    _closeListener = _uiLayer->addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) {
        auto* touches = dynamic_cast<engine::input::TouchNotice*>(&n);
        // Other notices, and touches that have not ended on the layer, leave the popup up and the
        // listener armed.
        if (!touches || !_uiLayer || !touches->touch(*_uiLayer, engine::input::TouchPhase::Ended)) {
            return;
        }
        disarmUserClose();
        hidePopup(true);
    });
}

void PopupVisibilityHandler::disarmUserClose() {
    // An id of 0 stands for no listener, which makes repeated calls harmless.
    if (_closeListener != 0 && _uiLayer) {
        _uiLayer->removeNoticeListener(_closeListener);
    }
    _closeListener = 0;
}

void PopupVisibilityHandler::playPopupSound() {
    if (_audioManager && _popupSound) {
        _audioManager->playEffect(_popupSound, true);
    }
}

void PopupVisibilityHandler::dispatch(const std::shared_ptr<PopupControllerEvent>& own) {
    // After dispose both the controller and the events are null, so nothing is sent.
    if (!_controller || !own) {
        return;
    }
    // A listener that shows again inside this dispatch gets a fresh object, not the one being read.
    std::shared_ptr<PopupControllerEvent> event =
        own->isDispatching() ? std::make_shared<PopupControllerEvent>(own->type()) : own;
    _controller->dispatchEvent(event->resetEvent());
}

}  // namespace tavimore::display::navigation::screens::game::controllers
