#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Animated.h"

namespace engine::ui {
class ThreeSliceImage;
}

namespace tavimore::display::navigation::screens::game::controllers {

class FrameClip;

// One leg of a move on one hex layer: a clip at the start point, then a
// line that grows from the start to the end point and shrinks into it
// (cubic ease-out-in), then a clip at the end point. Its time runs linearly
// over the three phases; a missing clip is a phase of 0 s. `setup` makes
// it ready for a new leg and forgets its callbacks, so a caller sets them
// after it. The start callback runs on the first step, the completion
// callback after the last drawing.
class LineAnimationTween : public engine::animation::Animated {
public:
    using Callback = std::function<void()>;

    void setup(double x1, double y1, double x2, double y2, std::shared_ptr<engine::ui::ThreeSliceImage> line,
               double lineDuration, std::shared_ptr<FrameClip> startClip = nullptr, double startDuration = 0,
               std::shared_ptr<FrameClip> endClip = nullptr, double endDuration = 0);
    void onStart(Callback callback) { _onStart = std::move(callback); }
    void onComplete(Callback callback) { _onComplete = std::move(callback); }
    // Drops the displays and callbacks.
    void clear();

    double totalTime() const noexcept { return _startDuration + _lineDuration + _endDuration; }
    double currentTime() const noexcept { return _time; }
    double length() const noexcept { return _length; }
    bool isComplete() const override { return _complete; }
    void advanceTime(double dt) override;

private:
    void drawClip(FrameClip* clip, double p, bool& done);
    void drawLine(double p);

    double _x1 = 0, _y1 = 0, _x2 = 0, _y2 = 0;
    double _length = 0;
    std::shared_ptr<engine::ui::ThreeSliceImage> _line;
    std::shared_ptr<FrameClip> _startClip;
    std::shared_ptr<FrameClip> _endClip;
    double _startDuration = 0;
    double _lineDuration = 0;
    double _endDuration = 0;
    bool _startDone = true;
    bool _lineDone = true;
    bool _endDone = true;
    double _time = 0;
    bool _started = false;
    bool _complete = true;
    Callback _onStart;
    Callback _onComplete;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
