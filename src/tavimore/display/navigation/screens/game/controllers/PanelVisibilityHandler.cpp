/*
 * Turns button taps, key releases and direct calls into slides of one panel. User input passes the
 * controller's permission check and then joins the same showPanel() and hidePanel() that other
 * code calls. Those settle a running slide first, then jump to the end value or start a tween
 * whose completion goes through finishTween(). The clock tells whether a slide runs and _endValue
 * its direction, while the panel's hidden flag tells whether it is fully out.
 */
#include "tavimore/display/navigation/screens/game/controllers/PanelVisibilityHandler.h"

#include <utility>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

PanelVisibilityHandler::PanelVisibilityHandler(UIControllerNode& controller,
                                               std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                                               SlidingPanel panel, const char* showEventType, const char* hideEventType,
                                               std::string_view propertyName, int32_t keyCode,
                                               engine::animation::AnimationClock& juggler,
                                               std::shared_ptr<engine::audio::SoundManager> audioManager,
                                               std::shared_ptr<IGameScreenSprite> keys)
    : _controller(&controller),
      _uiLayer(std::move(uiLayer)),
      _panel(std::move(panel)),
      _showEvent(std::make_shared<event::UIControllerEvent>(showEventType)),
      _hideEvent(std::make_shared<event::UIControllerEvent>(hideEventType)),
      _propertyName(propertyName),
      _keyCode(keyCode),
      _juggler(&juggler),
      _audioManager(std::move(audioManager)),
      _keys(std::move(keys)) {
    if (_panel.showButton) {
        _showListener = _panel.showButton->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                             [this](engine::notice::Notice&) { onUserShow(); });
    }
    if (_panel.hideButton) {
        _hideListener = _panel.hideButton->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                             [this](engine::notice::Notice&) { onUserHide(); });
    }
    // The handler's address is the key of this listener, and dispose() removes it by the same
    // address. Only releases count, so holding the key down does not toggle the panel repeatedly.
    if (_keys) {
        _keys->addKeyListener(this, [this](int32_t code, bool down) {
            if (!down) onKeyUp(code);
        });
    }
}

PanelVisibilityHandler::~PanelVisibilityHandler() { dispose(); }

double PanelVisibilityHandler::property() const { return _uiLayer->numericProperty(_propertyName); }

void PanelVisibilityHandler::setProperty(double value) { _uiLayer->setNumericProperty(_propertyName, value); }

// _tween is kept after its slide has ended, so only membership in the clock means that a slide is
// running.
bool PanelVisibilityHandler::panelBeingAnimated() const noexcept { return _tween && _juggler->contains(_tween.get()); }

bool PanelVisibilityHandler::panelVisible() const { return !_panel.hidden() && !panelBeingHidden(); }

void PanelVisibilityHandler::dispatchShow() { _controller->dispatchEvent(_showEvent->reset()); }

void PanelVisibilityHandler::dispatchHide() { _controller->dispatchEvent(_hideEvent->reset()); }

void PanelVisibilityHandler::playSound() {
    if (_audioManager) _audioManager->playEffect("panel", false);
}

// A new tween per slide: the engine's tweens read their start once, so one
// cannot be rewound onto a new start value.
void PanelVisibilityHandler::startTween(double endValue) {
    if (_tween) _juggler->remove(_tween.get());
    _endValue = endValue;
    auto tween = std::make_shared<engine::animation::Tween>(
        _uiLayer.get(), UIControllerNode::SHOW_HIDE_PANEL_ANIM_DURATION, engine::animation::Tween::Easing::EaseInOut);
    tween->animate([this] { return property(); }, [this](double v) { setProperty(v); }, endValue);
    tween->onComplete([this] { finishTween(); });
    _tween = tween;
    _juggler->add(std::move(tween));
}

// The tween leaves the clock before its event, so the listener may slide again.
void PanelVisibilityHandler::finishTween() {
    // The local copy keeps the tween alive while its own completion callback runs, even if a
    // listener starts a slide that replaces _tween.
    auto tween = _tween;
    if (tween) _juggler->remove(tween.get());
    if (_endValue == 1) {
        dispatchShow();
    } else {
        // Only now may the panel disappear: hidden any earlier, it would vanish before it has slid
        // out.
        _panel.setHidden(true);
        dispatchHide();
    }
}

