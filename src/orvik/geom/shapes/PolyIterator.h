#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "orvik/geom/shapes/PathIterator.h"
#include "runtime/geom/Matrix.h"

namespace orvik::geom::shapes {

// The outline of a polygon: MoveTo the first vertex, LineTo each further
// one, then Close (asked again past the end: Close, never an error); nothing
// for a polygon without vertices. It keeps the vertex storage and count the
// polygon had when the iterator was made.
class PolyIterator : public PathIterator {
public:
    PolyIterator(std::shared_ptr<const std::vector<Point2DPtr>> points, int32_t count,
                 const runtime::geom::Matrix* matrix);

    const enum_::WindingRulePtr& getWindingRule() const override;
    bool isDone() const override { return _index > _count; }
    void next() override { ++_index; }
    // A range error when the polygon was reset while walked.
    const enum_::SegmentTypePtr& currentSegment(std::span<Point2D> coords) const override;

private:
    std::shared_ptr<const std::vector<Point2DPtr>> _points;
    int32_t _count;
    std::optional<runtime::geom::Matrix> _matrix;
    int32_t _index;
};

}  // namespace orvik::geom::shapes
