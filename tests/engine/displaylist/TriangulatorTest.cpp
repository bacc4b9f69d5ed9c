/*
 * Checks the triangulation of closed outlines, given as flat x, y lists, and the mesh and hit
 * testing of the fill shape built on such outlines. The first test measures each result with two
 * helpers of its own, an area formula and a point-in-outline test, so it needs no expected index
 * lists and does not depend on how an outline is cut. The later tests pin down degenerate input,
 * the index offset, the vertex layout and the draw log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/displaylist/PolygonFill.h"
#include "engine/displaylist/Triangulator.h"
#include "engine/support/RenderTestSupport.h"

using engine::displaylist::PolygonFill;
using engine::displaylist::Triangulator;

namespace {

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area, and
// the absolute value drops the winding. The modulo closes the outline from its last point to its
// first. The 10 by 10 square sums to 200 and gives 100; an empty list gives 0.
double polygonArea(const std::vector<double>& xy) {
    double a = 0;
    size_t n = xy.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        a += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    return std::abs(a) / 2;
}

// Even-odd rule: each edge crossed by a ray from the point towards +x flips the answer. An edge
// counts only if its ends lie on different sides of y, which also keeps horizontal edges, and so a
// division by zero, out of the second condition.
bool insidePolygon(const std::vector<double>& xy, double x, double y) {
    bool in = false;
    size_t n = xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
            in = !in;
        }
    }
    return in;
}

struct Outline {
    const char* name;
    std::vector<double> xy;
};

}  // namespace

// The triangles cover the inside exactly: their areas add up to the
// outline's, and each lies inside it, so none overlaps another.
TEST(Triangulator, CoversTheInsideOfHandDrawnOutlines) {
    const std::vector<Outline> outlines = {
        {"square", {0, 0, 10, 0, 10, 10, 0, 10}},
        {"clockwise on screen", {0, 0, 0, 10, 10, 10, 10, 0}},
        {"notched panel", {0, 6, 6, 0, 94, 0, 100, 6, 100, 40, 70, 40, 64, 46, 36, 46, 30, 40, 0, 40}},
        {"repeated and collinear points", {0, 0, 0, 0, 5, 0, 10, 0, 10, 0, 10, 5, 10, 10, 5, 10, 0, 10, 0, 5, 0, 0}},
        {"chat outline", {0, 0, 300, 0, 300, 0, 300, 200, 160, 200, 150, 210, 140, 200, 140, 200, 70, 200, 0, 200,
                          0, 100, 0, 0}},
        {"comb", {0, 0, 50, 0, 50, 30, 40, 30, 40, 10, 30, 10, 30, 30, 20, 30, 20, 10, 10, 10, 10, 30, 0, 30}},
        {"spike back along an edge", {0, 0, 10, 0, 15, 0, 10, 0, 10, 10, 0, 10}},
        {"touching itself at a point", {0, 0, 10, 0, 5, 5, 10, 10, 0, 10, 5, 5}},
    };
    for (const Outline& o : outlines) {
        std::vector<uint16_t> triangles;
        Triangulator::triangulate(o.xy, triangles);
        // An assertion that stops the test, because the loop below reads three indices at a time
        // and would run past the end on a remainder.
        ASSERT_EQ(triangles.size() % 3, 0u) << o.name;
        double sum = 0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            // An index names a point, which takes two doubles in the flat list, hence the
            // doubling.
            const double* a = &o.xy[2 * triangles[t]];
            const double* b = &o.xy[2 * triangles[t + 1]];
            const double* c = &o.xy[2 * triangles[t + 2]];
            double area = std::abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2;
            // A flat triangle would leave the sum unchanged, so the area comparison alone could
            // not reveal it.
            EXPECT_GT(area, 0) << o.name;
            sum += area;
            // The centroid lies strictly within its triangle, so a triangle laid across a notch
            // tends to show up here.
            EXPECT_TRUE(insidePolygon(o.xy, (a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3)) << o.name;
        }
        // The spike adds no area of its own.
        double expected = std::string(o.name) == "spike back along an edge" ? 100 : polygonArea(o.xy);
        EXPECT_NEAR(sum, expected, 1e-9) << o.name;
    }
}

TEST(Triangulator, DegenerateOutlinesGiveNoTriangles) {
    const std::vector<std::vector<double>> outlines = {
        {}, {1, 1}, {0, 0, 10, 0}, {0, 0, 5, 0, 10, 0}, {0, 0, 10, 10, 0, 0, 10, 10}, {3, 3, 3, 3, 3, 3},
        {0, 0, NAN, 0, 10, 10},
    };
    for (const auto& xy : outlines) {
        std::vector<uint16_t> triangles;
        Triangulator::triangulate(xy, triangles);
        EXPECT_TRUE(triangles.empty());
    }
    std::vector<uint16_t> offset;
    // The third argument is added to every index: 0, 1, 2 become 10, 11, 12, as needed when ten
    // vertices already precede these in a mesh.
    Triangulator::triangulate({0, 0, 1, 0, 0, 1}, offset, 10);
    EXPECT_EQ(offset, (std::vector<uint16_t>{10, 11, 12}));
}

TEST(PolygonFill, MeshOfNineFloatsPerPointAndEvenOddHits) {
    auto fill = std::make_shared<PolygonFill>();
    fill->addVertex(0, 0, 0xFF0000, 0.5);
    fill->addVertex(100, 0);
    fill->addVertex(100, 50);
    fill->addVertex(50, 20);  // a notch
    fill->addVertex(0, 50);
    fill->setUvMatrix(runtime::geom::Matrix(0.01, 0, 0, 0.02, 0, 0));
    const auto& v = fill->vertexData();
    ASSERT_EQ(v.size(), 45u);
    EXPECT_EQ(std::vector<float>(v.begin(), v.begin() + 9), (std::vector<float>{0, 0, 0, 1, 0, 0, 0.5f, 0, 0}));
    // The third point starts at float 18, and its last two floats are u and v: the matrix takes
    // (100, 50) to (100 * 0.01, 50 * 0.02) = (1, 1).
    EXPECT_FLOAT_EQ(v[9 * 2 + 7], 1.0f);
    EXPECT_FLOAT_EQ(v[9 * 2 + 8], 1.0f);
    // Five points make 5 - 2 = 3 triangles, so nine indices.
    EXPECT_EQ(fill->indexData().size(), 9u);
    EXPECT_EQ(fill->hitTest(runtime::geom::Point(10, 10)), fill.get());
    // At x = 50 the outline's lower edge rises to y = 20, so this point is inside the bounds but
    // outside the shape.
    EXPECT_EQ(fill->hitTest(runtime::geom::Point(50, 40)), nullptr);  // in the notch
    EXPECT_EQ(fill->getBounds(fill.get()).height, 50);

    enginetest::RecordedFrame frame;
    fill->setAlpha(0.5);
    frame.draw(*fill);
    EXPECT_EQ(frame.renderer.drawLog(),
              std::vector<std::string>{"draw engine.mesh fill blend=normal triangles=3 alpha=0.5"});
    fill->setTexture(enginetest::page(4, 4, "ui"));
    frame.draw(*fill);
    EXPECT_EQ(frame.renderer.drawLog(),
              std::vector<std::string>{"draw engine.mesh.textured fill texture=ui blend=normal triangles=3 alpha=0.5"});
}
