/*
 * Adds distance, projection, hashing and serialization to the runtime's point, with the reading
 * and writing methods agreeing on field names and order.
 */
#include "orvik/geom/Point2D.h"

#include <cmath>

#include "orvik/geom/GeomHash.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom {

ORVIK_DEFINE_CLASS(Point2D, "orvik.geom::Point2D", runtime::geom::Point,
                   .implements<object::Hashable>()
                       .implements<collection::spatial::Spatial>()
                       .implements<object::Serializable>())

double Point2D::distance(const runtime::geom::Point& point) const noexcept {
    return std::sqrt(distanceSq(point));
}

double Point2D::distanceSq(const runtime::geom::Point& point) const noexcept {
    double dx = point.x - x;
    double dy = point.y - y;
    return dx * dx + dy * dy;
}

std::shared_ptr<Point2D> Point2D::project(double angle, double distance) const {
    // Bearing 0 points to negative y, hence the subtracted cosine; this point stays unchanged.
    return std::make_shared<Point2D>(x + std::sin(angle) * distance, y - std::cos(angle) * distance);
}

int32_t Point2D::hashCode() const {
    // y takes the upper 16 bits: (3, 5) gives 5 * 65536 + 3 = 327683.
    return static_cast<int32_t>(hashPart(y, 16) | hashPart(x, 0));
}

void Point2D::writeObject(object::ObjectOutputStream& output) const {
    output.writeNumber(x, "x");
    output.writeNumber(y, "y");
}

void Point2D::readObject(object::ObjectInputStream& input) {
    // Both values are read before either is stored, so a read that throws leaves the point as it
    // was.
    double newX = input.readNumber("x");
    double newY = input.readNumber("y");
    setTo(newX, newY);
}

}  // namespace orvik::geom
