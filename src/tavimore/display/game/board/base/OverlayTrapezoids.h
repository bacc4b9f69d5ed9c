#pragma once

#include <vector>

#include "runtime/geom/Rectangle.h"

namespace tavimore::display::game::board::base {

// A rectangle less a set of holes, as trapezoids with horizontal tops and
// bottoms: the hex layer's overlay around its cut-outs, drawn as plain
// geometry, so no stencil buffer is needed (and a software rasteriser keeps
// its fast paths, which any depth or stencil buffer turns off).
//
// Each hole is such a trapezoid too (a flat-topped hexagon is two). Holes
// may touch or overlap: the result leaves out their union. The area is cut
// into horizontal bands at every hole's top and bottom and wherever a
// slanted side crosses the rectangle's left or right edge; within a band
// every side is one straight piece, so the pieces between the holes are
// exact trapezoids. A point of a side at a band's edge is computed the same
// way for the bands on both sides, so neighbouring pieces share their
// corners exactly and no pixel is drawn twice or left out.
class OverlayTrapezoids {
public:
    struct Trapezoid {
        double top = 0;
        double bottom = 0;
        double topLeft = 0;
        double topRight = 0;
        double bottomLeft = 0;
        double bottomRight = 0;
    };

    // Replaces `out` with the pieces of `area` outside every hole, band by
    // band from the top, left to right; empty pieces are left out.
    static void subtract(const runtime::geom::Rectangle& area, const std::vector<Trapezoid>& holes,
                         std::vector<Trapezoid>& out);
    // The x of a hole's left (or right) side at a height within it: its
    // corners' own x at its top and bottom.
    static double sideX(const Trapezoid& t, bool left, double y) noexcept;
};

}  // namespace tavimore::display::game::board::base
