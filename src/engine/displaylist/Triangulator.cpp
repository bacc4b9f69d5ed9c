/*
 * Cuts a polygon outline into index triples by ear clipping. The flat coordinate list becomes
 * points, and the work is then done on `ring`, a list of indices into them that shrinks as corners
 * are dropped or cut. The points themselves stay put, so the emitted indices still refer to the
 * caller's list. Flat corners are dropped before the orientation is computed and again after each
 * cut, since a cut can leave its neighbours on one line.
 */
#include "engine/displaylist/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace engine::displaylist {

namespace {

struct Pt {
    double x;
    double y;
};

double cross(const Pt& a, const Pt& b, const Pt& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool same(const Pt& a, const Pt& b) {
    return a.x == b.x && a.y == b.y;
}

// Inside the triangle or on its edges.
bool inside(const Pt& p, const Pt& a, const Pt& b, const Pt& c, double sign, double eps) {
    return cross(a, b, p) * sign >= -eps && cross(b, c, p) * sign >= -eps && cross(c, a, p) * sign >= -eps;
}

}  // namespace

void Triangulator::triangulate(const std::vector<double>& xy, std::vector<uint16_t>& out, uint16_t offset) {
    const size_t n = xy.size() / 2;
    std::vector<Pt> pts(n);
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        pts[i] = Pt{xy[2 * i], xy[2 * i + 1]};
        // Checked before anything is emitted, so one NaN or infinite coordinate leaves `out` as it
        // was.
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) {
            return;
        }
        minX = std::min(minX, pts[i].x);
        maxX = std::max(maxX, pts[i].x);
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    if (n < 3) {
        return;
    }
    // Areas this small against the outline's size count as none.
    const double size = std::max(maxX - minX, maxY - minY);
    // Cross products grow with the square of the lengths, so the tolerance does too: an outline
    // 100 units wide gets 1e-8.
    const double eps = size * size * 1e-12;

    std::vector<size_t> ring;
    ring.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (ring.empty() || !same(pts[ring.back()], pts[i])) {
            ring.push_back(i);
        }
    }
    while (ring.size() > 1 && same(pts[ring.front()], pts[ring.back()])) {
        ring.pop_back();
    }

    auto dropFlat = [&]() {
        bool changed = true;
        // Dropping a point gives its neighbours new neighbours, which may make an earlier point
        // flat, so the scan repeats until a whole pass drops nothing.
        while (changed && ring.size() >= 3) {
            changed = false;
            for (size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
                const Pt& a = pts[ring[(i + ring.size() - 1) % ring.size()]];
                const Pt& b = pts[ring[i]];
                const Pt& c = pts[ring[(i + 1) % ring.size()]];
                if (std::abs(cross(a, b, c)) <= eps || same(a, c)) {
                    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                    changed = true;
                    // The next point has moved into slot i and must be tested too. At i = 0 the
                    // unsigned value wraps round and the loop's ++i brings it back to 0.
                    --i;
                }
            }
        }
    };
    dropFlat();
    if (ring.size() < 3) {
        return;
    }

    double area = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Pt& a = pts[ring[i]];
        const Pt& b = pts[ring[(i + 1) % ring.size()]];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) <= eps) {
        return;
    }
    // Multiplying a cross product by this makes convex corners positive for either winding of the
    // outline.
    const double sign = area > 0 ? 1 : -1;

    auto emit = [&](size_t a, size_t b, size_t c) {
        out.push_back(static_cast<uint16_t>(a + offset));
        out.push_back(static_cast<uint16_t>(b + offset));
        out.push_back(static_cast<uint16_t>(c + offset));
    };

    // Each pass cuts one ear; n passes at most.
    for (size_t guard = 0; ring.size() > 3 && guard < n; ++guard) {
        const size_t m = ring.size();
        size_t ear = m;
        size_t mostConvex = m;
        double best = 0;
        for (size_t i = 0; i < m && ear == m; ++i) {
            const Pt& a = pts[ring[(i + m - 1) % m]];
            const Pt& b = pts[ring[i]];
            const Pt& c = pts[ring[(i + 1) % m]];
            double turn = cross(a, b, c) * sign;
            if (turn <= eps) {
                continue;
            }
            if (mostConvex == m || turn > best) {
                mostConvex = i;
                best = turn;
            }
            bool clean = true;
            for (size_t j = 0; j < m && clean; ++j) {
                const Pt& p = pts[ring[j]];
                // Compared by position, not index: where the outline passes through the same place
                // twice, the second visit must not block the ear.
                if (same(p, a) || same(p, b) || same(p, c)) {
                    continue;
                }
                if (inside(p, a, b, c, sign, eps)) {
                    clean = false;
                }
            }
            if (clean) {
                ear = i;
            }
        }
        if (ear == m) {
            if (mostConvex == m) {
                break;
            }
            ear = mostConvex;
        }
        // For the square (0,0), (10,0), (10,10), (0,10), corner 0 is the first ear: this emits 3,
        // 0, 1 and leaves 1, 2, 3 for the last triangle.
        emit(ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
        dropFlat();
    }
    if (ring.size() == 3 && std::abs(cross(pts[ring[0]], pts[ring[1]], pts[ring[2]])) > eps) {
        emit(ring[0], ring[1], ring[2]);
    }
}

}  // namespace engine::displaylist
