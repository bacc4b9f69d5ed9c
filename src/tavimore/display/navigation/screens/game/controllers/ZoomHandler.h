#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace engine::input {
class PinchRecognizer;
class TapRecognizer;
}  // namespace engine::input
namespace engine::notice {
class Notice;
}
namespace engine::displaylist {
class DisplayObject;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IGameScreenSprite;

// Cross-fades the game sprite between its normal (0) and small (1) hex
// stacks: `zoomIn` goes to the small hexes, `zoomOut` back, keeping the
// board point at the view centre plus an offset fixed (0.3 s, cubic
// ease-in, on the controller's clock). Every zoom started ends in exactly
// one event of its kind; a zoom the other way sends the replaced one's at
// once. Inputs: Space released (while board interaction is on), the mouse
// wheel (a notch counts WHEEL_DELTA_PER_NOTCH; |delta| ≤ 5 is ignored),
// pinch changes and double taps, the last three always.
class ZoomHandler {
public:
    static constexpr int32_t KEY_SPACE = 32;
    static constexpr double WHEEL_DELTA_PER_NOTCH = 6;
    static constexpr double WHEEL_DEAD_ZONE = 5;
    static constexpr double DOUBLE_TAP_MAX_DELAY = 0.15;

    ZoomHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                engine::animation::AnimationClock& clock);
    ~ZoomHandler();
    ZoomHandler(const ZoomHandler&) = delete;
    ZoomHandler& operator=(const ZoomHandler&) = delete;

    // Listens to the keys, the wheel and the gestures.
    void start();
    void dispose();

    void zoomIn(bool animated, double centerOffsetX = 0, double centerOffsetY = 0) {
        zoomTo(1, animated, centerOffsetX, centerOffsetY);
    }
    void zoomOut(bool animated, double centerOffsetX = 0, double centerOffsetY = 0) {
        zoomTo(0, animated, centerOffsetX, centerOffsetY);
    }
    void switchZoom(bool animated, double centerOffsetX = 0, double centerOffsetY = 0);

    bool zooming() const noexcept;
    bool zoomingIn() const noexcept { return zooming() && _targetValue == 1; }
    bool zoomingOut() const noexcept { return zooming() && _targetValue == 0; }

    void onKey(int32_t keyCode, bool down);
    // A wheel turn at a stage point, in notches (engine::input::WheelNotice).
    void onWheel(double stageX, double stageY, double notches);
    // A pinch change at a stage point with its scale step.
    void onPinch(double stageX, double stageY, double scale);
    void onDoubleTap(double stageX, double stageY);

private:
    void zoomTo(double target, bool animated, double cx, double cy);
    void dispatchFor(double target);
    // The anchor offsets of a stage point: in the game sprite's space, from the view's centre.
    void anchorOf(double stageX, double stageY, double& cx, double& cy) const;

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    double _targetValue = 0;
    std::shared_ptr<engine::animation::Tween> _zoomTween;
    std::shared_ptr<event::BoardControllerEvent> _zoomInEvent;
    std::shared_ptr<event::BoardControllerEvent> _zoomOutEvent;
    std::unique_ptr<engine::input::PinchRecognizer> _pinch;
    std::unique_ptr<engine::input::TapRecognizer> _doubleTap;
    std::shared_ptr<engine::displaylist::DisplayObject> _wheelTarget;
    engine::notice::NoticeDispatcher::ListenerId _wheelListener = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