void PanelVisibilityHandler::showPanel(bool animated) {
    if (_disposed) return;
    if (!animated) {
        if (panelBeingAnimated()) {
            // Taken before the tween is completed, because a listener of its event may start
            // another slide and change _endValue.
            const bool wasShown = panelBeingShown();
            // Twice the duration surely passes the end, so finishTween() runs inside this call and
            // sends the running slide's event. If that was a slide in, the work is done; if it was
            // a slide out, its hide event is followed by the jump to 1 and a show event.
            _tween->advanceTime(UIControllerNode::SHOW_HIDE_PANEL_ANIM_DURATION * 2);
            if (wasShown) return;
        }
        setProperty(1);
        _panel.setHidden(false);
        dispatchShow();
        return;
    }
    if (panelBeingShown()) return;
    // A panel still sliding out is not hidden yet, so turning it back makes no sound.
    if (_panel.hidden()) playSound();
    if (panelBeingAnimated()) {
        // The cut-off slide out still owes its event. Taking the tween off the clock first lets
        // listeners see no slide running. The new slide starts from the property's current value,
        // for example from 0.3 up to 1.
        _juggler->remove(_tween.get());
        dispatchHide();
    }
    _panel.setHidden(false);
    startTween(1);
}

void PanelVisibilityHandler::hidePanel(bool animated) {
    if (_disposed) return;
    if (!animated) {
        if (panelBeingAnimated()) {
            const bool wasHidden = panelBeingHidden();
            _tween->advanceTime(UIControllerNode::SHOW_HIDE_PANEL_ANIM_DURATION * 2);
            if (wasHidden) return;
        }
        setProperty(0);
        _panel.setHidden(true);
        dispatchHide();
        return;
    }
    if (panelBeingHidden()) return;
    // Unlike in showPanel(), reversing a running slide does play the sound, since the flag is
    // cleared as soon as a slide in starts. Hiding a panel that is already hidden stays silent,
    // yet still runs a tween and ends in a hide event.
    if (!_panel.hidden()) playSound();
    if (panelBeingAnimated()) {
        _juggler->remove(_tween.get());
        dispatchShow();
    }
    startTween(0);
}

void PanelVisibilityHandler::setButtonsEnabled(bool value) {
    if (_panel.showButton) _panel.showButton->setEnabled(value);
    if (_panel.hideButton) _panel.hideButton->setEnabled(value);
}

bool PanelVisibilityHandler::showButtonEnabled() const { return _panel.showButton && _panel.showButton->isEnabled(); }

void PanelVisibilityHandler::onUserShow() {
    // Buttons are ignored during a slide, whereas the key may reverse one.
    if (!_controller->userPanelInteractionEnabled() || panelBeingAnimated()) return;
    showPanel(true);
}

void PanelVisibilityHandler::onUserHide() {
    if (!_controller->userPanelInteractionEnabled() || panelBeingAnimated()) return;
    hidePanel(true);
}

void PanelVisibilityHandler::onKeyUp(int32_t keyCode) {
    if (keyCode != _keyCode || !_controller->userPanelInteractionEnabled()) return;
    // A panel on its way out counts as hidden here, so a second release during a slide out brings
    // it back.
    if (!_panel.hidden() && !panelBeingHidden()) {
        hidePanel(true);
    } else {
        showPanel(true);
    }
}

// The tween must leave the clock before _uiLayer is released, because its callbacks read and write
// the layer through this handler. A slide cut off here sends no event.
void PanelVisibilityHandler::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_panel.showButton && _showListener) _panel.showButton->removeNoticeListener(_showListener);
    if (_panel.hideButton && _hideListener) _panel.hideButton->removeNoticeListener(_hideListener);
    if (_keys) _keys->removeKeyListener(this);
    if (_tween) _juggler->remove(_tween.get());
    _tween.reset();
    _keys.reset();
    _audioManager.reset();
    _uiLayer.reset();
    _panel = SlidingPanel{};
}

}  // namespace tavimore::display::navigation::screens::game::controllers
