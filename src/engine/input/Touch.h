#pragma once

#include <cstdint>
#include <memory>

#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
}

namespace engine::input {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

// One finger (or the mouse) on the display list, from going down to going
// up. Its target is the object hit where it began, for its whole life.
// Positions are global (stage space).
class Touch {
public:
    Touch(int32_t id, double x, double y, double timestamp, std::shared_ptr<displaylist::DisplayObject> target);

    int32_t id() const noexcept { return _id; }
    TouchPhase phase() const noexcept { return _phase; }
    double globalX() const noexcept { return _x; }
    double globalY() const noexcept { return _y; }
    double previousGlobalX() const noexcept { return _previousX; }
    double previousGlobalY() const noexcept { return _previousY; }
    double beganGlobalX() const noexcept { return _beganX; }
    double beganGlobalY() const noexcept { return _beganY; }
    // Seconds of the engine's clock when the touch last changed.
    double timestamp() const noexcept { return _timestamp; }
    // Taps in a row at about this place (2 for the second tap of a double tap).
    int32_t tapCount() const noexcept { return _tapCount; }
    // Ended by the engine rather than by the finger or mouse (the
    // application went to the background): no control acts on its end.
    bool cancelled() const noexcept { return _cancelled; }
    displaylist::DisplayObject* target() const noexcept { return _target.get(); }
    const std::shared_ptr<displaylist::DisplayObject>& targetPtr() const noexcept { return _target; }

    // The position in an object's space (null: stage space).
    runtime::geom::Point location(const displaylist::DisplayObject* space) const;
    runtime::geom::Point previousLocation(const displaylist::DisplayObject* space) const;
    // Whether the touch's target is the object or lies inside it.
    bool isTouching(const displaylist::DisplayObject& object) const noexcept;

private:
    friend class TouchProcessor;
    int32_t _id;
    TouchPhase _phase = TouchPhase::Began;
    double _x;
    double _y;
    double _previousX;
    double _previousY;
    double _beganX;
    double _beganY;
    double _timestamp;
    int32_t _tapCount = 1;
    bool _cancelled = false;
    std::shared_ptr<displaylist::DisplayObject> _target;
};

}  // namespace engine::input
