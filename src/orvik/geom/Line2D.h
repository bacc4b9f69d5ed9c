#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/spatial/Spatial.h"
#include "orvik/geom/Point2D.h"
#include "orvik/geom/shapes/Shape2D.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::geom {

// A line segment from (x1, y1) to (x2, y2). A segment encloses no area, so it
// contains nothing; a reversed segment is the same segment (equal, same hash).
class Line2D : public runtime::Object,
               public collection::spatial::Spatial,
               public shapes::Shape2D,
               public object::Equalable,
               public object::Hashable,
               public object::Cloneable {
    ORVIK_CLASS(Line2D)
public:
    Line2D() = default;
    Line2D(double x1, double y1, double x2, double y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}

    // On which side of the segment the point lies: on its line -1 before the
    // start, 0 on the closed segment, 1 beyond the end.
    static int32_t relativeCCW(double x1, double y1, double x2, double y2, double px, double py) noexcept;
    // Whether the closed segments meet (touching ends and collinear overlap included).
    static bool intersectsLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4) noexcept;
    static double pointSegmentDistanceSq(double x1, double y1, double x2, double y2, double px, double py) noexcept;
    static double pointSegmentDistance(double x1, double y1, double x2, double y2, double px, double py) noexcept;
    // To the infinite line through both ends; NaN when they coincide.
    static double pointLineDistanceSq(double x1, double y1, double x2, double y2, double px, double py) noexcept;
    static double pointLineDistance(double x1, double y1, double x2, double y2, double px, double py) noexcept;

    void setTo(double newX1, double newY1, double newX2, double newY2) noexcept;
    // The bearing from start to end, and from end to start.
    double angle() const noexcept;
    double reversedAngle() const noexcept;

    int32_t relativeCCW(double px, double py) const noexcept { return relativeCCW(x1, y1, x2, y2, px, py); }
    bool intersectsLine(double ax, double ay, double bx, double by) const noexcept {
        return intersectsLine(ax, ay, bx, by, x1, y1, x2, y2);
    }
    bool intersectsLine2D(const Line2D& line) const noexcept {
        return intersectsLine(line.x1, line.y1, line.x2, line.y2, x1, y1, x2, y2);
    }
    double pointSegmentDistanceSq(double px, double py) const noexcept {
        return pointSegmentDistanceSq(x1, y1, x2, y2, px, py);
    }
    double point2DSegmentDistanceSq(const runtime::geom::Point& p) const noexcept {
        return pointSegmentDistanceSq(p.x, p.y);
    }
    double pointSegmentDistance(double px, double py) const noexcept {
        return pointSegmentDistance(x1, y1, x2, y2, px, py);
    }
    double point2DSegmentDistance(const runtime::geom::Point& p) const noexcept {
        return pointSegmentDistance(p.x, p.y);
    }
    double pointLineDistanceSq(double px, double py) const noexcept {
        return pointLineDistanceSq(x1, y1, x2, y2, px, py);
    }
    double point2DLineDistanceSq(const runtime::geom::Point& p) const noexcept {
        return pointLineDistanceSq(p.x, p.y);
    }
    double pointLineDistance(double px, double py) const noexcept { return pointLineDistance(x1, y1, x2, y2, px, py); }
    double point2DLineDistance(const runtime::geom::Point& p) const noexcept { return pointLineDistance(p.x, p.y); }

    int32_t indexCount() const override { return 2; }
    double minValue(int32_t axis) const override;
    double maxValue(int32_t axis) const override;

    using Shape2D::getBounds;
    Rectangle2D& getBounds(Rectangle2D& result) const override;
    bool intersectsRectangle2D(const runtime::geom::Rectangle& rect) const override;
    bool containsPoint2D(const runtime::geom::Point&) const override { return false; }
    bool containsRectangle2D(const runtime::geom::Rectangle&) const override { return false; }
    // MoveTo the start, LineTo the end (non-zero rule).
    std::unique_ptr<shapes::PathIterator> getPathIterator(const runtime::geom::Matrix* matrix = nullptr,
                                                          double flatness = 0) const override;

    // Equal to a segment with the same ends in either order (exact comparison).
    bool equals(const runtime::Value& other) const override;
    // The sum of the two ends' point hashes, so the order of the ends does not count.
    int32_t hashCode() const override;
    runtime::ObjectPtr clone(object::CloningContext* context) const override;
    std::string toString() const override;

    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

using Line2DPtr = std::shared_ptr<Line2D>;

}  // namespace orvik::geom
