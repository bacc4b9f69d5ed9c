/*
 * Runs two tweens side by side, one per layer set, and gives only the normal one an end callback,
 * so a fade reports once. show() and hide() first settle a running fade, by completing it (no
 * animation) or cutting it off (opposite direction), and then set the values directly or hand over
 * to start(). Membership in the clock tells whether a fade runs, and _targetValue tells which way.
 * After dispose() both calls return at once.
 */
#include "tavimore/display/navigation/screens/game/controllers/LayerFadeHandler.h"

#include <utility>

#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers {

// The closures hold the display weakly, so a fade does not keep it alive: once it is gone, reading
// gives 0 and writing is skipped.
LayerFadeHandler::Layer LayerFadeHandler::alphaLayer(const std::shared_ptr<engine::displaylist::DisplayObject>& display) {
    std::weak_ptr<engine::displaylist::DisplayObject> weak = display;
    LayerFadeHandler::Layer layer;
    layer.target = display.get();
    layer.get = [weak] {
        auto d = weak.lock();
        return d ? d->alpha() : 0.0;
    };
    layer.set = [weak](double v) {
        if (auto d = weak.lock()) d->setAlpha(v);
    };
    layer.setVisible = [weak](bool v) {
        if (auto d = weak.lock()) d->setVisible(v);
    };
    return layer;
}

using engine::animation::Tween;
using event::BoardControllerEvent;

LayerFadeHandler::LayerFadeHandler(BoardControllerNode& controller, engine::animation::AnimationClock& clock,
                                   Layer normal, Layer small, double duration, const char* shownType,
                                   const char* hiddenType)
    : _controller(&controller),
      _clock(&clock),
      _normal(std::move(normal)),
      _small(std::move(small)),
      _duration(duration),
      _shownEvent(std::make_shared<BoardControllerEvent>(shownType)),
      _hiddenEvent(std::make_shared<BoardControllerEvent>(hiddenType)) {}

LayerFadeHandler::~LayerFadeHandler() = default;

// _normalTween still points to the last fade after it has ended, so the pointer alone proves
// nothing; the clock must hold it too.
bool LayerFadeHandler::beingAnimated() const noexcept {
    return _normalTween && _clock && _clock->contains(_normalTween.get());
}

void LayerFadeHandler::dispatch(const std::shared_ptr<BoardControllerEvent>& event) {
    if (!_controller) return;
    // A fade started by a listener of this very event dispatches while the kept object is out.
    if (event->isDispatching()) {
        BoardControllerEvent fresh(event->type());
        _controller->dispatchEvent(fresh);
        return;
    }
    _controller->dispatchEvent(event->reset());
}

// Needs both tweens, so it is called only while beingAnimated(). They leave the clock first, so a
// listener of the end event finds no running fade and may start one; the local copies keep the old
// pair alive if it does. The small tween goes first, so both layers stand at the target when the
// normal one's callback dispatches.
void LayerFadeHandler::completeRunning() {
    auto small = _smallTween;
    auto normal = _normalTween;
    _clock->remove(small.get());
    _clock->remove(normal.get());
    small->advanceTime(100000);
    normal->advanceTime(100000);
}

// The values stay where they are and the next pair starts from there: a show cut off at 0.4 sends
// the shown event, then fades from 0.4 to 0.
void LayerFadeHandler::interruptRunning() {
    _clock->remove(_smallTween.get());
    _clock->remove(_normalTween.get());
    dispatch(_targetValue == 1 ? _shownEvent : _hiddenEvent);
}

void LayerFadeHandler::start(double target, std::function<void()> onEnd) {
    _targetValue = target;
    if (target == 1 && _normal.setVisible) _normal.setVisible(true);
    // The engine's tween runs once: each fade makes its pair.
    _normalTween = std::make_shared<Tween>(_normal.target, _duration, Tween::Easing::EaseInOut);
    _normalTween->animate(_normal.get, _normal.set, target);
    _normalTween->onComplete(std::move(onEnd));
    if (target == 1 && _small.setVisible) _small.setVisible(true);
    _smallTween = std::make_shared<Tween>(_small.target, _duration, Tween::Easing::EaseInOut);
    _smallTween->animate(_small.get, _small.set, target);
    _clock->add(_smallTween);
    _clock->add(_normalTween);
}

void LayerFadeHandler::show(bool animated) {
    if (!_controller) return;
    if (!animated) {
        if (beingAnimated()) {
            // Read before completing, since a listener may start another fade and change
            // _targetValue. A running show has then sent the shown event itself, so a second one
            // is not sent.
            const bool wasShow = _targetValue == 1;
            completeRunning();
            if (wasShow) return;
        }
        for (Layer* layer : {&_normal, &_small}) {
            if (layer->setVisible) layer->setVisible(true);
            layer->set(1);
        }
        dispatch(_shownEvent);
        return;
    }
    if (beingShown()) return;
    if (beingAnimated()) interruptRunning();
    start(1, [this] { dispatch(_shownEvent); });
}

void LayerFadeHandler::hide(bool animated, std::function<void()> afterHide) {
    if (!_controller) return;
    if (!animated) {
        if (beingAnimated()) {
            const bool wasHide = _targetValue == 0;
            completeRunning();
            if (wasHide) return;
        }
        for (Layer* layer : {&_normal, &_small}) {
            layer->set(0);
            if (layer->setVisible) layer->setVisible(false);
        }
        if (afterHide) afterHide();
        dispatch(_hiddenEvent);
        return;
    }
    if (beingHidden()) return;
    if (beingAnimated()) interruptRunning();
    start(0, [this, afterHide = std::move(afterHide)] {
        if (_normal.setVisible) _normal.setVisible(false);
        if (afterHide) afterHide();
        dispatch(_hiddenEvent);
    });
}

// Sends no event. The tweens must leave the clock because their callbacks capture this handler.
void LayerFadeHandler::dispose() {
    if (_clock) {
        if (_smallTween) _clock->remove(_smallTween.get());
        if (_normalTween) _clock->remove(_normalTween.get());
    }
    _normalTween.reset();
    _smallTween.reset();
    _normal = Layer{};
    _small = Layer{};
    _controller = nullptr;
    _clock = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
