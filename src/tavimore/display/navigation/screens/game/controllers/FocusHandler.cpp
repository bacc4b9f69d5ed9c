/*
 * Moves the sprite's scroll position and reports the end of the move through the controller. focus
 * takes one of three ways: a plain jump, a jump for tiny offsets with an optional wait, or a tween
 * whose completion runs complete. The tween and the wait timer both live on the shared clock and
 * call back into this object, so dispose has to take them off it.
 */
#include "tavimore/display/navigation/screens/game/controllers/FocusHandler.h"

#include <cmath>
#include <utility>

#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::animation::Tween;
using event::BoardControllerEvent;

FocusHandler::FocusHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                           engine::animation::AnimationClock& clock)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _focusedEvent(std::make_shared<BoardControllerEvent>(BoardControllerEvent::FOCUSED)) {}

FocusHandler::~FocusHandler() = default;

// A finished tween stays in _scrollTween, so the pointer alone proves nothing and the clock is
// asked whether it still holds it.
bool FocusHandler::isTweening() const noexcept { return _scrollTween && _clock && _clock->contains(_scrollTween.get()); }

void FocusHandler::dispatchFocused() {
    if (!_controller) return;
    // A focus started by a listener of the focused event dispatches while the kept object is out.
    if (_focusedEvent->isDispatching()) {
        // This local event serves the nested dispatch alone; resetting the kept one here would
        // change it under the dispatch still using it.
        BoardControllerEvent fresh(BoardControllerEvent::FOCUSED);
        _controller->dispatchEvent(fresh);
        return;
    }
    _controller->dispatchEvent(_focusedEvent->reset());
}

// Ends an animated focus with the interaction flag saved at its start. With a positive afterDelay,
// interaction stays off during the wait as well. The flag is restored before the event goes out,
// so listeners find the board in its restored state and a focus they start saves that state.
void FocusHandler::complete(bool savedFlag, double afterDelay) {
    if (afterDelay > 0) {
        _afterFocusTimer->arm(afterDelay, [this, savedFlag] {
            if (_controller) _controller->setUserBoardInteractionEnabled(savedFlag);
            dispatchFocused();
        });
        _clock->add(_afterFocusTimer);
        return;
    }
    _controller->setUserBoardInteractionEnabled(savedFlag);
    dispatchFocused();
}

void FocusHandler::focus(double offsetX, double offsetY, bool animated, double beforeDelay, double afterDelay) {
    if (!_controller || !_gameSprite) return;
    auto& sprite = *_gameSprite;
    if (!animated) {
        sprite.setHorizontalScrollPosition(sprite.horizontalScrollPosition() + offsetX);
        sprite.setVerticalScrollPosition(sprite.verticalScrollPosition() + offsetY);
        dispatchFocused();
        return;
    }
    // Both axes must be below 1: (0.4, -0.9) jumps, while (0.4, 1) tweens. The jump ignores
    // beforeDelay and leaves the interaction flag alone, but afterDelay still postpones the event.
    if (std::abs(offsetX) < 1 && std::abs(offsetY) < 1) {
        sprite.setHorizontalScrollPosition(sprite.horizontalScrollPosition() + offsetX);
        sprite.setVerticalScrollPosition(sprite.verticalScrollPosition() + offsetY);
        if (afterDelay > 0) {
            _afterFocusTimer->arm(afterDelay, [this] { dispatchFocused(); });
            _clock->add(_afterFocusTimer);
        } else {
            dispatchFocused();
        }
        return;
    }
    if (_scrollTween) _clock->remove(_scrollTween.get());
    const bool savedFlag = _controller->userBoardInteractionEnabled();
    _controller->setUserBoardInteractionEnabled(false);
    // The engine's tween starts once; a focus makes its own, which replaces the last.
    _scrollTween = std::make_shared<Tween>(_gameSprite.get(), BoardControllerNode::FOCUS_ANIM_DURATION,
                                           Tween::Easing::EaseInOut);
    _scrollTween->setDelay(beforeDelay > 0 ? beforeDelay : 0);
    // The accessors hold a raw pointer. _gameSprite keeps the sprite alive, and dispose removes
    // the tween from the clock before releasing it.
    IGameScreenSprite* target = _gameSprite.get();
    // The end value is fixed now, before any delay: a position of 120 and an offset of 30 end at
    // 150 even if the view scrolls meanwhile.
    _scrollTween->animate([target] { return target->horizontalScrollPosition(); },
                          [target](double v) { target->setHorizontalScrollPosition(v); },
                          sprite.horizontalScrollPosition() + offsetX);
    _scrollTween->animate([target] { return target->verticalScrollPosition(); },
                          [target](double v) { target->setVerticalScrollPosition(v); },
                          sprite.verticalScrollPosition() + offsetY);
    _scrollTween->onComplete([this, savedFlag, afterDelay] { complete(savedFlag, afterDelay); });
    _clock->add(_scrollTween);
}

// The removals come first because they need the clock and the raw pointers. Later calls to focus
// return at once, and a second dispose does nothing. The destructor removes nothing from the
// clock, so the owner calls this while a tween or timer may still be pending.
void FocusHandler::dispose() {
    if (_clock) {
        if (_scrollTween) _clock->remove(_scrollTween.get());
        _clock->remove(_afterFocusTimer.get());
    }
    _scrollTween.reset();
    _gameSprite.reset();
    _controller = nullptr;
    _clock = nullptr;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
