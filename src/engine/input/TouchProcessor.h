#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "runtime/geom/Rectangle.h"

namespace engine::displaylist {
class Stage;
}

namespace engine::input {

// Turns the platform's pointer changes into touches on the display list, in
// the order they happened: a pointer going down is hit-tested on the stage
// (for touch: invisible and untouchable objects are passed over; the stage
// itself takes what meets nothing) and keeps that target; every change then
// sends a "touch" notice (input::TouchNotice), bubbling from the target.
// Without multitouch only the first pointer down counts until it goes up.
// A wheel turn goes, as a bubbling "mouseWheel" notice (input::WheelNotice),
// to the object hit at the mouse's place.
class TouchProcessor {
public:
    explicit TouchProcessor(displaylist::Stage& stage);

    // `viewPort` is the stage's viewport in window units; `time` the engine's clock in seconds.
    void process(const std::vector<PointerEvent>& events, const runtime::geom::Rectangle& viewPort, double time);
    // Ends every touch where it is, cancelled (the application went to the background).
    void endTouches(double time);

    bool multitouch() const noexcept { return _multitouch; }
    void setMultitouch(bool value) noexcept { _multitouch = value; }
    // A tap counts as the next of a row when it begins this soon (seconds) and this near (stage units).
    double multiTapTime() const noexcept { return _multiTapTime; }
    void setMultiTapTime(double seconds) noexcept { _multiTapTime = seconds; }
    double multiTapDistance() const noexcept { return _multiTapDistance; }
    void setMultiTapDistance(double distance) noexcept { _multiTapDistance = distance; }
    const std::vector<std::shared_ptr<Touch>>& touches() const noexcept { return _touches; }

private:
    struct Tap {
        double x;
        double y;
        double time;
        int32_t count;
    };
    void send(const std::shared_ptr<Touch>& touch);
    void sendWheel(double x, double y, double deltaX, double deltaY);

    displaylist::Stage& _stage;
    std::vector<std::shared_ptr<Touch>> _touches;
    std::vector<Tap> _taps;
    input::TouchNotice _notice;
    bool _sending = false;
    bool _multitouch = false;
    double _multiTapTime = 0.3;
    double _multiTapDistance = 25;
};

}  // namespace engine::input
