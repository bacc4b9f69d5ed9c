/*
 * Maps pointer events from window to stage units, keeps one shared Touch per pointer that is down,
 * and sends each change to the target found when it went down. process() handles the events in
 * order, and each passes through send(), which tells the stage's observer first and then the
 * target. Ended touches leave a short list of taps behind, from which a later touch takes its tap
 * count. Listeners run in the middle of this, so the lists are updated before a notice goes out.
 */
#include "engine/input/TouchProcessor.h"

#include <cmath>

#include "engine/displaylist/Stage.h"
#include "engine/input/WheelNotice.h"

namespace engine::input {

TouchProcessor::TouchProcessor(displaylist::Stage& stage) : _stage(stage) {
    _touches.reserve(10);
    _taps.reserve(4);
}

void TouchProcessor::send(const std::shared_ptr<Touch>& touch) {
    if (const auto& observer = _stage.touchObserver()) {
        // A copy: the observer may replace itself.
        auto observe = observer;
        observe(touch);
    }
    displaylist::DisplayObject* target = touch->target();
    if (!target) {
        return;
    }
    // A listener may cause another touch notice (a nested dispatch of its own).
    if (_sending) {
        // The outer dispatch is still reading _notice, so refilling it here would swap the touches
        // under its listeners.
        input::TouchNotice fresh;
        fresh._touches.push_back(touch);
        target->dispatchNotice(fresh);
        return;
    }
    // Clears the flag even when a listener throws; otherwise each later touch would take the
    // nested path.
    struct Sending {
        bool& flag;
        ~Sending() { flag = false; }
    } sending{_sending};
    _sending = true;
    // The target stays alive for the dispatch even when a listener drops it.
    std::shared_ptr<displaylist::DisplayObject> keep = touch->targetPtr();
    // A listener that threw last time skipped the clear after the dispatch, so an old touch may
    // still be here.
    _notice._touches.clear();
    _notice._touches.push_back(touch);
    target->dispatchNotice(_notice);
    _notice._touches.clear();
}

void TouchProcessor::sendWheel(double x, double y, double deltaX, double deltaY) {
    if (deltaX == 0 && deltaY == 0) {
        return;
    }
    displaylist::DisplayObject* hit = _stage.hitTest(runtime::geom::Point(x, y), true);
    if (!hit) {
        return;
    }
    // Holds the object through the dispatch, as a listener may drop it from the display list.
    std::shared_ptr<runtime::Object> keep = hit->self();
    input::WheelNotice wheel(x, y, deltaX, deltaY);
    hit->dispatchNotice(wheel);
}

void TouchProcessor::process(const std::vector<PointerEvent>& events, const runtime::geom::Rectangle& viewPort,
                             double time) {
    // With a viewport 800 wide at x 100 and a stage 400 wide, sx is 0.5 and a pointer at 300 lands
    // on stage x 100. An empty viewport gives a factor of 1, which avoids dividing by zero.
    const double sx = viewPort.width > 0 ? _stage.stageWidth() / viewPort.width : 1;
    const double sy = viewPort.height > 0 ? _stage.stageHeight() / viewPort.height : 1;
    for (const PointerEvent& e : events) {
        const double x = (e.x - viewPort.x) * sx;
        const double y = (e.y - viewPort.y) * sy;
        if (e.kind == PointerEvent::Kind::Wheel) {
            sendWheel(x, y, e.deltaX, e.deltaY);
            continue;
        }
        std::shared_ptr<Touch> touch;
        for (const auto& t : _touches) {
            if (t->id() == e.id) {
                touch = t;
            }
        }
        if (e.kind == PointerEvent::Kind::Down) {
            // A second down for an id already held is ignored, which keeps ids unique in _touches.
            // A pointer refused here has no Touch, so its moves and its end are skipped below.
            if (touch || (!_multitouch && !_touches.empty())) {
                continue;
            }
            displaylist::DisplayObject* hit = _stage.hitTest(runtime::geom::Point(x, y), true);
            std::shared_ptr<displaylist::DisplayObject> target =
                hit ? std::static_pointer_cast<displaylist::DisplayObject>(hit->self()) : nullptr;
            touch = std::make_shared<Touch>(e.id, x, y, time, std::move(target));
            // The time runs from the end of the earlier tap to this down. By default, a tap that
            // ended at 2.0 with count 1 makes a touch at 2.2, 10 units away, count 2. The list
            // runs oldest first, so the latest matching tap wins.
            for (const Tap& tap : _taps) {
                if (time - tap.time <= _multiTapTime && std::hypot(x - tap.x, y - tap.y) <= _multiTapDistance) {
                    touch->_tapCount = tap.count + 1;
                }
            }
            _touches.push_back(touch);
            send(touch);
            continue;
        }
        if (!touch) {
            continue;
        }
        touch->_previousX = touch->_x;
        touch->_previousY = touch->_y;
        touch->_x = x;
        touch->_y = y;
        touch->_timestamp = time;
        if (e.kind == PointerEvent::Kind::Move) {
            // A move that stays in place sends nothing and keeps the phase, though the timestamp
            // has already advanced.
            if (touch->_previousX == x && touch->_previousY == y) {
                continue;
            }
            touch->_phase = TouchPhase::Moved;
            send(touch);
            continue;
        }
        touch->_phase = TouchPhase::Ended;
        // Removed before the notice, so listeners reading touches() no longer find it; the local
        // pointer keeps it alive for send().
        std::erase(_touches, touch);
        // At most four taps are remembered, and the oldest makes room.
        if (_taps.size() >= 4) {
            _taps.erase(_taps.begin());
        }
        _taps.push_back(Tap{x, y, time, touch->_tapCount});
        send(touch);
    }
}

void TouchProcessor::endTouches(double time) {
    std::vector<std::shared_ptr<Touch>> ending;
    // The member list is empty before the first listener runs, and the loop walks a list that no
    // listener can change. Touches ended here leave no tap, so they never raise a later tap count.
    ending.swap(_touches);
    for (const auto& touch : ending) {
        touch->_previousX = touch->_x;
        touch->_previousY = touch->_y;
        touch->_timestamp = time;
        touch->_phase = TouchPhase::Ended;
        touch->_cancelled = true;
        send(touch);
    }
}

}  // namespace engine::input
