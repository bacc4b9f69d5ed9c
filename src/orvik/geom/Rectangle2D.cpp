/*
 * Adds segment clipping, growth by points, outline iteration and hashing to the plain rectangle.
 * The segment test is driven by outCode, whose bits tell it which edge line to move an end onto
 * and when to give up.
 */
#include "orvik/geom/Rectangle2D.h"

#include <algorithm>

#include "orvik/geom/GeomHash.h"
#include "orvik/geom/Line2D.h"
#include "orvik/geom/shapes/RectIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom {

ORVIK_DEFINE_CLASS(Rectangle2D, "orvik.geom::Rectangle2D", runtime::geom::Rectangle,
                   .implements<shapes::Shape2D>()
                       .implements<object::Hashable>()
                       .implements<collection::spatial::Spatial>())

Rectangle2D& Rectangle2D::getBounds(Rectangle2D& result) const {
    result.setTo(x, y, width, height);
    return result;
}

bool Rectangle2D::intersectsRect(double rx, double ry, double rw, double rh) const noexcept {
    return intersects(Rectangle(rx, ry, rw, rh));
}

bool Rectangle2D::intersectsLine(double x1, double y1, double x2, double y2) const noexcept {
    int32_t out2 = outCode(x2, y2);
    if (out2 == 0) return true;
    // Each step moves the first end onto one edge line, so four steps settle
    // any segment; more only happen when rounding leaves the end within an ulp
    // of a corner, which touches the rectangle.
    for (int step = 0; step <= 8; ++step) {
        int32_t out1 = outCode(x1, y1);
        if (out1 == 0) return true;
        // Both ends lie beyond one same side, so the segment misses. This also guards the
        // divisions below: past it, the ends differ on the axis being clipped. For (0, 0, 4, 4)
        // and (-2,3) to (2,7), the first end moves to (0,5), shares OUT_BOTTOM with the second,
        // and the answer is false.
        if ((out1 & out2) != 0) return false;
        if ((out1 & (OUT_LEFT | OUT_RIGHT)) != 0) {
            double e = (out1 & OUT_RIGHT) != 0 ? x + width : x;
            y1 += (e - x1) * (y2 - y1) / (x2 - x1);
            x1 = e;
        } else {
            double e = (out1 & OUT_BOTTOM) != 0 ? y + height : y;
            x1 += (e - y1) * (x2 - x1) / (y2 - y1);
            y1 = e;
        }
    }
    return true;
}

bool Rectangle2D::intersectsLine2D(const Line2D& line) const noexcept {
    return intersectsLine(line.x1, line.y1, line.x2, line.y2);
}

// All four edges are computed before setTo overwrites the fields. Adding (3, -2) to (0, 0, 0, 0)
// gives (0, -2, 3, 2). A point that pushes out the right or bottom edge ends up on it, where
// containsPoint does not count it.
void Rectangle2D::add(double px, double py) noexcept {
    double l = std::min(x, px);
    double r = std::max(x + width, px);
    double t = std::min(y, py);
    double b = std::max(y + height, py);
    setTo(l, t, r - l, b - t);
}

std::unique_ptr<shapes::PathIterator> Rectangle2D::getPathIterator(const runtime::geom::Matrix* matrix,
                                                                   double) const {
    return std::make_unique<shapes::RectIterator>(selfAs<const Rectangle2D>(), matrix);
}

// The shifted parts overlap and fractions are dropped, so unequal rectangles can share a hash.
int32_t Rectangle2D::hashCode() const {
    return static_cast<int32_t>(hashPart(height, 24) | hashPart(width, 16) | hashPart(y, 8) | hashPart(x, 0));
}

int32_t Rectangle2D::outCode(double px, double py) const noexcept {
    int32_t out = 0;
    // Setting both bits for any point makes the codes of two ends always share one, so
    // intersectsLine rejects a rectangle without extent.
    if (width <= 0) {
        out |= OUT_LEFT | OUT_RIGHT;
    } else if (px < x) {
        out |= OUT_LEFT;
    } else if (px > x + width) {
        out |= OUT_RIGHT;
    }
    if (height <= 0) {
        out |= OUT_TOP | OUT_BOTTOM;
    } else if (py < y) {
        out |= OUT_TOP;
    } else if (py > y + height) {
        out |= OUT_BOTTOM;
    }
    return out;
}

}  // namespace orvik::geom
