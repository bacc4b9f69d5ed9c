#pragma once

#include <cstddef>
#include <span>

#include "orvik/geom/Point2D.h"
#include "orvik/geom/shapes/enum/SegmentType.h"
#include "orvik/geom/shapes/enum/WindingRule.h"

namespace orvik::geom::shapes {

// One walk over a shape's outline: while !isDone(), read currentSegment and
// call next(). currentSegment writes the segment's points into the caller's
// points (coords[0] onwards, as many as the type carries) and never replaces
// them; a Close carries none, its point being the subpath's first one. The
// shape must not change while it is walked.
class PathIterator {
public:
    virtual ~PathIterator() = default;
    virtual const enum_::WindingRulePtr& getWindingRule() const = 0;
    virtual bool isDone() const = 0;
    virtual void next() = 0;
    virtual const enum_::SegmentTypePtr& currentSegment(std::span<Point2D> coords) const = 0;

    // Refuses a coordinate buffer shorter than `count` points (a range error),
    // for the iterators and for the operations that cut segments in a buffer.
    static void requirePoints(std::span<const Point2D> coords, size_t count);
};

}  // namespace orvik::geom::shapes
