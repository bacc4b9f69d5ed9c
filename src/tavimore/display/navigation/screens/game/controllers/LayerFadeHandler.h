#pragma once

#include <functional>
#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/displaylist/DisplayObject.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;

// Fades one board layer in or out on both layer sets at once (0.25 s, cubic
// ease-in-out, on the controller's clock) and ends every fade it starts in
// exactly one event of its kind: at the natural end, when a call without
// animation completes it, or at once when a fade the other way replaces it.
// Its state is read from the normal tween alone. A layer with a `setVisible`
// is made visible before a show and invisible at the end of a hide (the
// small one only by a hide without animation, so it stays at 0). A hide
// may carry a last step (the overlay's cut-outs), run before its event.
class LayerFadeHandler {
public:
    struct Layer {
        const void* target = nullptr;
        std::function<double()> get;
        std::function<void(double)> set;
        std::function<void(bool)> setVisible;
    };
    // A layer faded by its alpha and shown only while it is not hidden.
    static Layer alphaLayer(const std::shared_ptr<engine::displaylist::DisplayObject>& display);

    LayerFadeHandler(BoardControllerNode& controller, engine::animation::AnimationClock& clock, Layer normal,
                     Layer small, double duration, const char* shownType, const char* hiddenType);
    virtual ~LayerFadeHandler();
    LayerFadeHandler(const LayerFadeHandler&) = delete;
    LayerFadeHandler& operator=(const LayerFadeHandler&) = delete;

    void show(bool animated);
    void hide(bool animated, std::function<void()> afterHide = {});

    bool beingAnimated() const noexcept;
    bool beingShown() const noexcept { return beingAnimated() && _targetValue == 1; }
    bool beingHidden() const noexcept { return beingAnimated() && _targetValue == 0; }
    // The normal layer's value.
    double value() const { return _normal.get ? _normal.get() : 0; }

    virtual void dispose();

private:
    void completeRunning();
    void interruptRunning();
    void dispatch(const std::shared_ptr<event::BoardControllerEvent>& event);
    void start(double target, std::function<void()> onEnd);

    BoardControllerNode* _controller;
    engine::animation::AnimationClock* _clock;
    Layer _normal;
    Layer _small;
    double _duration;
    double _targetValue = 0;
    std::shared_ptr<engine::animation::Tween> _normalTween;
    std::shared_ptr<engine::animation::Tween> _smallTween;
    std::shared_ptr<event::BoardControllerEvent> _shownEvent;
    std::shared_ptr<event::BoardControllerEvent> _hiddenEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
