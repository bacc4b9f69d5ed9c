/*
 * Checks the influence layers of both hexagon sizes: which cells have a ring, how a ring's six
 * quads tile its band, and when a change of colour or visibility flattens the layer anew. Geometry
 * is read directly from the rings' images, while visibility, colours and alpha are checked through
 * what a recorded frame draws. A layer starts with its rings hidden, so a test that expects a draw
 * must first show one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexInfluenceLayerDisplay.h"
#include "tavimore/display/support/BoardAssets.h"

using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexInfluenceLayerDisplay;
using tavimore::display::game::board::normal::NormalHexInfluenceLayerDisplay;
using tavimore::display::game::board::small::SmallHexInfluenceLayerDisplay;

namespace {

engine::texture::TexturePtr gradient() {
    return displaytest::boardAssets()->texture("board/influence/gradient");
}

// Gives one of the six quads of a cell's ring, 0 being the top one and the rest following
// clockwise. The cast is unchecked: it relies on the ring's children being images in that order,
// and d must stay within 0 to 5.
const engine::displaylist::Image& edgeOf(const HexInfluenceLayerDisplay& layer, int32_t col, int32_t row, int32_t d) {
    return static_cast<const engine::displaylist::Image&>(*layer.ringAt(col, row).getChildAt(d));
}

}  // namespace

TEST(HexInfluenceLayerDisplay, RefusesABadRadiusAndCellsOffTheBoard) {
    EXPECT_ERROR(NormalHexInfluenceLayerDisplay(0, gradient()), runtime::error::ArgumentError,
                 "hexRadius has to be a positive value");
    // Radius 2 covers the centre and its six neighbours, so column 2 is one step too far.
    SmallHexInfluenceLayerDisplay layer(2, gradient());
    EXPECT_ERROR(layer.setHexVisible(2, 0, true), runtime::error::RangeError,
                 "no influence ring for col: 2 and row: 0");
    // Both coordinates are within range on their own here, but together they lead two steps from
    // the centre, so the cell is off the board as well.
    EXPECT_ERROR(layer.setHexColor(1, 1, 0xFF0000), runtime::error::RangeError,
                 "no influence ring for col: 1 and row: 1");
}

TEST(HexInfluenceLayerDisplay, AFreshLayerHoldsHiddenWhiteRingsAndDrawsNothing) {
    NormalHexInfluenceLayerDisplay layer(8, gradient());
    // A radius of 8 gives 3 * 8 * 7 + 1 = 169 cells, and each has its ring from the start.
    EXPECT_EQ(layer.numChildren(), 169);
    EXPECT_FALSE(layer.isFlattened());
    EXPECT_FALSE(layer.touchable());
    for (const auto& ring : layer.children()) {
        EXPECT_FALSE(ring->visible());
        EXPECT_EQ(static_cast<const engine::displaylist::Image&>(
                      *static_cast<engine::displaylist::Sprite&>(*ring).getChildAt(0))
                      .color(),
                  0xFFFFFFu);
    }
    // The ring's box is the cell's: its centre on the cell's centre.
    const auto& centre = layer.ringAt(0, 0);
    // A ring is placed by the top left of its box, hence half the hexagon's width of 300 and half
    // its height are taken from the layer's middle.
    EXPECT_DOUBLE_EQ(centre.x(), layer.getBounds(&layer).width / 2 - 150);
    EXPECT_DOUBLE_EQ(centre.y(), layer.getBounds(&layer).height / 2 - HexSize::Normal()->height / 2);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(layer);
    EXPECT_TRUE(frame.renderer.draws().empty());
}

// The top quad of a normal ring spans the outer corners (75, 0), (225, 0)
// and the inner ones at 0.75 of the hexagon; the gradient's bottom row lies on the border.
TEST(HexInfluenceLayerDisplay, TheRingsQuadsTileTheBand) {
    NormalHexInfluenceLayerDisplay normal(8, gradient());
    const auto& top = edgeOf(normal, 0, 0, 0);
    // Vertices run outer left, outer right, inner left, inner right. The inner left one is the
    // corner (75, 0) drawn towards the centre (150, 129.904): 150 - 0.75 * 75 = 93.75 and 129.904
    // * 0.25 = 32.476.
    const double expected[4][2] = {{75, 0}, {225, 0}, {93.75, 32.476}, {206.25, 32.476}};
    for (int32_t v = 0; v < 4; ++v) {
        EXPECT_NEAR(top.vertexPosition(v).x, expected[v][0], 5e-4) << v;
        EXPECT_NEAR(top.vertexPosition(v).y, expected[v][1], 5e-4) << v;
    }
    const double uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {1, 0}};
    for (int32_t v = 0; v < 4; ++v) {
        EXPECT_DOUBLE_EQ(top.texCoords(v).x, uv[v][0]) << v;
        EXPECT_DOUBLE_EQ(top.texCoords(v).y, uv[v][1]) << v;
    }
    // The texture is the gradient without its outermost columns.
    EXPECT_DOUBLE_EQ(top.texture()->width(), 6);
    EXPECT_DOUBLE_EQ(top.texture()->height(), 24);

    SmallHexInfluenceLayerDisplay small(8, gradient());
    const double e = HexSize::Small()->edgeLength;
    const double halfHeight = HexSize::Small()->height / 2;
    for (int32_t d = 0; d < 6; ++d) {
        const auto& quad = edgeOf(small, 3, -2, d);
        const runtime::geom::Point outer = quad.vertexPosition(0);
        const runtime::geom::Point in = quad.vertexPosition(2);
        // In a regular hexagon a corner is as far from the centre as an edge is long, so the outer
        // distance must equal e. The small ring's band takes 0.35 of it, against 0.25 on the
        // normal one: with e at 80 that is 28 units.
        const double outerDistance = std::hypot(outer.x - e, outer.y - halfHeight);
        const double innerDistance = std::hypot(in.x - e, in.y - halfHeight);
        EXPECT_NEAR(outerDistance, e, 1e-9);
        EXPECT_NEAR((outerDistance - innerDistance) / outerDistance, 0.35, 1e-9);
        // Each quad's outer side ends where the next one's begins.
        const auto& next = edgeOf(small, 3, -2, (d + 1) % 6);
        // The modulo closes the ring, comparing quad 5 with quad 0.
        EXPECT_NEAR(quad.vertexPosition(1).x, next.vertexPosition(0).x, 1e-9);
        EXPECT_NEAR(quad.vertexPosition(3).y, next.vertexPosition(2).y, 1e-9);
    }
}

TEST(HexInfluenceLayerDisplay, OnlyRealChangesFlattenAndHiddenRingsStayOut) {
    SmallHexInfluenceLayerDisplay layer(8, gradient());
    layer.setHexColor(0, 0, 0xFF7200);
    EXPECT_EQ(layer.flattenCount(), 1);  // a hidden ring's colour flattens too
    // Setting the colour it already has, or hiding a ring that is hidden, must not flatten again.
    layer.setHexColor(0, 0, 0xFF7200);
    layer.setHexVisible(0, 0, false);
    EXPECT_EQ(layer.flattenCount(), 1);
    // Three real changes, two rings shown and one recoloured, take the count from 1 to 4.
    layer.setHexVisible(0, 0, true);
    layer.setHexVisible(1, -1, true);
    layer.setHexColor(1, -1, 0x00A2FF);
    EXPECT_EQ(layer.flattenCount(), 4);
    EXPECT_TRUE(layer.isFlattened());

    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(layer);
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    const auto& draw = frame.renderer.draws()[0];
    // Two rings of six quads with two triangles each: 24 in a single draw.
    EXPECT_EQ(draw.triangles, 2 * 6 * 2);
    EXPECT_EQ(draw.blendMode, engine::render::BlendMode::Add);
    // The shift drops the low byte and leaves the RGB value. The first and last vertices belong to
    // different rings, so each ring keeps its own colour within the shared draw.
    EXPECT_EQ(draw.colors.front() >> 8, 0xFF7200u);
    EXPECT_EQ(draw.colors.back() >> 8, 0x00A2FFu);

    // Hiding a ring takes its quads out of the flattened draw, leaving the other's 6 * 2
    // triangles.
    layer.setHexVisible(0, 0, false);
    frame.draw(layer);
    EXPECT_EQ(frame.renderer.draws()[0].triangles, 12);
    layer.dispose();
    EXPECT_EQ(layer.numChildren(), 0);
}

// The share factor multiplies the layer's alpha at every drawing; at 0 the layer draws nothing.
TEST(HexInfluenceLayerDisplay, TheShareFactorScalesOrLeavesOutTheDrawing) {
    NormalHexInfluenceLayerDisplay layer(8, gradient());
    // One ring has to be shown, or the empty frame expected at factor 0 would prove nothing.
    layer.setHexVisible(0, 0, true);
    layer.setAlpha(0.25);
    enginetest::RecordedFrame frame(1024, 768);
    // Pairs of factor and expected alpha, on a layer alpha of 0.25. Factor 2 gives 0.5 straight
    // after factor 1, so the factor is applied to the layer's own alpha each time and does not
    // build up.
    const double cases[][2] = {{1, 0.25}, {2, 0.5}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        layer.setShareFactor(c[0]);
        frame.draw(layer);
        // At factor 0 there is no draw call at all, so the checks that index the first draw are
        // skipped.
        if (c[1] == 0) {
            EXPECT_TRUE(frame.renderer.draws().empty());
            continue;
        }
        ASSERT_EQ(frame.renderer.draws().size(), 1u);
        EXPECT_FLOAT_EQ(frame.renderer.draws()[0].alpha, c[1]);
    }
}
