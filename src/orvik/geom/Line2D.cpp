/*
 * Tests and measures segments with static functions on raw coordinates, which work relative to the
 * segment's start. The intersection test combines four side tests, and the plain distances are
 * roots of the squared ones. The instance methods apply the same ideas to the four stored ends;
 * equality and hash both ignore the direction of the segment and have to stay in step.
 */
#include "orvik/geom/Line2D.h"

#include <algorithm>
#include <cmath>

#include "orvik/geom/GeomHash.h"
#include "orvik/geom/GeomUtil.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/LineIterator.h"
#include "orvik/object/CloningContext.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom {

ORVIK_DEFINE_CLASS(Line2D, "orvik.geom::Line2D", runtime::Object,
                   .implements<collection::spatial::Spatial>()
                       .implements<shapes::Shape2D>()
                       .implements<object::Equalable>()
                       .implements<object::Hashable>()
                       .implements<object::Cloneable>())

int32_t Line2D::relativeCCW(double x1, double y1, double x2, double y2, double px, double py) noexcept {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double qx = px - x1;
    double qy = py - y1;
    // The sign of this cross product gives the side: for (0, 0)-(10, 0), the point (5, 3) gives
    // -30 and so -1.
    double c = qx * dy - qy * dx;
    if (c == 0) {
        // On the line: before the start, on the segment or beyond the end.
        c = qx * dx + qy * dy;
        // With the segment (0, 0)-(10, 0), x = -2 gives -20 and stays negative, x = 5 gives 50,
        // then -50, and is set to 0, and x = 12 gives 120, then 20, and ends as 1.
        if (c > 0) {
            c = (qx - dx) * dx + (qy - dy) * dy;
            if (c < 0) c = 0;
        }
    }
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool Line2D::intersectsLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4) noexcept {
    // A product of at most 0 means the two ends lie on different sides or one lies on the segment.
    // Both directions are needed: (20, -5)-(20, 5) straddles the line of (0, 0)-(10, 0), but the
    // second product is 1, so they do not meet.
    return relativeCCW(x1, y1, x2, y2, x3, y3) * relativeCCW(x1, y1, x2, y2, x4, y4) <= 0 &&
           relativeCCW(x3, y3, x4, y4, x1, y1) * relativeCCW(x3, y3, x4, y4, x2, y2) <= 0;
}

double Line2D::pointSegmentDistanceSq(double x1, double y1, double x2, double y2, double px, double py) noexcept {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double qx = px - x1;
    double qy = py - y1;
    double projected = 0;
    // Before the start, the full distance to the start counts. For (0, 0)-(10, 0), the point (4,
    // 3) becomes (6, -3) seen from the end, and 45 - 36 leaves 9; (13, 4) lies past the end, so
    // nothing is subtracted and 25 remains. A segment of zero length never reaches the division.
    if (qx * dx + qy * dy > 0) {
        // Past the start: measure from the end instead.
        qx = dx - qx;
        qy = dy - qy;
        double dot = qx * dx + qy * dy;
        if (dot > 0) projected = dot * dot / (dx * dx + dy * dy);
    }
    double d = qx * qx + qy * qy - projected;
    // Rounding can push a tiny distance below 0, and its square root would then be NaN.
    return d < 0 ? 0 : d;
}

double Line2D::pointSegmentDistance(double x1, double y1, double x2, double y2, double px, double py) noexcept {
    return std::sqrt(pointSegmentDistanceSq(x1, y1, x2, y2, px, py));
}

double Line2D::pointLineDistanceSq(double x1, double y1, double x2, double y2, double px, double py) noexcept {
    double dx = x2 - x1;
    double dy = y2 - y1;
    double qx = px - x1;
    double qy = py - y1;
    double dot = qx * dx + qy * dy;
    double d = qx * qx + qy * qy - dot * dot / (dx * dx + dy * dy);
    return d < 0 ? 0 : d;
}

double Line2D::pointLineDistance(double x1, double y1, double x2, double y2, double px, double py) noexcept {
    return std::sqrt(pointLineDistanceSq(x1, y1, x2, y2, px, py));
}

void Line2D::setTo(double newX1, double newY1, double newX2, double newY2) noexcept {
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
}

double Line2D::angle() const noexcept {
    return GeomUtil::angleBetweenPoints(x1, y1, x2, y2);
}

double Line2D::reversedAngle() const noexcept {
    return GeomUtil::angleBetweenPoints(x2, y2, x1, y1);
}

double Line2D::minValue(int32_t axis) const {
    // Axis 0 is x; any other value reads y.
    return axis == 0 ? std::min(x1, x2) : std::min(y1, y2);
}

double Line2D::maxValue(int32_t axis) const {
    return axis == 0 ? std::max(x1, x2) : std::max(y1, y2);
}

Rectangle2D& Line2D::getBounds(Rectangle2D& result) const {
    result.setTo(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    return result;
}

bool Line2D::intersectsRectangle2D(const runtime::geom::Rectangle& rect) const {
    return Rectangle2D(rect.x, rect.y, rect.width, rect.height).intersectsLine2D(*this);
}

std::unique_ptr<shapes::PathIterator> Line2D::getPathIterator(const runtime::geom::Matrix* matrix, double) const {
    return std::make_unique<shapes::LineIterator>(selfAs<const Line2D>(), matrix);
}

bool Line2D::equals(const runtime::Value& other) const {
    auto line = other.as<Line2D>();
    if (!line) return false;
    return (x1 == line->x1 && y1 == line->y1 && x2 == line->x2 && y2 == line->y2) ||
           (x1 == line->x2 && y1 == line->y2 && x2 == line->x1 && y2 == line->y1);
}

int32_t Line2D::hashCode() const {
    // Unsigned addition wraps and is symmetric: (1, 2)-(3, 4) gives 131073 + 262147 = 393220 in
    // either direction.
    uint32_t start = hashPart(y1, 16) | hashPart(x1, 0);
    uint32_t end = hashPart(y2, 16) | hashPart(x2, 0);
    return static_cast<int32_t>(start + end);
}

runtime::ObjectPtr Line2D::clone(object::CloningContext* context) const {
    runtime::Value me(self());
    // A copy already in progress is returned as it stands; a merely registered one is filled
    // below. A new copy is registered before it is filled, so the context knows it from then on.
    if (context && context->isBeingCloned(me)) {
        return context->fetchClone(me).object();
    }
    std::shared_ptr<Line2D> copy;
    if (context && context->isCloneRegistered(me)) {
        copy = context->fetchClone(me).cast<Line2D>();
    } else {
        copy = std::make_shared<Line2D>();
        if (context) context->registerClone(me, runtime::Value(copy));
    }
    copy->setTo(x1, y1, x2, y2);
    return copy;
}

std::string Line2D::toString() const {
    using runtime::Number;
    return "(x1=" + Number::toString(x1) + ", y1=" + Number::toString(y1) + ", x2=" + Number::toString(x2) +
           ", y2=" + Number::toString(y2) + ")";
}

}  // namespace orvik::geom
