/*
 * Builds panels from short outline strings and checks their size, hit area, vertex data, draw
 * calls and errors without reading a pixel. The atlas textures, an anchor of (4, 5.5) and the
 * outline determine the expected numbers. A RecordedFrame logs what a panel draws by itself: the
 * background mesh first, then the additive border. The copy tests follow the other path, in which
 * a panel writes its background or its border into buffers that belong to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/MissingContextError.h"
#include "engine/render/VertexLayout.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/support/PanelTextures.h"
#include "tavimore/display/util/PolygonUtil.h"

using engine::displaylist::Sprite;
using runtime::geom::Point;
using tavimore::display::components::GlowPanel;
using tavimore::display::util::PolygonUtil;

namespace {

// Keeps one atlas per test, from which panel() takes the edge, gradient and stripes textures. In
// the draw log they appear as the single page "panels".
struct Fixture {
    engine::texture::TextureAtlasPtr atlas = displaytest::panelAtlas();

    // Only the outline, the flip and renderContents vary. The anchor stays at (4, 5.5), so a 100 ×
    // 50 outline gives a size of 104 × 55.5, a mesh that starts at (2, 2.75) and edge images 8
    // longer than their edges.
    std::shared_ptr<GlowPanel> panel(const char* outline, bool flip = false, bool renderContents = true) {
        return std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{atlas->texture("edge")}, Point(4, 5.5),
                                           atlas->texture("gradient"), atlas->texture("stripes"),
                                           PolygonUtil::parse(outline), GlowPanel::DEFAULT_COLOR, flip,
                                           renderContents);
    }
};

// A 100 × 50 outline with a notch cut into its top right corner.
constexpr const char* kNotched = "0,0 80,0 100,20 100,50 0,50 ";
// Four points, clockwise on the screen from the top left. Vertex and edge numbers in the tests
// count from there: vertex 3 is the bottom left corner, edge 1 the right side.
constexpr const char* kBox = "0,0 100,0 100,50 0,50 ";

}  // namespace

TEST(GlowPanel, ReportsItsDeclaredSizeAndIsHitWithinItsOutline) {
    Fixture f;
    auto parent = std::make_shared<Sprite>();
    auto panel = f.panel(kNotched);
    parent->addChild(panel);
    // The bounds are the outline's size plus the whole anchor, 100 + 4 by 50 + 5.5. The notch does
    // not make them smaller.
    runtime::geom::Rectangle own = panel->getBounds(panel.get());
    EXPECT_EQ(own.x, 0);
    EXPECT_EQ(own.y, 0);
    EXPECT_EQ(own.width, 104);
    EXPECT_EQ(own.height, 55.5);
    panel->setPosition(10, 20);
    panel->setScaleX(-1);
    runtime::geom::Rectangle inParent = panel->getBounds(parent.get());
    // The scale of -1 mirrors the panel about its own origin, so in the parent it covers x from
    // -94 to 10 and keeps its width.
    EXPECT_EQ(inParent.x, 10 - 104);
    EXPECT_EQ(inParent.width, 104);

    EXPECT_EQ(panel->hitTest(Point(50, 25)), panel.get());
    // The cut runs from (80, 0) to (100, 20), so at x 98 the outline begins at y 18 and a point at
    // y 2 misses it.
    EXPECT_EQ(panel->hitTest(Point(98, 2)), nullptr);  // in the notch: inside the bounds, outside the outline
    EXPECT_EQ(panel->hitTest(Point(102, 40)), nullptr);  // the outline is taken without the anchor shift
    panel->setTouchable(false);
    // With true the touchable flag counts and the panel is passed over; with false it is still
    // found.
    EXPECT_EQ(panel->hitTest(Point(50, 25), true), nullptr);
    EXPECT_EQ(panel->hitTest(Point(50, 25), false), panel.get());
}

TEST(GlowPanel, DrawsItsBackgroundInOneCallAndItsBorderAsOneBatch) {
    Fixture f;
    auto panel = f.panel(kNotched);
    enginetest::RecordedFrame frame(200, 100);
    frame.draw(*panel);
    // Five points split into 5 - 2 = 3 triangles. The border has five edges of three slices each,
    // so 15 quads or 30 triangles, and they arrive as one draw.
    EXPECT_EQ(frame.renderer.drawLog(),
              (std::vector<std::string>{
                  "draw GLOW_PANEL_BG glow panel background texture=panels blend=normal triangles=3",
                  "draw engine.image texture=panels blend=add triangles=30"}));
    // The mesh: the outline's five points shifted by half the anchor, once for both layers.
    const auto& background = frame.renderer.draws()[0].positions;
    ASSERT_EQ(background.size(), 5u);
    // Searching for the smallest x and y keeps the check independent of the vertex order. The
    // outline starts at 0, so they equal half the anchor.
    double minX = 1e9, minY = 1e9;
    for (const auto& p : background) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(minY, 2.75);
    const auto& programs = frame.renderer.registeredPrograms();
    EXPECT_NE(std::find(programs.begin(), programs.end(), "GLOW_PANEL_BG"), programs.end());
}

// A vertex is eight floats: x, y, the gradient's alpha, the stripes' alpha, the gradient's u and
// v, the stripes' u and v. The numbers added to k * n are places in that row.
TEST(GlowPanel, EachBackgroundVertexCarriesBothLayersAlphasAndTextureCoordinates) {
    Fixture f;
    auto panel = f.panel(kBox);
    std::vector<float> v;
    std::vector<uint16_t> i;
    // Both arrays start empty and the call grows them itself, by four vertices and by six indices
    // for the box's two triangles.
    panel->copyBackgroundBatched(0, v, 0, i);
    constexpr size_t n = GlowPanel::kBackgroundFloatsPerVertex;
    ASSERT_EQ(v.size(), 4u * n);
    ASSERT_EQ(i.size(), 6u);
    for (uint16_t k : i) EXPECT_LT(k, 4);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(v[k * n + 2], 0.75f);  // gradient alpha
        EXPECT_EQ(v[k * n + 3], 0.4f);   // stripes alpha
    }
    // Gradient: the mesh's 100 × 50 from its corner (2, 2.75) over the region
    // inset by a texel, (17, 1, 6, 32) on the 64 × 256 page. The vertex (2, 52.75):
    EXPECT_EQ(v[3 * n], 2);
    EXPECT_EQ(v[3 * n + 1], 52.75);
    EXPECT_FLOAT_EQ(v[3 * n + 4], static_cast<float>(17.0 / 64));
    EXPECT_FLOAT_EQ(v[3 * n + 5], static_cast<float>(33.0 / 256));
    EXPECT_FLOAT_EQ(v[2 * n + 4], static_cast<float>(23.0 / 64));
    // Stripes: one texel column at x 33, one texel per point of height.
    EXPECT_FLOAT_EQ(v[2 * n + 6], static_cast<float>(34.0 / 64));
    // The stripes' rows follow the height in points instead of being stretched: a mesh 50 high
    // ends at texel row 50, and a taller panel shows more stripes, not wider ones.
    EXPECT_FLOAT_EQ(v[2 * n + 7], static_cast<float>(50.0 / 256));
    EXPECT_FLOAT_EQ(v[1 * n + 7], 0.0f);

    // The layout the program reads: four pairs of floats.
    const engine::render::VertexLayout& layout = GlowPanel::backgroundLayout();
    EXPECT_EQ(layout.count, 4);
    EXPECT_EQ(layout.stride, static_cast<int32_t>(n * sizeof(float)));
    EXPECT_EQ(std::string(layout.attributes[3].name), "aStripesCoords");
    // Three pairs of four-byte floats come before it: 3 × 2 × 4 = 24.
    EXPECT_EQ(layout.attributes[3].offset, 24);

    // Appended behind what the arrays hold: indices grow by the vertices there.
    std::vector<float> more(10 * n, 0);
    // Ten vertices and 40 indices of zeros play the part of meshes merged earlier. The new indices
    // must grow by the 10 vertices, not by the 40 indices.
    std::vector<uint16_t> moreIndices(40, 0);
    runtime::geom::Matrix shift(1, 0, 0, 1, 1000, 0);
    const runtime::geom::Matrix before = shift;
    panel->copyBackgroundBatched(more.size(), more, 40, moreIndices, &shift);
    EXPECT_EQ(shift, before);  // the caller's matrix stays as it was
    ASSERT_EQ(moreIndices.size(), 46u);
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(moreIndices[40 + k], i[k] + 10);
    // The matrix moves the position, 2 + 1000 = 1002, and leaves the alphas behind it alone.
    EXPECT_EQ(more[10 * n], 1002);
    EXPECT_EQ(more[10 * n + 2], 0.75f);
}

TEST(GlowPanel, AMergedMeshPastSixteenBitIndicesIsARangeError) {
    Fixture f;
    auto panel = f.panel(kBox);
    // 65533 vertices are in the array already and the box adds four. That makes 65537, one more
    // than 16-bit indices can address.
    std::vector<float> v((65536 - 3) * GlowPanel::kBackgroundFloatsPerVertex, 0);
    std::vector<uint16_t> i;
    EXPECT_ERROR(panel->copyBackgroundBatched(v.size(), v, 0, i), runtime::error::RangeError,
                 "merged meshes hold at most 65536 vertices");
}

TEST(GlowPanel, EveryEdgeOfTheOutlineGetsAStretchedImageRunningAlongIt) {
    Fixture f;
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        auto panel = f.panel(kBox, flip);
        const auto& edges = panel->edges();
        ASSERT_EQ(edges.size(), 4u);
        // Points at +(2, 2.75): (2, 2.75) (102, 2.75) (102, 52.75) (2, 52.75).
        struct Edge {
            double x, y, rotation, width;
        };
        const double q = std::numbers::pi / 2;
        // The pivot lies 4 inside the image, which therefore reaches 4 past both ends of its edge:
        // 100 + 8 = 108 and 50 + 8 = 58.
        const Edge plain[] = {{2, 2.75, 0, 108}, {102, 2.75, q, 58}, {102, 52.75, 2 * q, 108}, {2, 52.75, 3 * q, 58}};
        // Flipping keeps the order of the edges but runs each from its other end, half a turn
        // round. Edge 0 starts at (102, 2.75) with rotation π instead of at (2, 2.75) with 0.
        const Edge flipped[] = {{102, 2.75, 2 * q, 108}, {102, 52.75, 3 * q, 58}, {2, 52.75, 0, 108}, {2, 2.75, q, 58}};
        for (size_t k = 0; k < 4; ++k) {
            const Edge& e = flip ? flipped[k] : plain[k];
            EXPECT_NEAR(edges[k]->x(), e.x, 1e-9);
            EXPECT_NEAR(edges[k]->y(), e.y, 1e-9);
            // Adding a full turn before taking the remainder brings negative angles into the range
            // of the table: -π/2 becomes 3π/2.
            EXPECT_NEAR(std::fmod(edges[k]->rotation() + 4 * q, 4 * q), e.rotation, 1e-9);
            EXPECT_NEAR(edges[k]->layoutWidth(), e.width, 1e-9);
            EXPECT_EQ(edges[k]->pivotX(), 4);
            EXPECT_EQ(edges[k]->pivotY(), 5.5);
            EXPECT_EQ(edges[k]->blendMode(), engine::render::BlendMode::Add);
            EXPECT_EQ(edges[k]->color(), GlowPanel::DEFAULT_COLOR);
        }
        EXPECT_TRUE(panel->frameLayer().isFlattened());
        EXPECT_EQ(panel->frameLayer().flattenedBatches().size(), 1u);
    }
}

TEST(GlowPanel, ItsAlphaDimsOnlyTheBorder) {
    Fixture f;
    auto panel = f.panel(kBox);
    panel->setAlpha(0.5);
    enginetest::RecordedFrame frame(200, 100);
    frame.draw(*panel);
    ASSERT_EQ(frame.renderer.draws().size(), 2u);
    // The background is drawn at full alpha whatever the panel's own is; its transparency comes
    // from the 0.75 and 0.4 stored in the vertices.
    EXPECT_EQ(frame.renderer.draws()[0].alpha, 1);
    EXPECT_EQ(frame.renderer.draws()[1].alpha, 0.5);
}

TEST(GlowPanel, WithoutRenderContentsItDrawsNothingButStillLaysOutAndCopies) {
    Fixture f;
    auto panel = f.panel(kBox, false, false);
    enginetest::RecordedFrame frame(200, 100);
    frame.draw(*panel);
    EXPECT_TRUE(frame.renderer.drawLog().empty());
    // No GPU buffer is made for such a panel. Its geometry exists all the same, for the calls
    // below that copy it into a batch of the caller.
    EXPECT_EQ(frame.renderer.buffersCreated(), 0u);
    EXPECT_EQ(panel->getBounds(panel.get()).width, 104);
    EXPECT_EQ(panel->hitTest(Point(10, 10)), panel.get());
    std::vector<float> v;
    std::vector<uint16_t> i;
    panel->copyBackgroundBatched(0, v, 0, i);
    EXPECT_EQ(v.size(), 4 * GlowPanel::kBackgroundFloatsPerVertex);
    engine::displaylist::QuadBatch borders;
    runtime::geom::Matrix moved(1, 0, 0, 1, 50, 0);
    panel->copyFrameBatched(borders, &moved);
    // Four edges of three slices each. The Add mode has to come along with the quads, since the
    // test does not set it on `borders`.
    EXPECT_EQ(borders.numQuads(), 12);
    EXPECT_EQ(borders.blendMode(), engine::render::BlendMode::Add);
    // The first edge's first slice starts anchor x before its start point: 50 + 2 - 4.
    EXPECT_NEAR(borders.vertexPosition(0).x, 48, 1e-4);
    EXPECT_NEAR(borders.vertexPosition(0).y, 2.75 - 5.5, 1e-4);
}

TEST(GlowPanel, ANewGraphicsContextRebuildsTheBuffersAtTheNextDrawing) {
    Fixture f;
    auto panel = f.panel(kBox);
    enginetest::RecordedFrame frame(200, 100);
    frame.draw(*panel);
    const uint64_t uploads = frame.renderer.bufferUploads();
    frame.draw(*panel);
    EXPECT_EQ(frame.renderer.bufferUploads(), uploads);  // cached
    frame.renderer.contextRecreated();
    frame.draw(*panel);
    // The vertex and the index buffer have to be sent again for the new context, hence at least
    // two uploads. The lower bound leaves room for what the border uploads.
    EXPECT_GE(frame.renderer.bufferUploads(), uploads + 2);
    // The log covers just the latest frame: one background and one border, although three frames
    // were drawn.
    EXPECT_EQ(frame.renderer.drawLog().size(), 2u);
    panel->dispose();
}

TEST(GlowPanel, TheBackgroundNeedsAGraphicsContext) {
    Fixture f;
    auto panel = f.panel(kBox);
    enginetest::RecordedFrame frame(200, 100);
    frame.renderer.setHasContext(false);
    frame.draw(*panel);  // a panel's own drawing draws nothing then
    engine::render::GpuHandle vb, ib;
    // Called directly, the static function throws in the same situation in which the panel's own
    // drawing returned quietly.
    EXPECT_ERROR(GlowPanel::renderBackground(frame.state, *f.atlas->texture("gradient"), vb, ib, 0),
                 engine::render::MissingContextError, "the graphics context is not available");
    EXPECT_ERROR(GlowPanel(GlowPanel::EdgeTexture{nullptr}, Point(4, 5.5), f.atlas->texture("gradient"),
                           f.atlas->texture("stripes"), PolygonUtil::parse(kBox)),
                 runtime::error::ArgumentError, "frameTexture must not be null");
}
