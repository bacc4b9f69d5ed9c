#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "orvik/geom/shapes/PathIterator.h"
#include "runtime/geom/Matrix.h"

namespace orvik::geom {
class Rectangle2D;
}

namespace orvik::geom::shapes {

// The outline of a rectangle: MoveTo top-left, LineTo top-right, bottom-right
// and bottom-left, then Close; the corners are read when asked for.
class RectIterator : public PathIterator {
public:
    RectIterator(std::shared_ptr<const Rectangle2D> rect, const runtime::geom::Matrix* matrix);

    const enum_::WindingRulePtr& getWindingRule() const override;
    bool isDone() const override { return _index > 4; }
    void next() override { ++_index; }
    // A range error "rect iterator out of bounds" once done.
    const enum_::SegmentTypePtr& currentSegment(std::span<Point2D> coords) const override;

private:
    std::shared_ptr<const Rectangle2D> _rect;
    std::optional<runtime::geom::Matrix> _matrix;
    int32_t _index = 0;
};

}  // namespace orvik::geom::shapes
