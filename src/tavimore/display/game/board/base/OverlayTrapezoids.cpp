/*
 * Sweeps the area band by band. `subtract` first collects and sorts the heights where anything
 * changes, then walks each band from left to right with a cursor, putting out the gap before each
 * hole and the rest up to the right edge. `sideX` supplies the holes' sides at the band edges.
 */
#include "tavimore/display/game/board/base/OverlayTrapezoids.h"

#include <algorithm>

#include "orvik/collection/CollectionUtil.h"

namespace tavimore::display::game::board::base {

namespace {

using Trapezoid = OverlayTrapezoids::Trapezoid;

int compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// One hole's slice of a band: its left and right sides at the band's top and bottom.
struct Slice {
    double left0, left1, right0, right1;
};

}  // namespace

double OverlayTrapezoids::sideX(const Trapezoid& t, bool left, double y) noexcept {
    const double x0 = left ? t.topLeft : t.topRight;
    const double x1 = left ? t.bottomLeft : t.bottomRight;
    // Returning the corners themselves keeps them free of rounding, and a trapezoid without height
    // never reaches the division.
    if (y <= t.top) return x0;
    if (y >= t.bottom) return x1;
    return x0 + (x1 - x0) * (y - t.top) / (t.bottom - t.top);
}

void OverlayTrapezoids::subtract(const runtime::geom::Rectangle& area, const std::vector<Trapezoid>& holes,
                                 std::vector<Trapezoid>& out) {
    // Cleared before the early return, so an empty area gives an empty result. `out` must not be
    // the vector passed as `holes`, which would be emptied here.
    out.clear();
    const double top = area.y, bottom = area.y + area.height, left = area.x, right = area.x + area.width;
    if (area.width <= 0 || area.height <= 0) return;
    std::vector<double> ys{top, bottom};
    auto cut = [&](double y) {
        if (y > top && y < bottom) ys.push_back(y);
    };
    for (const Trapezoid& h : holes) {
        if (h.bottom <= h.top || h.bottom <= top || h.top >= bottom) continue;
        cut(h.top);
        cut(h.bottom);
        // Where a slanted side crosses the rectangle's left or right edge.
        for (bool side : {true, false}) {
            const double x0 = side ? h.topLeft : h.topRight, x1 = side ? h.bottomLeft : h.bottomRight;
            for (double x : {left, right}) {
                // A side running from x -5 at height 0 to x 5 at height 10 crosses a left edge at
                // 0 at height 5. The strict comparisons leave out vertical sides, so the divisor
                // is not zero.
                if ((x0 < x && x1 > x) || (x0 > x && x1 < x)) cut(h.top + (h.bottom - h.top) * (x - x0) / (x1 - x0));
            }
        }
    }
    orvik::collection::CollectionUtil::sortVector(ys, compare);
    // Holes often share heights; a repeated one would make a band of no height.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    std::vector<Slice> slices;
    auto emit = [&](double y0, double y1, double l0, double l1, double r0, double r1) {
        // A piece with width at just one of its two edges is kept as a triangle, the other edge
        // collapsing to a point.
        if (r0 > l0 || r1 > l1) out.push_back(Trapezoid{y0, y1, l0, std::max(l0, r0), l1, std::max(l1, r1)});
    };
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const double y0 = ys[i], y1 = ys[i + 1];
        slices.clear();
        for (const Trapezoid& h : holes) {
            // Bands are cut at the holes' tops and bottoms, so a hole either spans the whole band
            // or misses it.
            if (h.bottom <= h.top || h.top > y0 || h.bottom < y1) continue;
            Slice s{std::clamp(sideX(h, true, y0), left, right), std::clamp(sideX(h, true, y1), left, right),
                    std::clamp(sideX(h, false, y0), left, right), std::clamp(sideX(h, false, y1), left, right)};
            if (s.right0 > s.left0 || s.right1 > s.left1) slices.push_back(s);
        }
        orvik::collection::CollectionUtil::sortVector(
            slices, [](const Slice& a, const Slice& b) { return compare(a.left0 + a.left1, b.left0 + b.left1); });
        // The overlay runs from the cursor to the next hole's left side.
        double c0 = left, c1 = left;
        for (const Slice& s : slices) {
            emit(y0, y1, c0, c1, s.left0, s.left1);
            // The cursor never moves back: with holes 10 to 40 and 20 to 30 in an area 0 to 100,
            // the pieces are 0 to 10 and 40 to 100.
            c0 = std::max(c0, s.right0);
            c1 = std::max(c1, s.right1);
        }
        emit(y0, y1, c0, c1, right, right);
    }
}

}  // namespace tavimore::display::game::board::base
