/*
 * Connects a pan recogniser on the battle layer to four drag hooks and manages the floating copy
 * of the shot being dragged. A touch passes acceptsTouch() first; after that each notice is
 * converted to the coordinates its hook expects. The hooks are left to subclasses, which use
 * makeCopy(), moveCopy() and dropCopy() to show the drag and learn the hit index, carried in the
 * display's name.
 */
#include "tavimore/display/navigation/screens/game/controllers/BaseShotDragHandler.h"

#include <utility>

#include "engine/displaylist/Image.h"
#include "engine/input/GestureRecognizer.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::GestureNotice;

// The recogniser is built from the member, as the parameter has already been moved from; this
// relies on _layer being declared before _pan.
BaseShotDragHandler::BaseShotDragHandler(BattleControllerNode& controller,
                                         std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : _controller(&controller), _layer(std::move(layer)), _pan(std::make_unique<engine::input::PanRecognizer>(_layer)) {
    _pan->setEnabled(false);
    _pan->setTouchFilter(
        [this](const engine::input::Touch& touch) { return acceptsTouch(touch.globalX(), touch.globalY()); });
    _listeners.push_back(_pan->addNoticeListener(GestureNotice::BEGAN, [this](engine::notice::Notice&) {
        const auto at = _pan->location();
        // A pan is recognised only after some movement, so the offset is taken off again: at (108,
        // 50) with offset (8, 0) the drag began at (100, 50), which is where the shot must be
        // looked up.
        const runtime::geom::Point began(at.x - _pan->offsetX(), at.y - _pan->offsetY());
        const auto local = _layer->centerPanel()->globalToLocal(began);
        dragBegan(local.x, local.y);
    }));
    _listeners.push_back(_pan->addNoticeListener(GestureNotice::CHANGED, [this](engine::notice::Notice&) {
        const auto at = _pan->location(_layer.get());
        dragChanged(at.x, at.y);
    }));
    _listeners.push_back(_pan->addNoticeListener(GestureNotice::ENDED, [this](engine::notice::Notice&) {
        const auto at = _pan->location(_layer.get());
        dragEnded(at.x, at.y);
    }));
    _listeners.push_back(_pan->addNoticeListener(GestureNotice::CANCELLED, [this](engine::notice::Notice&) {
        const auto at = _pan->location(_layer.get());
        dragCanceled(at.x, at.y);
    }));
}

// A subclass's dispose() is not reached from here; a second call returns at once because _pan is
// already null.
BaseShotDragHandler::~BaseShotDragHandler() { BaseShotDragHandler::dispose(); }

bool BaseShotDragHandler::enabled() const noexcept { return _pan && _pan->enabled(); }

void BaseShotDragHandler::setEnabled(bool value) {
    if (_pan) _pan->setEnabled(value);
}

void BaseShotDragHandler::dispose() {
    if (!_pan) return;
    if (_copy) {
        _copy->removeFromParent();
        _copy->dispose();
        _copy.reset();
    }
    // The filter and listeners capture this, so they are detached before the recogniser is let go.
    _pan->setTouchFilter({});
    for (auto id : _listeners) _pan->removeNoticeListener(id);
    _listeners.clear();
    _pan->dispose();
    _pan.reset();
    _layer.reset();
    _controller = nullptr;
}

// Both values must be exactly 1, so a panel still fading in or a dimmed shot cannot start a drag.
bool BaseShotDragHandler::acceptsTouch(double globalX, double globalY) const {
    if (!_layer || _layer->centerPanelVisibility() != 1) return false;
    const auto& panel = _layer->centerPanel();
    const auto local = panel->globalToLocal(runtime::geom::Point(globalX, globalY));
    auto shot = panel->getShotAt(local.x, local.y);
    return shot && shot->alpha() == 1;
}

int32_t BaseShotDragHandler::makeCopy(double x, double y) {
    const auto& panel = _layer->centerPanel();
    auto shot = panel->getShotAt(x, y);
    if (!shot) return -1;
    // At most one copy exists; an earlier one is removed before the new one replaces it.
    if (_copy) dropCopy();
    _copy = std::make_shared<::tavimore::display::game::battle::center::ShotResultDisplay>(
        shot->shotID(), shot->attackValue(), shot->computersBonus(), _controller->assetStore());
    // The name holds the hit index, which dropCopy() reads back later.
    _copy->setName(shot->name());
    _copy->setHAlign(shot->hAlign());
    // With the pivot in the middle of the box, setPosition() puts that middle under the touch.
    _copy->setPivotX(_copy->boxImage()->width() / 2);
    _copy->setPivotY(_copy->boxImage()->height() / 2);
    const auto& dragLayer = _layer->dragLayer();
    const auto at = dragLayer->globalToLocal(panel->localToGlobal(runtime::geom::Point(x, y)));
    _copy->setPosition(at.x, at.y);
    dragLayer->addChild(_copy);
    return BattleControllerNode::hitIndexOfName(_copy->name());
}

void BaseShotDragHandler::moveCopy(double x, double y) {
    if (_copy) _copy->setPosition(x, y);
}

int32_t BaseShotDragHandler::dropCopy() {
    if (!_copy) return -1;
    // The member is emptied first, so a call arriving during removal finds no copy. The name is
    // read before the copy is disposed.
    auto copy = std::move(_copy);
    copy->removeFromParent();
    const int32_t hitIndex = BattleControllerNode::hitIndexOfName(copy->name());
    copy->dispose();
    return hitIndex;
}

// A subclass must override all four hooks, since the recogniser's notices call them directly.
void BaseShotDragHandler::dragBegan(double, double) { throw runtime::error::Error("abstract method"); }
void BaseShotDragHandler::dragChanged(double, double) { throw runtime::error::Error("abstract method"); }
void BaseShotDragHandler::dragEnded(double, double) { throw runtime::error::Error("abstract method"); }
void BaseShotDragHandler::dragCanceled(double, double) { throw runtime::error::Error("abstract method"); }

}  // namespace tavimore::display::navigation::screens::game::controllers
