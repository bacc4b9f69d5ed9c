#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace orvik::geom::shapes::enum_ {

// The kind of one segment of a shape's outline, with the points it carries:
// MoveTo and LineTo one (the point), QuadTo two (control point, end),
// CubicTo three (two control points, end), Close none. Compared by identity.
class SegmentType : public orvik::enum_::Enum {
    ORVIK_CLASS(SegmentType)
public:
    SegmentType() = default;
    static const std::shared_ptr<SegmentType>& MoveTo();
    static const std::shared_ptr<SegmentType>& LineTo();
    static const std::shared_ptr<SegmentType>& QuadTo();
    static const std::shared_ptr<SegmentType>& CubicTo();
    static const std::shared_ptr<SegmentType>& Close();
    // All constants in order.
    static const std::vector<std::shared_ptr<SegmentType>>& all();
};

using SegmentTypePtr = std::shared_ptr<SegmentType>;

}  // namespace orvik::geom::shapes::enum_
