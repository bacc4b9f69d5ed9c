/*
 * A single point as a curve piece: it is tested against the counter's range, added to bounds, and
 * emitted as a move.
 */
#include "orvik/geom/shapes/curve/Order0.h"

#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/PathIterator.h"
#include "orvik/geom/shapes/crossings/Crossings.h"

namespace orvik::geom::shapes::curve {

bool Order0::accumulateCrossings(crossings::Crossings& c) const {
    // Strict on all sides: a point exactly on an edge, or with a NaN coordinate, gives false.
    return _x > c.getXLo() && _x < c.getXHi() && _y > c.getYLo() && _y < c.getYHi();
}

void Order0::enlarge(Rectangle2D& r) const {
    r.add(_x, _y);
}

const enum_::SegmentTypePtr& Order0::getSegment(std::span<Point2D> coords) const {
    PathIterator::requirePoints(coords, 1);
    coords[0].setTo(_x, _y);
    return enum_::SegmentType::MoveTo();
}

}  // namespace orvik::geom::shapes::curve
