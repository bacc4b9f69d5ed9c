/*
 * Drives the game sprite's small-layer visibility between 0 and 1 from keys, wheel, pinches and
 * double taps. The input handlers work out a direction and an anchor, then reach zoomTo through
 * zoomIn, zoomOut or switchZoom. zoomTo either sets the value at once or runs a tween on the
 * clock, and dispatchFor reports the result through the controller. The running tween and
 * _targetValue together tell which way a zoom is heading, so input during a zoom can reverse it.
 * Call start to begin listening; dispose undoes it and drops the sprite, controller and clock.
 */
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"

#include <utility>

#include "engine/displaylist/DisplayObject.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/PinchRecognizer.h"
#include "engine/input/WheelNotice.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::animation::Tween;
using engine::input::GestureNotice;
using event::BoardControllerEvent;

ZoomHandler::ZoomHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                         engine::animation::AnimationClock& clock)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _zoomInEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::ZOOMED_IN)),
      _zoomOutEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::ZOOMED_OUT)) {}

ZoomHandler::~ZoomHandler() { dispose(); }

void ZoomHandler::start() {
    // Registered before the target check, so the Space key works even when the sprite has no
    // gesture target.
    _gameSprite->addKeyListener(this, [this](int32_t keyCode, bool down) { onKey(keyCode, down); });
    auto target = _gameSprite->gestureTarget();
    if (!target) return;
    _pinch = std::make_unique<engine::input::PinchRecognizer>(
        target, 3 * engine::input::PinchRecognizer::DEFAULT_THRESHOLD);
    _pinch->addNoticeListener(GestureNotice::CHANGED, [this](engine::notice::Notice&) {
        const auto at = _pinch->location();
        onPinch(at.x, at.y, _pinch->scale());
    });
    _doubleTap = std::make_unique<engine::input::TapRecognizer>(target, 2);
    _doubleTap->setMaxTapDelay(DOUBLE_TAP_MAX_DELAY);
    _doubleTap->addNoticeListener(GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) {
        const auto at = _doubleTap->location();
        onDoubleTap(at.x, at.y);
    });
    // The target is kept so that dispose removes the wheel listener from the same object it was
    // added to.
    _wheelTarget = target;
    _wheelListener = target->addNoticeListener(engine::input::WheelNotice::MOUSE_WHEEL, [this](engine::notice::Notice& n) {
        if (auto* wheel = dynamic_cast<engine::input::WheelNotice*>(&n)) {
            onWheel(wheel->stageX(), wheel->stageY(), wheel->deltaY());
        }
    });
}

void ZoomHandler::dispose() {
    if (_wheelTarget && _wheelListener) _wheelTarget->removeNoticeListener(_wheelListener);
    _wheelTarget.reset();
    _wheelListener = 0;
    if (_pinch) _pinch->dispose();
    _pinch.reset();
    if (_doubleTap) _doubleTap->dispose();
    _doubleTap.reset();
    if (_gameSprite) _gameSprite->removeKeyListener(this);
    // The tween's callbacks hold this and a raw sprite pointer, so it leaves the clock before the
    // sprite is released. A zoom cut off here sends no event.
    if (_clock && _zoomTween) _clock->remove(_zoomTween.get());
    _zoomTween.reset();
    _gameSprite.reset();
    _controller = nullptr;
    _clock = nullptr;
}

bool ZoomHandler::zooming() const noexcept { return _zoomTween && _clock && _clock->contains(_zoomTween.get()); }

void ZoomHandler::dispatchFor(double target) {
    if (!_controller) return;
    auto& event = target == 1 ? _zoomInEvent : _zoomOutEvent;
    // A listener may start another zoom while this shared event is still being dispatched;
    // resetting it then would disturb the dispatch in progress, so a separate event of the same
    // type is sent.
    if (event->isDispatching()) {
        BoardControllerEvent fresh(event->type());
        _controller->dispatchEvent(fresh);
        return;
    }
    _controller->dispatchEvent(event->reset());
}

// During a zoom the direction of travel decides, not the value: at 0.3 on the way to 1 it turns
// back to 0. At rest, 0 goes in and any other value goes out.
void ZoomHandler::switchZoom(bool animated, double cx, double cy) {
    if (!_gameSprite) return;
    if (zoomingIn()) zoomOut(animated, cx, cy);
    else if (zoomingOut()) zoomIn(animated, cx, cy);
    else if (_gameSprite->smallLayersVisibility() == 0) zoomIn(animated, cx, cy);
    else zoomOut(animated, cx, cy);
}

