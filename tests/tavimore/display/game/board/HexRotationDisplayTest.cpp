/*
 * Checks the dashed ring drawn round a board hex, at both hex sizes, together with the wormhole
 * marks that can be shown on it. ringOf builds a ring from the test assets, and the tests then
 * read its geometry, its flattened batches or its matrices. A mark stays invisible until it is
 * added and then contributes one quad, so the quad count of a bare ring is the baseline against
 * which added and removed marks are measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/support/RenderTestSupport.h"
#include "orvik/geom/GeomUtil.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexRotationDisplay.h"
#include "tavimore/display/game/board/small/SmallHexRotationDisplay.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/model/board/HexDirection.h"

using std::numbers::pi;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexRotationDisplay;
using tavimore::display::game::board::normal::NormalHexRotationDisplay;
using tavimore::display::game::board::small::SmallHexRotationDisplay;
using tavimore::model::board::HexDirection;

namespace {

// The size is told by address, not by value: just the object behind HexSize::Normal() gives the
// normal ring, and a copy of it would silently give the small one.
std::shared_ptr<HexRotationDisplay> ringOf(const HexSize& size) {
    auto assets = displaytest::boardAssets();
    auto edge = assets->texture("board/hex_edge");
    auto mark = assets->texture("board/rotation_wormhole");
    if (&size == HexSize::Normal().get()) return std::make_shared<NormalHexRotationDisplay>(edge, mark);
    return std::make_shared<SmallHexRotationDisplay>(edge, mark);
}

// Sums over the batches, so the result does not depend on how many batches the flattened ring is
// split into.
int32_t flattenedQuads(const HexRotationDisplay& ring) {
    int32_t n = 0;
    for (const auto& batch : ring.flattenedBatches()) n += batch->numQuads();
    return n;
}

}  // namespace

TEST(HexRotationDisplay, TheDashMathsOfBothSizes) {
    struct Case {
        const HexSize* size;
        double radius, margin, dashAngle, dashLength;
        int32_t dashes;
    };
    // Angles are in radians, and a sixth counts as 0.33π here. Less two margins, it is shared by
    // the dashes and the equally wide gaps between them: 12 + 11 at the normal size, (0.33 −
    // 0.05)π / 23, and 6 + 5 at the small one, (0.33 − 0.09375)π / 11. The dash length is about
    // radius times dash angle, 168.75 × 0.03825 = 6.45.
    const Case cases[] = {
        {HexSize::Normal().get(), 168.75, 0.025 * pi, 0.28 * pi / 23, 6.45, 72},
        {HexSize::Small().get(), 90, 0.046875 * pi, 0.23625 * pi / 11, 6.07, 36},
    };
    for (const Case& c : cases) {
        auto ring = ringOf(*c.size);
        EXPECT_DOUBLE_EQ(ring->radius(), c.radius);
        EXPECT_NEAR(ring->margin(), c.margin, 1e-12);
        EXPECT_NEAR(ring->dashAngle(), c.dashAngle, 1e-12);
        EXPECT_NEAR(ring->dashLength(), c.dashLength, 0.005);
        // The gap beside each mark is the same at both sizes.
        EXPECT_NEAR(ring->margin() * ring->radius(), 0.025 * pi * 150 * 1.125, 1e-9);
        EXPECT_EQ(ring->dashCount(), c.dashes);
        EXPECT_DOUBLE_EQ(ring->w(), 2 * c.radius);
        EXPECT_DOUBLE_EQ(ring->pivotX(), c.radius);
        EXPECT_FALSE(ring->touchable());
        EXPECT_TRUE(ring->isFlattened());
        for (const auto& d : HexDirection::all()) EXPECT_FALSE(ring->wormholeImage(*d)->visible());
    }
}

// The first dash of each sixth starts just after the direction's angle, on the ring, along its tangent.
TEST(HexRotationDisplay, DashesRunClockwiseAlongTheRing) {
    auto ring = ringOf(*HexSize::Normal());
    const auto& dashes = ring->dashes();
    const int32_t perDash = dashes.numQuads() / ring->dashCount();
    const double r = ring->radius();
    // The first and last dash of the first sixth, the first of the second and the last of the
    // whole ring, so that a slip at a sixth's border shows.
    for (int32_t i : {0, 11, 12, 71}) {
        const auto& d = HexDirection::all()[static_cast<size_t>(i / 12)];
        // The factor 2 steps over a dash and its gap. Dash 71 is number 11 of direction 5, so it
        // starts 22 dash angles after that direction's margin.
        const double theta = d->angle + ring->margin() + 2 * (i % 12) * ring->dashAngle();
        // The dash's first corner lies 4 units before its anchor and 5.5 outside it, turned by theta.
        runtime::geom::Point anchor;
        orvik::geom::GeomUtil::projectPoint(r, r, theta, r, anchor);
        const runtime::geom::Point first = dashes.vertexPosition(4 * i * perDash);
        EXPECT_NEAR(first.x, anchor.x - 4 * std::cos(theta) + 5.5 * std::sin(theta), 1e-4) << i;
        EXPECT_NEAR(first.y, anchor.y - 4 * std::sin(theta) - 5.5 * std::cos(theta), 1e-4) << i;
    }
}

TEST(HexRotationDisplay, MarksShowAtTheirDirectionsAndTurnWithTheRing) {
    auto ring = ringOf(*HexSize::Small());
    const int32_t bare = flattenedQuads(*ring);
    ring->removeAllWormholes();
    EXPECT_EQ(flattenedQuads(*ring), bare);
    ring->addWormholeAt(*HexDirection::Forward());
    ring->addWormholeAt(*HexDirection::BackwardRight());
    EXPECT_EQ(flattenedQuads(*ring), bare + 2);
    // Adding a mark that already shows must not put a second quad into the batches.
    ring->addWormholeAt(*HexDirection::Forward());
    EXPECT_EQ(flattenedQuads(*ring), bare + 2);

    const auto& forward = *ring->wormholeImage(*HexDirection::Forward());
    EXPECT_DOUBLE_EQ(forward.scaleX(), 1.2);
    EXPECT_EQ(forward.blendMode(), engine::render::BlendMode::Add);
    // Turned by a sixth about the hex centre, the Forward mark stands where ForwardRight's would.
    ring->setPosition(300, 200);
    ring->setRotation(pi / 3);
    // Maps the mark's pivot through its own matrix first and the ring's second; the other order
    // would turn the mark about the wrong point.
    auto stageOf = [&](const engine::displaylist::DisplayObject& mark) {
        const runtime::geom::Matrix m = mark.transformationMatrix().then(ring->transformationMatrix());
        return runtime::geom::Point(m.transformX(mark.pivotX(), mark.pivotY()),
                                    m.transformY(mark.pivotX(), mark.pivotY()));
    };
    const runtime::geom::Point turned = stageOf(forward);
    ring->setRotation(0);
    const runtime::geom::Point right = stageOf(*ring->wormholeImage(*HexDirection::ForwardRight()));
    EXPECT_NEAR(turned.x, right.x, 1e-9);
    EXPECT_NEAR(turned.y, right.y, 1e-9);
    // Angles run clockwise from straight up with y pointing down, hence plus sine and minus
    // cosine: about (377.94, 155) here.
    EXPECT_NEAR(right.x, 300 + 90 * std::sin(pi / 3), 1e-9);
    EXPECT_NEAR(right.y, 200 - 90 * std::cos(pi / 3), 1e-9);

    ring->removeAllWormholes();
    EXPECT_EQ(flattenedQuads(*ring), bare);
    enginetest::RecordedFrame frame(600, 400);
    // With no mark visible, the whole ring of dashes has to go out in a single draw call.
    frame.draw(*ring);
    EXPECT_EQ(frame.renderer.draws().size(), 1u);
}
