/*
 * Places children in two passes over their bounds: the first finds the thickest child, the second
 * walks the line with a running position and moves each child to it. The box that results is
 * stored, and getBounds() answers from it rather than from the children. Setters only store
 * values, so a change shows in placement and bounds once validate() or render() has run.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <limits>

#include "runtime/ClassBuilder.h"

namespace engine::ui {

ORVIK_DEFINE_CLASS(LayoutGroup, "engine.ui::LayoutGroup", displaylist::DisplayObjectContainer)

LayoutGroup::LayoutGroup(Direction direction) : _direction(direction) {}

void LayoutGroup::setPadding(double top, double right, double bottom, double left) noexcept {
    _top = top;
    _right = right;
    _bottom = bottom;
    _left = left;
}

void LayoutGroup::validate() {
    const bool row = _direction == Direction::Horizontal;
    double along = row ? _left : _top;
    double thickest = 0;
    for (const auto& child : children()) {
        runtime::geom::Rectangle b = child->getBounds(this);
        thickest = std::max(thickest, row ? b.height : b.width);
    }
    // A negative explicit size means none is set. With height 100 and padding 10 above and below,
    // a centred child 20 high in a row gets (80 - 20) / 2 = 30, so its top lies at 40.
    double boxAcross = row ? (_explicitHeight >= 0 ? _explicitHeight - _top - _bottom : thickest)
                           : (_explicitWidth >= 0 ? _explicitWidth - _left - _right : thickest);
    bool first = true;
    for (const auto& child : children()) {
        if (!first) {
            along += _gap;
        }
        first = false;
        runtime::geom::Rectangle b = child->getBounds(this);
        double size = row ? b.width : b.height;
        double thickness = row ? b.height : b.width;
        double across = _align == Align::Start ? 0 : _align == Align::Center ? (boxAcross - thickness) / 2
                                                                            : boxAcross - thickness;
        if (row) {
            // Moves the child by the distance between its bounds and the target, not to the target
            // itself, since its bounds need not start at its position.
            child->setPosition(child->x() + (along - b.x), child->y() + (_top + across - b.y));
        } else {
            child->setPosition(child->x() + (_left + across - b.x), child->y() + (along - b.y));
        }
        along += size;
    }
    double contentAlong = along + (row ? _right : _bottom);
    if (row) {
        _boxWidth = _explicitWidth >= 0 ? _explicitWidth : contentAlong;
        _boxHeight = _explicitHeight >= 0 ? _explicitHeight : thickest + _top + _bottom;
    } else {
        _boxWidth = _explicitWidth >= 0 ? _explicitWidth : thickest + _left + _right;
        _boxHeight = _explicitHeight >= 0 ? _explicitHeight : contentAlong;
    }
}

runtime::geom::Rectangle LayoutGroup::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    const double xs[4] = {0, _boxWidth, 0, _boxWidth};
    const double ys[4] = {0, 0, _boxHeight, _boxHeight};
    // Rotation can make any corner the outermost one, so all four are transformed.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, m.transformX(xs[i], ys[i]));
        maxX = std::max(maxX, m.transformX(xs[i], ys[i]));
        minY = std::min(minY, m.transformY(xs[i], ys[i]));
        maxY = std::max(maxY, m.transformY(xs[i], ys[i]));
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

void LayoutGroup::render(render::RenderState& state, double parentAlpha) {
    validate();
    DisplayObjectContainer::render(state, parentAlpha);
}

}  // namespace engine::ui
