/*
 * Gives a container bounds computed from its declared size and, when clipping is on, draws its
 * children inside them. Both getBounds overloads and the clip go through fixedSizeBounds, so the
 * reported box and the drawn window agree.
 */
#include "tavimore/display/components/FixedSizeSprite.h"

#include <cmath>

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(FixedSizeSprite, "com.veltrane.display.components::FixedSizeSprite", engine::displaylist::Sprite)

using runtime::geom::Rectangle;

FixedSizeSprite::FixedSizeSprite(double w, double h, bool clipContents) : _w(w), _h(h), _clipContents(clipContents) {}

Rectangle FixedSizeSprite::getBounds(const DisplayObject* targetSpace) const {
    Rectangle result;
    fixedSizeBounds(*this, _w, _h, targetSpace, result);
    return result;
}

Rectangle& FixedSizeSprite::getBounds(const DisplayObject* targetSpace, Rectangle& result) const {
    return fixedSizeBounds(*this, _w, _h, targetSpace, result);
}

void FixedSizeSprite::render(engine::render::RenderState& state, double parentAlpha) {
    renderClipped(state, parentAlpha);
}

void FixedSizeSprite::renderClipped(engine::render::RenderState& state, double parentAlpha) {
    if (!_clipContents) {
        Sprite::render(state, parentAlpha);
        return;
    }
    // The clip comes from the sprite's place in the tree, not from the
    // render state's matrix: a page shift moves the children, not the window.
    Rectangle clip;
    // A null target asks for stage space. The pop after drawing must match this push, or the clip
    // would stay in force for whatever is drawn next.
    fixedSizeBounds(*this, _w, _h, nullptr, clip);
    state.pushClipRect(clip);
    Sprite::render(state, parentAlpha);
    state.popClipRect();
}

Rectangle& FixedSizeSprite::fixedSizeBounds(const engine::displaylist::DisplayObject& object, double w, double h,
                                            const DisplayObject* targetSpace, Rectangle& result) {
    if (targetSpace == &object) {
        result.setTo(0, 0, w, h);
        return result;
    }
    if (targetSpace && targetSpace == object.parent() && object.rotation() == 0) {
        // A negative scale makes the size negative, so it is flipped and the origin moved to the
        // other side. With x 100, pivot 10, scale -2 and w 50, x starts at 120 and the width at
        // -100; the result runs from 20 to 120.
        double sx = object.scaleX();
        double sy = object.scaleY();
        double x = object.x() - object.pivotX() * sx;
        double y = object.y() - object.pivotY() * sy;
        double width = w * sx;
        double height = h * sy;
        if (sx < 0) {
            width = -width;
            x -= width;
        }
        if (sy < 0) {
            height = -height;
            y -= height;
        }
        result.setTo(x, y, width, height);
        return result;
    }
    runtime::geom::Matrix m = object.getTransformationMatrix(targetSpace);
    double x0 = m.transformX(0, 0);
    double y0 = m.transformY(0, 0);
    double x1 = m.transformX(w, h);
    double y1 = m.transformY(w, h);
    // Either corner may come out as the smaller one, hence the minimum and the absolute
    // difference. A 100 by 50 box turned by 90 degrees maps (100, 50) to (-50, 100), giving (-50,
    // 0, 50, 100); a square turned by 45 degrees collapses to zero width.
    result.setTo(std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
    return result;
}

}  // namespace tavimore::display::components
