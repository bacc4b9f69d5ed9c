/*
 * Walks a line segment as a path of two steps: position 0 gives a MoveTo at the line's first end,
 * position 1 a LineTo at its second.
 */
#include "orvik/geom/shapes/LineIterator.h"

#include "orvik/geom/Line2D.h"
#include "runtime/error/RangeError.h"

namespace orvik::geom::shapes {

LineIterator::LineIterator(std::shared_ptr<const Line2D> line, const runtime::geom::Matrix* matrix)
    : _line(std::move(line)) {
    // The matrix is copied, so the caller's one may change or go away afterwards; a null pointer
    // leaves the points unmapped.
    if (matrix) _matrix = *matrix;
}

const enum_::WindingRulePtr& LineIterator::getWindingRule() const {
    return enum_::WindingRule::NonZero();
}

const enum_::SegmentTypePtr& LineIterator::currentSegment(std::span<Point2D> coords) const {
    if (_index > 1) throw runtime::error::RangeError("rect iterator out of bounds");
    requirePoints(coords, 1);
    double px = _index == 0 ? _line->x1 : _line->x2;
    double py = _index == 0 ? _line->y1 : _line->y2;
    if (_matrix) {
        coords[0].setTo(_matrix->transformX(px, py), _matrix->transformY(px, py));
    } else {
        coords[0].setTo(px, py);
    }
    return _index == 0 ? enum_::SegmentType::MoveTo() : enum_::SegmentType::LineTo();
}

}  // namespace orvik::geom::shapes
