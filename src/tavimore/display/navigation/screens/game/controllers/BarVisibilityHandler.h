#pragma once

#include <memory>

#include "engine/animation/Animated.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"

namespace tavimore::display::game::ui::actions {
class ActionBarDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class ActionBarControllerNode;

// Slides the action bar's `stretch` between 1 (in view) and 0 (parked) and
// reports each end as SHOW or HIDE on the controller, after a settle delay.
// One slide and two settle timers, all reused: the handler is itself the one
// animated object on the controller's clock and steps them event by event,
// so a slide started from a timer's event moves only from that moment on.
//
// A slide towards one end waits for the rest of the other end's pending
// settle timer before it moves; asking for the direction already under way
// does nothing; interrupting a slide reports the end of the interrupted
// direction at once.
class BarVisibilityHandler : public engine::animation::Animated {
public:
    static constexpr double SLIDE_DURATION = 0.35;
    static constexpr double SETTLE_DELAY = 0.5;

    BarVisibilityHandler(ActionBarControllerNode& controller,
                         std::shared_ptr<::tavimore::display::game::ui::actions::ActionBarDisplay> actionBar);
    ~BarVisibilityHandler() override;

    void show(bool animated);
    void hide(bool animated);

    bool beingAnimated() const noexcept { return _sliding; }
    bool beingShown() const noexcept { return _sliding && _target == 1; }
    bool beingHidden() const noexcept { return _sliding && _target == 0; }
    bool afterShowPending() const noexcept { return _afterShow >= 0; }
    bool afterHidePending() const noexcept { return _afterHide >= 0; }
    double stretch() const;

    // Stops the slide where it stands and drops the timers; nothing is reported.
    void dispose();

    bool isComplete() const override { return _disposed; }
    void advanceTime(double seconds) override;

private:
    void slide(bool animated, double target);
    void startSlide(double target);
    void finishSlide();
    void setStretch(double value);
    void dispatch(const char* type);

    ActionBarControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::actions::ActionBarDisplay> _actionBar;
    event::ActionBarControllerEvent _showEvent{event::ActionBarControllerEvent::SHOW};
    event::ActionBarControllerEvent _hideEvent{event::ActionBarControllerEvent::HIDE};
    bool _sliding = false;
    double _target = 1;
    double _from = 1;
    double _elapsed = 0;
    double _wait = 0;
    // Time left of each settle timer; below 0 while it is not pending.
    double _afterShow = -1;
    double _afterHide = -1;
    bool _disposed = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
