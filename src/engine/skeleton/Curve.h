#pragma once

namespace engine::skeleton {

// How a key's value moves towards the next key's: straight ("linear"), not
// at all until the next key ("stepped"), or along a cubic Bézier curve from
// (0, 0) to (1, 1) with the control points (x1, y1) and (x2, y2), x being
// time and y value, both 0 … 1 between the two keys (x1 and x2 kept within
// 0 … 1 so that time only moves forward).
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;

    // The share of the way to the next key's value at the share p (0 … 1) of the time between the keys.
    double apply(double p) const noexcept;
};

}  // namespace engine::skeleton
