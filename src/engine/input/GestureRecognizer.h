#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/notice/Notice.h"
#include "engine/notice/NoticeDispatcher.h"
#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
}

namespace engine::input {
class TouchNotice;
}

namespace engine::input {

class GestureRecognizer;
class TouchesManager;

// A gesture's progress, sent on its recogniser: "gestureBegan",
// "gestureChanged", "gestureEnded", "gestureCancelled" (continuous
// gestures) and "gestureRecognized" (taps).
class GestureNotice : public notice::Notice {
public:
    static constexpr const char* BEGAN = "gestureBegan";
    static constexpr const char* CHANGED = "gestureChanged";
    static constexpr const char* ENDED = "gestureEnded";
    static constexpr const char* CANCELLED = "gestureCancelled";
    static constexpr const char* RECOGNIZED = "gestureRecognized";

    GestureNotice(const char* type, GestureRecognizer& recognizer) : Notice(type), _recognizer(recognizer) {}
    GestureRecognizer& recognizer() const noexcept { return _recognizer; }

private:
    GestureRecognizer& _recognizer;
};

// Watches the touches on a target (the target's own and its descendants'
// "touch" notices, or, when a TouchesManager is installed on the thread as
// the recogniser is made, the touches that manager offers it) and
// recognises a gesture in them. Several recognisers
// may watch one target; each sees every touch and decides for itself. A
// touch filter, when set, is asked for every new touch while the recogniser
// is enabled; a refused touch is not followed at all. Disabling the
// recogniser cancels a gesture in progress. Locations are kept in stage
// space and given in any object's space. Main thread only.
class GestureRecognizer : public notice::NoticeDispatcher {
public:
    enum class State : uint8_t { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized };
    using TouchFilter = std::function<bool(const Touch&)>;

    // An argument error for a null target ("target must not be null").
    explicit GestureRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target);
    ~GestureRecognizer() override;

    // The target while it lives.
    std::shared_ptr<displaylist::DisplayObject> target() const noexcept { return _target.lock(); }
    bool enabled() const noexcept { return _enabled; }
    void setEnabled(bool value);
    void setTouchFilter(TouchFilter filter) { _filter = std::move(filter); }
    State state() const noexcept { return _state; }
    // Where the gesture is (null: stage space).
    runtime::geom::Point location(const displaylist::DisplayObject* space = nullptr) const;
    // Stops watching the target; the recogniser does nothing more.
    void dispose();
    // How many touches it follows now.
    size_t followedTouchCount() const noexcept { return _followed.size(); }

protected:
    // A touch that passed the filter began; false: the recogniser does not follow it.
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    // Forget the gesture in progress (the state is back to possible).
    virtual void reset() {}
    // Sets the state and sends its notice (none for possible and failed).
    void setState(State state);
    void setLocation(double globalX, double globalY) noexcept {
        _x = globalX;
        _y = globalY;
    }
    bool inProgress() const noexcept { return _state == State::Began || _state == State::Changed; }

private:
    friend class TouchesManager;
    void onTouch(input::TouchNotice& notice);
    // One changed touch: a touch that begins is followed when the filter
    // and touchBegan take it; the others only when followed.
    void takeTouch(const Touch& touch);

    std::weak_ptr<displaylist::DisplayObject> _target;
    std::weak_ptr<TouchesManager> _manager;
    notice::NoticeDispatcher::ListenerId _listener = 0;
    TouchFilter _filter;
    std::vector<int32_t> _followed;
    State _state = State::Possible;
    bool _enabled = true;
    double _x = 0;
    double _y = 0;
};

// A drag of one touch: it begins once the touch has moved `slop` stage units
// from where it went down, changes with every move and ends when the touch
// goes up. The offset is, at the beginning, the way from where the touch
// went down and, afterwards, the way since the previous notice; so the
// location minus the offset at "gestureBegan" is where the touch began.
// With `singleTouch`, a second touch going down ends the pan (cancelled when
// it had begun), so that two fingers never drag.
class PanRecognizer : public GestureRecognizer {
public:
    explicit PanRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target, double slop = 10);

    double slop() const noexcept { return _slop; }
    void setSlop(double slop) noexcept { _slop = slop; }
    double offsetX() const noexcept { return _offsetX; }
    double offsetY() const noexcept { return _offsetY; }
    bool singleTouch() const noexcept { return _singleTouch; }
    void setSingleTouch(bool value) noexcept { _singleTouch = value; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void reset() override;

private:
    double _slop;
    bool _singleTouch = false;
    int32_t _touch = -1;
    double _offsetX = 0;
    double _offsetY = 0;
};

// A tap, or several in a row (`tapsRequired`): each touch goes up within
// `slop` stage units of where it went down and within `maxTapDuration`
// seconds, and the next begins within `maxTapDelay` seconds of the last.
// Recognised when the last tap goes up.
class TapRecognizer : public GestureRecognizer {
public:
    explicit TapRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target, int32_t tapsRequired = 1);

    int32_t tapsRequired() const noexcept { return _tapsRequired; }
    void setTapsRequired(int32_t taps) noexcept { _tapsRequired = taps < 1 ? 1 : taps; }
    double slop() const noexcept { return _slop; }
    void setSlop(double slop) noexcept { _slop = slop; }
    double maxTapDelay() const noexcept { return _maxTapDelay; }
    void setMaxTapDelay(double seconds) noexcept { _maxTapDelay = seconds; }
    double maxTapDuration() const noexcept { return _maxTapDuration; }
    void setMaxTapDuration(double seconds) noexcept { _maxTapDuration = seconds; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void reset() override;

private:
    int32_t _tapsRequired;
    double _slop = 10;
    double _maxTapDelay = 0.4;
    double _maxTapDuration = 1.5;
    int32_t _touch = -1;
    int32_t _taps = 0;
    double _downTime = 0;
    double _lastUpTime = 0;
};

}  // namespace engine::input
