/*
 * Feeds a pan recogniser on the sprite's gesture target into panBegan() and panChanged(). The
 * first stores the finger's position and both scroll positions; the second derives new scroll
 * positions from those stored values, so panBegan() has to come first in each drag.
 */
#include "tavimore/display/navigation/screens/game/controllers/TouchScrollHandler.h"

#include <utility>

#include "engine/displaylist/DisplayObject.h"
#include "engine/input/GestureRecognizer.h"
#include "tavimore/display/navigation/screens/game/controllers/HexRotationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::GestureNotice;

TouchScrollHandler::TouchScrollHandler(HexRotationHandler& rotationHandler, std::shared_ptr<IGameScreenSprite> gameSprite)
    : _rotationHandler(&rotationHandler), _gameSprite(std::move(gameSprite)) {
    auto target = _gameSprite->gestureTarget();
    // Without a target there is no recogniser, and the drag can be driven only through the public
    // pan methods.
    if (!target) return;
    _pan = std::make_unique<engine::input::PanRecognizer>(target);
    _pan->setSingleTouch(true);
    _pan->setTouchFilter([this](const engine::input::Touch& touch) {
        return !_rotationHandler || !_rotationHandler->isTrackingLocation(touch.globalX(), touch.globalY());
    });
    _pan->addNoticeListener(GestureNotice::BEGAN, [this](engine::notice::Notice&) {
        // Where the finger went down: the slop it moved first scrolls too.
        const auto at = _pan->location();
        // With the finger down at x 100 and the pan recognised at 110, offsetX is 10: the drag
        // starts at 100 and scrolls by 10 at once.
        panBegan(at.x - _pan->offsetX(), at.y - _pan->offsetY());
        panChanged(at.x, at.y);
    });
    _pan->addNoticeListener(GestureNotice::CHANGED, [this](engine::notice::Notice&) {
        const auto at = _pan->location();
        panChanged(at.x, at.y);
    });
}

TouchScrollHandler::~TouchScrollHandler() { dispose(); }

bool TouchScrollHandler::enabled() const noexcept { return _pan ? _pan->enabled() : _enabled; }

// The flag is kept here as well because the pan methods test it themselves and may be called
// without a recogniser.
void TouchScrollHandler::setEnabled(bool value) {
    _enabled = value;
    if (_pan) _pan->setEnabled(value);
}

void TouchScrollHandler::dispose() {
    if (_pan) _pan->dispose();
    _pan.reset();
    _gameSprite.reset();
    _rotationHandler = nullptr;
}

void TouchScrollHandler::panBegan(double stageX, double stageY) {
    if (!_gameSprite || !_enabled) return;
    runtime::geom::Point at(stageX, stageY);
    if (auto target = _gameSprite->gestureTarget()) at = target->globalToLocal(at);
    _startX = at.x;
    _startY = at.y;
    _startH = _gameSprite->horizontalScrollPosition();
    _startV = _gameSprite->verticalScrollPosition();
}

void TouchScrollHandler::panChanged(double stageX, double stageY) {
    if (!_gameSprite || !_enabled) return;
    runtime::geom::Point at(stageX, stageY);
    if (auto target = _gameSprite->gestureTarget()) at = target->globalToLocal(at);
    // Scrolling runs against the finger: from a start of 200, moving 30 to the right gives 170.
    // Working from the start rather than the last position keeps clamping at an edge from adding
    // up.
    _gameSprite->setHorizontalScrollPosition(_startH - (at.x - _startX));
    _gameSprite->setVerticalScrollPosition(_startV - (at.y - _startY));
}

}  // namespace tavimore::display::navigation::screens::game::controllers
