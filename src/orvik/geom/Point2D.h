#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/spatial/Spatial.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Point.h"

namespace orvik::geom {

// The point of all display code. Equality is the plain point's (both
// coordinates equal), and the hash agrees with it.
class Point2D : public runtime::geom::Point,
                public object::Hashable,
                public collection::spatial::Spatial,
                public object::Serializable {
    ORVIK_CLASS(Point2D)
public:
    Point2D() = default;
    Point2D(double x, double y) : Point(x, y) {}

    double distance(const runtime::geom::Point& point) const noexcept;
    double distanceSq(const runtime::geom::Point& point) const noexcept;
    void setLocation(const Point2D& point) noexcept { setTo(point.x, point.y); }
    // A new point `distance` away along the bearing `angle` (radians, 0 up, clockwise).
    std::shared_ptr<Point2D> project(double angle, double distance) const;

    // (y << 16) | x over the coordinates' 32-bit integer parts.
    int32_t hashCode() const override;
    std::shared_ptr<runtime::geom::Point> copy() const override { return clone(); }
    std::shared_ptr<Point2D> clone() const { return std::make_shared<Point2D>(*this); }

    void writeObject(object::ObjectOutputStream& output) const override;
    void readObject(object::ObjectInputStream& input) override;

    int32_t indexCount() const override { return 2; }
    double minValue(int32_t axis) const override { return axis == 0 ? x : y; }
    double maxValue(int32_t axis) const override { return axis == 0 ? x : y; }
};

using Point2DPtr = std::shared_ptr<Point2D>;

}  // namespace orvik::geom
