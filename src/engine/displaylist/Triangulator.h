#pragma once

#include <cstdint>
#include <vector>

namespace engine::displaylist {

// Triangles that cover the inside of a simple polygon (convex or not), by
// ear clipping. Outlines drawn by hand repeat points and run straight through
// points between their neighbours: repeated points and points on the line of
// their neighbours (spikes that run back, too) add no area and are passed
// over. Where the outline touches itself at a point, ears are cut on either
// side. An outline that crosses itself still gives triangles (cut from the
// most convex corner when no clean ear is left), only not a clean cover.
class Triangulator {
public:
    Triangulator() = delete;

    // `xy` holds the points as x0, y0, x1, y1, …; the triangles are appended
    // to `out` as indices into those points plus `offset`. Fewer than three
    // distinct corners give no triangle.
    static void triangulate(const std::vector<double>& xy, std::vector<uint16_t>& out, uint16_t offset = 0);
};

}  // namespace engine::displaylist
