/*
 * Turns a pan on the target into a drag of a copy, and also animates copies along curves. The
 * recognizer's notices reach the private `on...` steps, which call the virtual hooks with points
 * in the UI layer's space. `_dragged` is the state they share: it is set when a drag begins, and
 * while it is null the later steps do nothing. Flights don't touch it; they run on the
 * controller's clock and keep their own copy alive.
 */
#include "tavimore/display/navigation/screens/game/controllers/DragAndDropHandler.h"

#include <cmath>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/audio/SoundManager.h"
#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Touch.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/DelayedCall.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::GestureNotice;
using runtime::geom::Point;

DragAndDropHandler::DragAndDropHandler(UIControllerNode& controller,
                                       std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                                       DisplayObjectPtr target,
                                       std::shared_ptr<engine::audio::SoundManager> audioManager)
    : _controller(&controller),
      _uiLayer(std::move(uiLayer)),
      _target(std::move(target)),
      _audioManager(std::move(audioManager)) {
    _dragGesture = std::make_shared<engine::input::PanRecognizer>(_target);
    // The constructor only stores this callback, so the virtual call inside it reaches the derived
    // handler's override once touches are filtered. The listeners below also hold a bare `this`.
    _dragGesture->setTouchFilter([this](const engine::input::Touch& touch) {
        const Point p = touch.location(_uiLayer.get());
        return shouldStartTracking(p.x, p.y);
    });
    _dragGesture->addNoticeListener(GestureNotice::BEGAN, [this](engine::notice::Notice&) { onBegan(); });
    _dragGesture->addNoticeListener(GestureNotice::CHANGED, [this](engine::notice::Notice&) { onChanged(); });
    _dragGesture->addNoticeListener(GestureNotice::ENDED, [this](engine::notice::Notice&) { onEnded(); });
    _dragGesture->addNoticeListener(GestureNotice::CANCELLED, [this](engine::notice::Notice&) { onCancelled(); });
    _dragGesture->setEnabled(false);
}

DragAndDropHandler::~DragAndDropHandler() = default;

// Reads false after `dispose()`, which drops the gesture; the setter below then does nothing.
bool DragAndDropHandler::userDragEnabled() const noexcept { return _dragGesture && _dragGesture->enabled(); }

void DragAndDropHandler::setUserDragEnabled(bool value) {
    if (_dragGesture) _dragGesture->setEnabled(value);
}

bool DragAndDropHandler::shouldStartTracking(double, double) {
    throw runtime::error::IllegalOperationError("abstract method");
}

DragAndDropHandler::DisplayObjectPtr DragAndDropHandler::createDragged(double, double) {
    throw runtime::error::IllegalOperationError("abstract method");
}

Point DragAndDropHandler::panLocation() const { return _dragGesture->location(_uiLayer.get()); }

void DragAndDropHandler::onBegan() {
    // The finger has already moved when the pan is recognized, so the offset is taken back to find
    // where it went down. With the finger at (110, 205) and an offset of (10, 5), the start is
    // (100, 200). The subtraction is done in global units, before the conversion to the layer's
    // space.
    const Point global = _dragGesture->location(nullptr);
    const Point start =
        _uiLayer->globalToLocal(Point(global.x - _dragGesture->offsetX(), global.y - _dragGesture->offsetY()));
    // Returning here leaves `_dragged` null, so the rest of this pan is ignored.
    if (!hasItemAt(start.x, start.y)) return;
    beginDrag(start.x, start.y);
}

void DragAndDropHandler::onChanged() {
    if (!_dragged) return;
    const Point p = panLocation();
    changeDrag(p.x, p.y);
}

void DragAndDropHandler::onEnded() {
    if (!_dragged) return;
    const Point p = panLocation();
    // The verdict comes while the copy is still on the layer, so an override can still use
    // `dragged()`. The check on `_audioManager` below also covers an `endDrag` that leads to
    // `dispose()`.
    endDrag(p.x, p.y);
    removeDragged();
    if (_audioManager) _audioManager->playEffect("click");
}

void DragAndDropHandler::onCancelled() {
    if (!_dragged) return;
    cancelDrag();
    removeDragged();
}

void DragAndDropHandler::beginDrag(double x, double y) {
    // An override of `createDragged` must return an object, as it is used at once.
    _dragged = createDragged(x, y);
    _dragged->setPosition(x, y);
    _uiLayer->dragAndDropLayer()->addChild(_dragged);
}

void DragAndDropHandler::changeDrag(double x, double y) {
    if (_dragged) _dragged->setPosition(x, y);
}

void DragAndDropHandler::endDrag(double, double) {}

void DragAndDropHandler::removeDragged() {
    if (!_dragged) return;
    // The field is emptied before the copy leaves its parent, so code run by the removal sees
    // `tracking()` as false and a nested call returns early.
    auto copy = std::move(_dragged);
    _dragged = nullptr;
    copy->removeFromParent();
    copy->dispose();
}

