/*
 * Answers hits, bounds and scale for the stage from its logical size, not from what its children
 * cover, and passes focus changes on to a handler. The focus is held weakly, so it does not keep
 * the object alive.
 */
#include "engine/displaylist/Stage.h"

#include <algorithm>

#include "runtime/ClassBuilder.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(Stage, "engine.display::Stage", DisplayObjectContainer)

using runtime::geom::Rectangle;

Stage::Stage(double stageWidth, double stageHeight, uint32_t color)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _color(color & 0xFFFFFF), _viewPort(0, 0, stageWidth, stageHeight) {}

void Stage::setViewPort(const Rectangle& r) {
    _viewPort.x = r.x;
    _viewPort.y = r.y;
    _viewPort.width = r.width;
    _viewPort.height = r.height;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
    // Read before the assignment: clearing an already empty focus stays silent, while replacing
    // one object with another calls the handler with true again.
    bool had = !_focus.expired();
    _focus = object;
    if (_focusHandler && (had || object)) {
        _focusHandler(object != nullptr);
    }
}

double Stage::contentScaleFactor() const noexcept {
    if (_stageWidth == 0) {
        return 1;
    }
    // A viewport 1200 wide at native factor 2 over an 800 wide stage gives 3.
    return _viewPort.width * _nativeContentScaleFactor / _stageWidth;
}

DisplayObject* Stage::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // Written as a negation so that NaN coordinates miss too; the right and bottom edges lie
    // outside.
    if (!(p.x >= 0 && p.y >= 0 && p.x < _stageWidth && p.y < _stageHeight)) {
        return nullptr;
    }
    DisplayObject* hit = DisplayObjectContainer::hitTest(p, forTouch);
    return hit ? hit : this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    double xs[4] = {0, _stageWidth, 0, _stageWidth};
    double ys[4] = {0, 0, _stageHeight, _stageHeight};
    double minX = m.transformX(0, 0), maxX = minX, minY = m.transformY(0, 0), maxY = minY;
    // After a rotation any corner can be the extreme one, so all four are compared.
    for (int i = 1; i < 4; ++i) {
        double px = m.transformX(xs[i], ys[i]);
        double py = m.transformY(xs[i], ys[i]);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine::displaylist