void ZoomHandler::zoomTo(double target, bool animated, double cx, double cy) {
    if (!_gameSprite) return;
    auto& sprite = *_gameSprite;
    if (!animated) {
        if (zooming()) {
            const bool same = _targetValue == target;
            // The local copy keeps the tween alive while its completion callback runs, even if a
            // listener replaces _zoomTween. The oversized time step finishes it at once, which
            // clears the offset and sends its event.
            auto tween = _zoomTween;
            _clock->remove(tween.get());
            tween->advanceTime(100000);
            // The finished tween has already reached this target and sent its event; going on
            // would send a second one.
            if (same) return;
        }
        // The offset matters only while the visibility changes, so it is set just before and
        // cleared before listeners run.
        sprite.centerOffset().setTo(cx, cy);
        sprite.setSmallLayersVisibility(target);
        sprite.centerOffset().setTo(0, 0);
        dispatchFor(target);
        return;
    }
    // A repeated request in the same direction keeps the running tween and its first anchor, so a
    // stream of pinch or wheel input does not restart it.
    if (zooming() && _targetValue == target) return;
    if (zooming()) {
        _clock->remove(_zoomTween.get());
        // Once off the clock, the replaced tween never completes by itself, so its event is sent
        // here, before _targetValue is overwritten.
        dispatchFor(_targetValue);
    }
    _targetValue = target;
    sprite.centerOffset().setTo(cx, cy);
    IGameScreenSprite* raw = _gameSprite.get();
    _zoomTween = std::make_shared<Tween>(raw, BoardControllerNode::ZOOM_IN_OUT_ANIM_DURATION, Tween::Easing::EaseIn);
    _zoomTween->animate([raw] { return raw->smallLayersVisibility(); },
                        [raw](double v) { raw->setSmallLayersVisibility(v); }, target);
    _zoomTween->onComplete([this, raw, target] {
        raw->centerOffset().setTo(0, 0);
        dispatchFor(target);
    });
    _clock->add(_zoomTween);
}

// Converts a stage point to an offset from the view centre. In a 1000 by 800 view, local point
// (700, 300) gives (200, -100). Without a gesture target the stage coordinates are used
// unconverted. Callers check _gameSprite first.
void ZoomHandler::anchorOf(double stageX, double stageY, double& cx, double& cy) const {
    cx = stageX;
    cy = stageY;
    if (auto target = _gameSprite->gestureTarget()) {
        const auto local = target->globalToLocal(runtime::geom::Point(stageX, stageY));
        cx = local.x;
        cy = local.y;
    }
    cx -= _gameSprite->w() / 2;
    cy -= _gameSprite->h() / 2;
}

void ZoomHandler::onKey(int32_t keyCode, bool down) {
    // Acts on release only, so holding the key down does not toggle repeatedly. The zoom that
    // follows uses no offset and stays on the view centre.
    if (keyCode != KEY_SPACE || down || !_controller || !_controller->userBoardInteractionEnabled()) return;
    switchZoom(true);
}

void ZoomHandler::onWheel(double stageX, double stageY, double notches) {
    if (!_gameSprite) return;
    const double delta = notches * WHEEL_DELTA_PER_NOTCH;
    const double value = _gameSprite->smallLayersVisibility();
    double cx = 0, cy = 0;
    // One notch of -1 gives -6, past the dead zone of 5, and zooms in; half a notch gives 3 and is
    // ignored. The value test lets a zoom start only from the opposite end or by reversing a
    // running one.
    if (delta < -WHEEL_DEAD_ZONE && (value == 0 || zoomingOut())) {
        anchorOf(stageX, stageY, cx, cy);
        zoomIn(true, cx, cy);
    } else if (delta > WHEEL_DEAD_ZONE && (value == 1 || zoomingIn())) {
        anchorOf(stageX, stageY, cx, cy);
        zoomOut(true, cx, cy);
    }
}

void ZoomHandler::onPinch(double stageX, double stageY, double scale) {
    if (!_gameSprite) return;
    const double value = _gameSprite->smallLayersVisibility();
    double cx = 0, cy = 0;
    // Fingers closing, say a scale of 0.9, bring in the small hexes, and 1.1 brings back the
    // normal ones; exactly 1 does nothing.
    if (scale < 1 && (value == 0 || zoomingOut())) {
        anchorOf(stageX, stageY, cx, cy);
        zoomIn(true, cx, cy);
    } else if (scale > 1 && (value == 1 || zoomingIn())) {
        anchorOf(stageX, stageY, cx, cy);
        zoomOut(true, cx, cy);
    }
}

void ZoomHandler::onDoubleTap(double stageX, double stageY) {
    if (!_gameSprite) return;
    double cx = 0, cy = 0;
    anchorOf(stageX, stageY, cx, cy);
    switchZoom(true, cx, cy);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