// Ends a running drag without a verdict: neither `endDrag` nor `cancelDrag` is called. The copy
// goes first, then the gesture is disabled before its release. `fly` and `panLocation` must not be
// used afterwards, since they need the pointers reset here.
void DragAndDropHandler::dispose() {
    if (_disposed) return;
    _disposed = true;
    removeDragged();
    if (_dragGesture) {
        _dragGesture->setEnabled(false);
        _dragGesture->dispose();
    }
    _dragGesture.reset();
    _target.reset();
    _uiLayer.reset();
    _audioManager.reset();
}

Point DragAndDropHandler::convert(const Point& point, const engine::displaylist::DisplayObject& from,
                                  const engine::displaylist::DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(point));
}

bool DragAndDropHandler::meets(const runtime::geom::Rectangle& a, const runtime::geom::Rectangle& b) noexcept {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

void DragAndDropHandler::centrePivot(engine::displaylist::DisplayObject& copy) {
    // Measured in the object's own space. Only the size counts, so the pivot is the middle when
    // the bounds start at (0, 0). A width of 45 gives 23.
    const auto bounds = copy.getBounds(&copy);
    copy.setPivotX(std::round(bounds.width / 2));
    copy.setPivotY(std::round(bounds.height / 2));
}

Point DragAndDropHandler::leftControlPoint(const Point& s, const Point& e) {
    // From (0, 0) to (30, 0) the midpoint is (15, 0) and the result (15, -10), above the line
    // because y grows downward.
    const double dx = e.x - s.x, dy = e.y - s.y;
    return Point((s.x + e.x) / 2 + dy / 3, (s.y + e.y) / 2 - dx / 3);
}

Point DragAndDropHandler::upperControlPoint(const Point& s, const Point& e) {
    const double dx = e.x - s.x, dy = e.y - s.y;
    // Travel to the left takes the mirrored formula, so both directions bend the same way: (30, 0)
    // to (0, 0) also gives (15, -10). Vertical travel between (0, 0) and (0, 30) gives (-10, 15)
    // either way.
    if (dx > 0 || (dx == 0 && dy < 0)) return leftControlPoint(s, e);
    return Point((s.x + e.x) / 2 - dy / 3, (s.y + e.y) / 2 + dx / 3);
}

void DragAndDropHandler::fly(DisplayObjectPtr copy, const Point& s, const Point& e, const Point& c, double delay,
                             double duration, Updater sourceUpdater, Updater destinationUpdater,
                             std::function<void()> finished) {
    auto& clock = _controller->animationClock();
    auto layer = _uiLayer->dragAndDropLayer();
    copy->setPosition(s.x, s.y);
    copy->setAlpha(0);
    layer->addChild(copy);
    auto tween =
        std::make_shared<engine::animation::Tween>(copy.get(), duration, engine::animation::Tween::Easing::EaseInOut);
    // The tween gets a bare pointer and these callbacks a weak one; the strong reference in the
    // completion callback keeps the copy alive until it lands.
    std::weak_ptr<engine::displaylist::DisplayObject> weak = copy;
    tween->animate([] { return 0.0; },
                   [weak, s, e, c](double u) {
                       auto flying = weak.lock();
                       if (!flying) return;
                       // Quadratic Bezier weights, with u running from 0 to 1. Halfway they are
                       // 1/4, 1/2 and 1/4, so s (0, 0), c (15, -10) and e (30, 0) give (15, -5):
                       // the curve rises half as far as the control point.
                       const double v = 1 - u;
                       flying->setPosition(v * v * s.x + 2 * v * u * c.x + u * u * e.x,
                                           v * v * s.y + 2 * v * u * c.y + u * u * e.y);
                   },
                   1);
    tween->setDelay(delay);
    tween->onStart([weak, sourceUpdater = std::move(sourceUpdater)] {
        if (auto flying = weak.lock()) flying->setAlpha(1);
        if (sourceUpdater) sourceUpdater();
    });
    tween->onComplete([copy, &clock, delay, destinationUpdater = std::move(destinationUpdater),
                       finished = std::move(finished)]() mutable {
        // The destination is updated before the copy goes, so the item doesn't vanish in between.
        // `finished` is moved out, so this callback can serve only one landing. With a delay of
        // 0.25 and a duration of 1, the copy lands at 1.25 and `finished` is due at 1.5.
        if (destinationUpdater) destinationUpdater();
        copy->removeFromParent();
        copy->dispose();
        copy.reset();
        auto call = std::make_shared<DelayedCall>();
        call->arm(delay, std::move(finished));
        clock.add(std::move(call));
    });
    clock.add(std::move(tween));
}

}  // namespace tavimore::display::navigation::screens::game::controllers
