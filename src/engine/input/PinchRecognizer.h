#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/GestureRecognizer.h"

namespace engine::input {

// Two touches moving apart or together. It begins once the distance between
// them has changed by more than `threshold` stage units from what it was
// when the second went down, changes with every later move and ends when
// either goes up. `scale` is the distance at this notice ÷ the distance at
// the previous one (at "gestureBegan": ÷ the distance at the start); the
// location is the middle between the touches. A third touch is not followed.
class PinchRecognizer : public GestureRecognizer {
public:
    static constexpr double DEFAULT_THRESHOLD = 10;

    explicit PinchRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target,
                             double threshold = DEFAULT_THRESHOLD);

    double threshold() const noexcept { return _threshold; }
    void setThreshold(double threshold) noexcept { _threshold = threshold; }
    double scale() const noexcept { return _scale; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void reset() override;

private:
    double distance() const noexcept;

    double _threshold;
    int32_t _count = 0;
    int32_t _ids[2] = {-1, -1};
    double _xs[2] = {0, 0};
    double _ys[2] = {0, 0};
    double _startDistance = 0;
    double _lastDistance = 0;
    double _scale = 1;
};

}  // namespace engine::input
