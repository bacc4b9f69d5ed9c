// Hit tests on the board's shapes: flat-topped hexagons of radius 50, the
// size of a board cell, against points and rectangles spread over and around
// their bounds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "orvik/geom/Polygon2D.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/random/Random.h"

namespace {

using orvik::geom::Polygon2D;
using orvik::geom::Rectangle2D;

constexpr double kRadius = 50;
const double kHalfHeight = kRadius * std::sqrt(3.0) / 2;

// Corners clockwise from the top-left, around (cx, cy).
std::shared_ptr<Polygon2D> hexagon(double cx, double cy) {
    auto p = std::make_shared<Polygon2D>();
    p->add(cx - kRadius / 2, cy - kHalfHeight);
    p->add(cx + kRadius / 2, cy - kHalfHeight);
    p->add(cx + kRadius, cy);
    p->add(cx + kRadius / 2, cy + kHalfHeight);
    p->add(cx - kRadius / 2, cy + kHalfHeight);
    p->add(cx - kRadius, cy);
    return p;
}

struct Probe {
    double x, y, w, h;
};

// Probes over the hexagon's bounds and a margin around them: about two in
// three points fall inside the hexagon.
std::vector<Probe> probes(size_t n, double maxSize) {
    orvik::random::Random rnd(123456);
    std::vector<Probe> out(n);
    for (Probe& p : out) {
        p.x = rnd.nextNumberInRange(-1.2 * kRadius, 1.2 * kRadius);
        p.y = rnd.nextNumberInRange(-1.2 * kHalfHeight, 1.2 * kHalfHeight);
        p.w = rnd.nextNumberInRange(1, maxSize);
        p.h = rnd.nextNumberInRange(1, maxSize);
    }
    return out;
}

void BM_HexagonContainsPoint(benchmark::State& state) {
    auto hex = hexagon(0, 0);
    auto points = probes(1024, 1);
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = points[i++ & 1023];
        benchmark::DoNotOptimize(hex->contains(p.x, p.y));
    }
}
BENCHMARK(BM_HexagonContainsPoint);

void BM_HexagonIntersectsRect(benchmark::State& state) {
    auto hex = hexagon(0, 0);
    auto rects = probes(1024, static_cast<double>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const Probe& r = rects[i++ & 1023];
        benchmark::DoNotOptimize(hex->intersectsRect(r.x, r.y, r.w, r.h));
    }
}
BENCHMARK(BM_HexagonIntersectsRect)->Arg(10)->Arg(40);

void BM_HexagonContainsRect(benchmark::State& state) {
    auto hex = hexagon(0, 0);
    auto rects = probes(1024, static_cast<double>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        const Probe& r = rects[i++ & 1023];
        benchmark::DoNotOptimize(hex->containsRect(r.x, r.y, r.w, r.h));
    }
}
BENCHMARK(BM_HexagonContainsRect)->Arg(10)->Arg(40);

// The plain overlap test that rejects by the bounds first.
void BM_Rectangle2DIntersectsRect(benchmark::State& state) {
    auto bounds = hexagon(0, 0)->getBounds();
    auto rects = probes(1024, 40);
    size_t i = 0;
    for (auto _ : state) {
        const Probe& r = rects[i++ & 1023];
        benchmark::DoNotOptimize(bounds->intersectsRect(r.x, r.y, r.w, r.h));
    }
}
BENCHMARK(BM_Rectangle2DIntersectsRect);

// A board's hit test: the first of 61 cells (a board of radius 4, in rows)
// that holds the point, for points spread over the board.
void BM_BoardHitTest(benchmark::State& state) {
    std::vector<std::shared_ptr<Polygon2D>> cells;
    for (int q = -4; q <= 4; ++q) {
        for (int r = -4; r <= 4; ++r) {
            if (std::abs(q + r) > 4) continue;
            cells.push_back(hexagon(1.5 * kRadius * q, 2 * kHalfHeight * (r + q / 2.0)));
        }
    }
    orvik::random::Random rnd(123456);
    std::vector<Probe> points(1024);
    for (Probe& p : points) {
        p.x = rnd.nextNumberInRange(-7 * kRadius, 7 * kRadius);
        p.y = rnd.nextNumberInRange(-9 * kHalfHeight, 9 * kHalfHeight);
    }
    size_t i = 0;
    for (auto _ : state) {
        const Probe& p = points[i++ & 1023];
        int found = -1;
        for (size_t c = 0; c < cells.size(); ++c) {
            if (cells[c]->contains(p.x, p.y)) {
                found = static_cast<int>(c);
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_BoardHitTest);

}  // namespace
