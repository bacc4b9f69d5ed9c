#pragma once

#include <cstdint>
#include <memory>

#include "engine/input/GestureRecognizer.h"

namespace engine::input {

// One tap of two fingers: the second goes down before the first goes up,
// neither moves more than `slop` stage units, and both are up within
// `maxDuration` seconds of the first going down. Recognised when the last
// goes up, at the middle between where they went down. A third finger fails it.
class TwoFingerTapRecognizer : public GestureRecognizer {
public:
    explicit TwoFingerTapRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target);

    double slop() const noexcept { return _slop; }
    void setSlop(double slop) noexcept { _slop = slop; }
    double maxDuration() const noexcept { return _maxDuration; }
    void setMaxDuration(double seconds) noexcept { _maxDuration = seconds; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void reset() override;

private:
    double _slop = 10;
    double _maxDuration = 1.5;
    int32_t _down = 0;
    int32_t _up = 0;
    double _downTime = 0;
    double _x = 0;
    double _y = 0;
    bool _failed = false;
};

}  // namespace engine::input
