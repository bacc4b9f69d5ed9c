/*
 * Derives a rectangle's outline from a position running from 0 to 4, computing each corner from
 * the shared rectangle at the time of the call.
 */
#include "orvik/geom/shapes/RectIterator.h"

#include "orvik/geom/Rectangle2D.h"
#include "runtime/error/RangeError.h"

namespace orvik::geom::shapes {

RectIterator::RectIterator(std::shared_ptr<const Rectangle2D> rect, const runtime::geom::Matrix* matrix)
    : _rect(std::move(rect)) {
    if (matrix) _matrix = *matrix;
}

const enum_::WindingRulePtr& RectIterator::getWindingRule() const {
    return enum_::WindingRule::NonZero();
}

const enum_::SegmentTypePtr& RectIterator::currentSegment(std::span<Point2D> coords) const {
    if (_index > 4) throw runtime::error::RangeError("rect iterator out of bounds");
    // Tested before requirePoints, so a Close also succeeds with an empty buffer.
    if (_index == 4) return enum_::SegmentType::Close();
    requirePoints(coords, 1);
    const Rectangle2D& r = *_rect;
    // For x 10 and width 5, positions 0 to 3 give px 10, 15, 15, 10.
    double px = (_index == 1 || _index == 2) ? r.x + r.width : r.x;
    double py = _index >= 2 ? r.y + r.height : r.y;
    if (_matrix) {
        coords[0].setTo(_matrix->transformX(px, py), _matrix->transformY(px, py));
    } else {
        coords[0].setTo(px, py);
    }
    return _index == 0 ? enum_::SegmentType::MoveTo() : enum_::SegmentType::LineTo();
}

}  // namespace orvik::geom::shapes
