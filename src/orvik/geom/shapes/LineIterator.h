#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "orvik/geom/shapes/PathIterator.h"
#include "runtime/geom/Matrix.h"

namespace orvik::geom {
class Line2D;
}

namespace orvik::geom::shapes {

// The outline of a segment: MoveTo its start, LineTo its end, no Close.
class LineIterator : public PathIterator {
public:
    LineIterator(std::shared_ptr<const Line2D> line, const runtime::geom::Matrix* matrix);

    const enum_::WindingRulePtr& getWindingRule() const override;
    bool isDone() const override { return _index > 1; }
    void next() override { ++_index; }
    // Once done, the range error "rect iterator out of bounds" (the rectangle's
    // text, which callers already know).
    const enum_::SegmentTypePtr& currentSegment(std::span<Point2D> coords) const override;

private:
    std::shared_ptr<const Line2D> _line;
    std::optional<runtime::geom::Matrix> _matrix;
    int32_t _index = 0;
};

}  // namespace orvik::geom::shapes
