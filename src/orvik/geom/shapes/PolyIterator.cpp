/*
 * Hands out a polygon's vertices one per step, mapped through its own copy of the matrix if one
 * was given, and ends with a Close.
 */
#include "orvik/geom/shapes/PolyIterator.h"

#include "orvik/geom/GeomUtil.h"
#include "runtime/error/RangeError.h"

namespace orvik::geom::shapes {

// An empty polygon starts at index 1, already past its count of 0, so isDone() holds at once.
PolyIterator::PolyIterator(std::shared_ptr<const std::vector<Point2DPtr>> points, int32_t count,
                           const runtime::geom::Matrix* matrix)
    : _points(std::move(points)), _count(count), _index(count == 0 ? 1 : 0) {
    if (matrix) _matrix = *matrix;
}

const enum_::WindingRulePtr& PolyIterator::getWindingRule() const {
    return enum_::WindingRule::EvenOdd();
}

const enum_::SegmentTypePtr& PolyIterator::currentSegment(std::span<Point2D> coords) const {
    // With three vertices, positions 0 to 2 are points and 3 is the Close, which needs no room in
    // coords.
    if (_index >= _count) return enum_::SegmentType::Close();
    requirePoints(coords, 1);
    const Point2DPtr& vertex = (*_points)[static_cast<size_t>(_index)];
    if (!vertex) throw runtime::error::RangeError("polygon was reset while its outline was walked");
    if (_matrix) {
        GeomUtil::transformPoint2D(*_matrix, vertex->x, vertex->y, coords[0]);
    } else {
        coords[0].setTo(vertex->x, vertex->y);
    }
    return _index == 0 ? enum_::SegmentType::MoveTo() : enum_::SegmentType::LineTo();
}

}  // namespace orvik::geom::shapes
