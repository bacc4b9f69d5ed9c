#pragma once

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "tavimore/display/navigation/screens/game/controllers/DelayedCall.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IGameScreenSprite;

// Scrolls the view by an offset, at once or with a 0.5 s cubic ease-in-out
// tween on the controller's clock, and then dispatches the focused event on
// the controller. An animated focus switches board interaction off for its
// run and restores what it found; a focus started while one runs replaces
// it (the replaced one sends nothing and restores nothing). Offsets below
// one unit on both axes are applied at once even when animated.
class FocusHandler {
public:
    FocusHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                 engine::animation::AnimationClock& clock);
    ~FocusHandler();
    FocusHandler(const FocusHandler&) = delete;
    FocusHandler& operator=(const FocusHandler&) = delete;

    void focus(double offsetX, double offsetY, bool animated, double beforeDelay, double afterDelay);
    void dispose();

    bool isTweening() const noexcept;

private:
    void dispatchFocused();
    void complete(bool savedFlag, double afterDelay);

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    std::shared_ptr<engine::animation::Tween> _scrollTween;
    std::shared_ptr<DelayedCall> _afterFocusTimer = std::make_shared<DelayedCall>();
    std::shared_ptr<event::BoardControllerEvent> _focusedEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
