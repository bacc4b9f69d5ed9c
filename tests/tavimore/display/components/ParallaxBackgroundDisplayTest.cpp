/*
 * Checks a sky of four layers, from the bottom a galaxy, nebulae, small stars and big stars, which
 * is filled from a random source and can be aligned, repeated to the right and drawn cheaply. Most
 * tests build it through sky(), which uses small test textures and a fixed seed, and then read the
 * layers' children or the draw calls of a recorded frame. The star layers hold batches of quads,
 * the two tile layers hold scaled images. The last tests cover the drawing of both tile layers in
 * one pass: where it is used, how its rectangles are cut, and that it looks like drawing the
 * layers in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "orvik/random/Random.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/support/CardAssets.h"

using engine::displaylist::Image;
using engine::displaylist::QuadBatch;
using tavimore::display::components::FixedSizeSprite;
using tavimore::display::components::ParallaxBackgroundDisplay;

namespace {

// Four stars of the game's sizes, one nebula and one galaxy tile of 256.
std::shared_ptr<engine::assets::AssetStore> skyAssets() {
    // Static, so all skies share the same texture objects and describe() can compare textures by
    // address. The stars lie in the top 17 rows and the tiles start at row 20, so no two areas
    // overlap in the 512 x 280 texture.
    static const auto store = displaytest::testTextureStore(
        {
            {"background/stars/00", 0, 0, 7, 7, 0xFFFFFFFF},
            {"background/stars/01", 8, 0, 9, 9, 0xFFFFFFFF},
            {"background/stars/02", 20, 0, 13, 13, 0xFFFFFFFF},
            {"background/stars/03", 36, 0, 17, 17, 0xFFFFFFFF},
            {"background/nebula/00", 0, 20, 256, 256, 0x40208080},
            {"background/galaxy/00", 256, 20, 256, 256, 0x101828FF},
        },
        512, 280);
    return store;
}

std::shared_ptr<ParallaxBackgroundDisplay> sky(double w, double h, double seed = 7, double big = 0.25,
                                               double small = 1.875) {
    // A new random source for each sky, so a sky depends on the seed given and not on the skies
    // built before it. All four layers get the same w and h.
    orvik::random::Random random(seed);
    return std::make_shared<ParallaxBackgroundDisplay>(w, h, w, h, w, h, w, h, skyAssets(), random, big, small);
}

// For star layers only: each child is cast to QuadBatch without a check, which would be wrong for
// the images of the tile layers.
int32_t quads(const FixedSizeSprite& layer) {
    int32_t n = 0;
    for (const auto& child : layer.children()) n += static_cast<const QuadBatch&>(*child).numQuads();
    return n;
}

// Everything that decides how a layer looks, as text.
std::string describe(const FixedSizeSprite& layer) {
    std::string out = std::to_string(layer.w()) + "x" + std::to_string(layer.h()) + ";";
    for (const auto& child : layer.children()) {
        if (auto batch = std::dynamic_pointer_cast<QuadBatch>(child)) {
            // Four vertices per quad. The batch's own position is added, so the text tells where a
            // star stands in the layer, whichever batch holds it.
            for (int32_t v = 0; v < batch->numQuads() * 4; ++v) {
                const auto p = batch->vertexPosition(v);
                out += std::to_string(p.x + batch->x()) + "," + std::to_string(p.y + batch->y()) + "," +
                       std::to_string(batch->vertexAlpha(v)) + ";";
            }
        } else {
            const auto& tile = static_cast<const Image&>(*child);
            // Numbers are written with six decimals, so smaller differences do not show. The
            // texture is written as its address, which means something only within one run.
            out += std::to_string(tile.x()) + "," + std::to_string(tile.y()) + "," + std::to_string(tile.scaleX()) +
                   "," + std::to_string(tile.scaleY()) + "," + std::to_string(tile.rotation()) + "," +
                   std::to_string(tile.alpha()) + "," + std::to_string(static_cast<int>(tile.blendMode())) + "," +
                   std::to_string(reinterpret_cast<uintptr_t>(tile.texture().get())) + ";";
        }
    }
    return out;
}

}  // namespace

TEST(ParallaxBackgroundDisplay, StarCountsFollowTheDensities) {
    struct Case {
        double big, small;
        int32_t bigCount, smallCount;
    };
    // The density counts stars per 1000 square units, rounded down: 1280 x 1280 x 0.25 / 1000 =
    // 409.6 gives 409, and 1.875 gives exactly 3072.
    for (const Case& c : {Case{0.25, 1.875, 409, 3072}, Case{0.5, 3.75, 819, 6144}}) {
        auto backdrop = sky(1280, 1280, 7, c.big, c.small);
        EXPECT_EQ(quads(*backdrop->bigStarsLayer()), c.bigCount);
        EXPECT_EQ(quads(*backdrop->smallStarsLayer()), c.smallCount);
    }
    // Layers bottom up; the backdrop takes the largest declared size (tile layers before their scale).
    auto backdrop = sky(1280, 1280);
    EXPECT_EQ(backdrop->getChildAt(0), backdrop->galaxyLayer());
    EXPECT_EQ(backdrop->getChildAt(3), backdrop->bigStarsLayer());
    // The tile layers are enlarged as a whole, so their w() is in units before the scale: a nebula
    // tile of 256 covers 1088 of the sky, a galaxy tile 1280.
    EXPECT_EQ(backdrop->nebulaLayer()->scale(), 4.25);
    EXPECT_EQ(backdrop->galaxyLayer()->scale(), 5);
    EXPECT_EQ(backdrop->nebulaLayer()->w(), 256);  // int(1280 / 4.25 / 256) = 1 tile
    EXPECT_EQ(backdrop->galaxyLayer()->w(), 256);  // int(1280 / 5 / 256) = 1 tile
    EXPECT_EQ(backdrop->w(), 1280);
    EXPECT_EQ(backdrop->h(), 1280);
    EXPECT_FALSE(backdrop->touchable());
    EXPECT_EQ(static_cast<const Image&>(*backdrop->nebulaLayer()->getChildAt(0)).alpha(), 0.75);
    // The galaxy is the lowest layer and is drawn without blending, as nothing of the sky lies
    // beneath it.
    EXPECT_EQ(static_cast<const Image&>(*backdrop->galaxyLayer()->getChildAt(0)).blendMode(),
              engine::render::BlendMode::None);
}

TEST(ParallaxBackgroundDisplay, EmptyLayersAndFullBatches) {
    // No width means no area, so no stars and no tiles. A star layer still gets its one batch,
    // which quads() can count as 0.
    auto empty = sky(0, 700);
    EXPECT_EQ(empty->bigStarsLayer()->numChildren(), 1);  // one empty batch
    EXPECT_EQ(quads(*empty->bigStarsLayer()), 0);
    EXPECT_EQ(empty->nebulaLayer()->numChildren(), 0);
    EXPECT_EQ(empty->nebulaLayer()->w(), 0);
    auto small = sky(1000, 1000);  // 1000 / 4.25 < 256: no nebula tile
    EXPECT_EQ(small->nebulaLayer()->numChildren(), 0);
    EXPECT_EQ(small->nebulaLayer()->h(), 0);

    // The 16384th star starts a second batch.
    orvik::random::Random random(3);
    // 16384 x 1000 at density 1 asks for 16384 stars, one more than a batch holds. The other
    // layers have no size and stay out of the way.
    ParallaxBackgroundDisplay full(16384, 1000, 0, 0, 0, 0, 0, 0, skyAssets(), random, 1, 1);
    ASSERT_EQ(full.bigStarsLayer()->numChildren(), 2);
    EXPECT_EQ(static_cast<const QuadBatch&>(*full.bigStarsLayer()->getChildAt(0)).numQuads(), QuadBatch::kMaxQuads);
    EXPECT_EQ(static_cast<const QuadBatch&>(*full.bigStarsLayer()->getChildAt(1)).numQuads(), 1);
    EXPECT_TRUE(static_cast<const QuadBatch&>(*full.bigStarsLayer()->getChildAt(1)).batchable());
}

TEST(ParallaxBackgroundDisplay, StampTables) {
    struct Case {
        double r;
        int32_t big, small;
    };
    // One number picks a different stamp from each table: 0.05 gives stamp 0 for a big star but 2
    // for a small one. The values sit near the points where the result changes, such as 0.989 and
    // 0.995.
    const Case cases[] = {{0.01, 0, 1}, {0.05, 0, 2},  {0.1, 1, 2},  {0.45, 1, 3},
                          {0.5, 2, 3},  {0.989, 2, 3}, {0.995, 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParallaxBackgroundDisplay::stampIndex(c.r, ParallaxBackgroundDisplay::BIG_STAR_PROBABILITIES), c.big);
        EXPECT_EQ(ParallaxBackgroundDisplay::stampIndex(c.r, ParallaxBackgroundDisplay::SMALL_STAR_PROBABILITIES),
                  c.small);
    }
    // The number must be below 1; at 1 no stamp is left to choose, and the function throws instead
    // of taking the last.
    EXPECT_ERROR(ParallaxBackgroundDisplay::stampIndex(1, ParallaxBackgroundDisplay::BIG_STAR_PROBABILITIES),
                 runtime::error::ArgumentError, "invalid 'number' or probabilities array");
    // A small star is never drawn with the first stamp (7 × 7).
    auto backdrop = sky(1280, 1280);
    // Looking at the first batch is enough, since the 3072 small stars of this sky fit into one.
    const auto& batch = static_cast<const QuadBatch&>(*backdrop->smallStarsLayer()->getChildAt(0));
    for (int32_t q = 0; q < batch.numQuads(); ++q) {
        // Vertices 4q and 4q + 1 are the two top corners of quad q, so their distance is the width
        // of the star.
        const double w = batch.vertexPosition(4 * q + 1).x - batch.vertexPosition(4 * q).x;
        EXPECT_GT(w, 7) << q;
    }

    // The result is the next multiple of 1280 strictly above the size: 1500 goes to 2560, and
    // 1280, already a multiple, goes to 2560 as well.
    EXPECT_EQ(ParallaxBackgroundDisplay::adjustedWidth(0), 1280);
    EXPECT_EQ(ParallaxBackgroundDisplay::adjustedWidth(1500), 2560);
    EXPECT_EQ(ParallaxBackgroundDisplay::adjustedWidth(1280), 2560);
    EXPECT_EQ(ParallaxBackgroundDisplay::adjustedHeight(2560), 3840);
}

TEST(ParallaxBackgroundDisplay, OneSeedOneSky) {
    auto a = sky(2560, 1440, 42);
    auto b = sky(2560, 1440, 42);
    auto c = sky(2560, 1440, 43);
    // All four layers are compared, since each of them takes its part from the same random source.
    // A change in how many numbers one layer draws can change the layers filled after it.
    for (int i = 0; i < 4; ++i) {
        const auto& la = static_cast<const FixedSizeSprite&>(*a->getChildAt(i));
        const auto& lb = static_cast<const FixedSizeSprite&>(*b->getChildAt(i));
        EXPECT_EQ(describe(la), describe(lb)) << i;
    }
    // Both skies have the same size and so the same number of stars; the difference must come from
    // the stars themselves.
    EXPECT_NE(describe(*a->bigStarsLayer()), describe(*c->bigStarsLayer()));
}

TEST(ParallaxBackgroundDisplay, AlignmentPlacesEveryLayer) {
    orvik::random::Random random(5);
    // Big stars 2000 wide, small 1500, nebulas 3 tiles (3264 / 4.25 / 256), galaxy 2 tiles (2560 / 5 / 256).
    ParallaxBackgroundDisplay backdrop(2000, 800, 1500, 800, 3264, 1100, 2560, 1280, skyAssets(), random);
    EXPECT_EQ(backdrop.w(), 2000);
    EXPECT_EQ(backdrop.nebulaLayer()->w(), 768);
    EXPECT_EQ(backdrop.galaxyLayer()->w(), 512);
    backdrop.setHorizontalAlign(0.5);
    EXPECT_EQ(backdrop.bigStarsLayer()->x(), 0);
    // A layer is placed at (sky width - its drawn width) x alignment: (2000 - 1500) x 0.5 = 250.
    // For the nebulae this is (2000 - 3264) x 0.5 = -632, with the scale counted in.
    EXPECT_EQ(backdrop.smallStarsLayer()->x(), 250);                     // narrower: moves right
    EXPECT_DOUBLE_EQ(backdrop.nebulaLayer()->x(), (2000 - 3264) * 0.5);  // wider as drawn: moves left
    EXPECT_DOUBLE_EQ(backdrop.galaxyLayer()->x(), (2000 - 2560) * 0.5);
    backdrop.setVerticalAlign(1);
    EXPECT_EQ(backdrop.bigStarsLayer()->y(), backdrop.h() - 800);

    // The value it has changes nothing, even after a clone changed the size.
    backdrop.cloneHorizontally();
    EXPECT_EQ(backdrop.w(), 4000);
    // Computed anew, the position would be (4000 - 3000) x 0.5 = 500. That it is still 250 shows
    // that setting an equal value returns early.
    backdrop.setHorizontalAlign(0.5);
    EXPECT_EQ(backdrop.smallStarsLayer()->x(), 250);
    backdrop.setHorizontalAlign(0.25);
    EXPECT_EQ(backdrop.smallStarsLayer()->x(), (4000 - 3000) * 0.25);
}

TEST(ParallaxBackgroundDisplay, CloneRepeatsEveryLayerOnceToTheRight) {
    auto backdrop = sky(2560, 1440, 11);
    struct Before {
        double w;
        int32_t children;
    };
    // Widths and child counts are noted before the clone, because the clone changes the layers in
    // place.
    std::vector<Before> before;
    for (int i = 0; i < 4; ++i) {
        const auto& l = static_cast<const FixedSizeSprite&>(*backdrop->getChildAt(i));
        before.push_back({l.w(), l.numChildren()});
    }
    backdrop->cloneHorizontally();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& l = static_cast<const FixedSizeSprite&>(*backdrop->getChildAt(i));
        EXPECT_EQ(l.w(), 2 * before[i].w);
        ASSERT_EQ(l.numChildren(), 2 * before[i].children);
        // The copies are appended in the order of their originals, so child k is repeated at k
        // plus the old count. Each stands one old layer width further right.
        for (int32_t k = 0; k < before[i].children; ++k) {
            const auto& left = *l.getChildAt(k);
            const auto& right = *l.getChildAt(k + before[i].children);
            EXPECT_EQ(right.x(), left.x() + before[i].w);
            EXPECT_EQ(right.y(), left.y());
            EXPECT_EQ(right.rotation(), left.rotation());
            EXPECT_EQ(right.scaleX(), left.scaleX());
            EXPECT_EQ(right.alpha(), left.alpha());
            if (auto a = dynamic_cast<const QuadBatch*>(&left)) {
                const auto& b = static_cast<const QuadBatch&>(right);
                ASSERT_EQ(a->numQuads(), b.numQuads());
                // Steps of 7 keep the check short and still touch all four corners of the quads in
                // turn, as 7 and 4 have no common factor.
                for (int32_t v = 0; v < a->numQuads() * 4; v += 7) {
                    // The vertices are equal without any shift: a copied batch is moved by its own
                    // x, not by changing its quads.
                    EXPECT_EQ(a->vertexPosition(v).x, b.vertexPosition(v).x);
                    EXPECT_EQ(a->vertexAlpha(v), b.vertexAlpha(v));
                }
            } else {
                // Copied tiles use the same texture object, so a clone needs no further texture.
                EXPECT_EQ(static_cast<const Image&>(left).texture(), static_cast<const Image&>(right).texture());
            }
        }
    }
    EXPECT_EQ(backdrop->w(), 5120);
}

TEST(ParallaxBackgroundDisplay, TheWholeSkyIsAHandfulOfDrawCalls) {
    auto backdrop = sky(2560, 1440, 9);
    enginetest::RecordedFrame frame(1280, 720, 2560, 1440);
    frame.draw(*backdrop);
    EXPECT_LE(frame.renderer.draws().size(), 6u);
    // The first drawing flattens all four layers; later frames can reuse what was compiled then.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(static_cast<const FixedSizeSprite&>(*backdrop->getChildAt(i)).isFlattened());
    // A clone compiles again at the next drawing.
    backdrop->cloneHorizontally();
    // New children make the compiled form out of date, so it must be gone before the next drawing,
    // or the clone would not show.
    EXPECT_FALSE(backdrop->bigStarsLayer()->isFlattened());
    frame.draw(*backdrop);
    EXPECT_TRUE(backdrop->bigStarsLayer()->isFlattened());
    EXPECT_LE(frame.renderer.draws().size(), 6u);

    std::vector<std::string> lines;
    // The trace sink is global and this one writes to a local vector, so the old sink is put back
    // right after dispose().
    auto old = runtime::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    backdrop->dispose();
    runtime::Trace::setSink(old);
    EXPECT_EQ(lines, (std::vector<std::string>{"ParallaxBackgroundDisplay: disposed"}));

    orvik::random::Random random(1);
    // An empty store is refused in the constructor. The size is kept small, as only the textures
    // matter here.
    EXPECT_ERROR(ParallaxBackgroundDisplay(10, 10, 10, 10, 10, 10, 10, 10,
                                           std::make_shared<engine::assets::AssetStore>(), random),
                 runtime::error::ArgumentError, "the parallax background needs four textures under background/stars/");
}

// A 2560 × 1440 sky from the test art: two galaxy tiles of 1280 by one, two
// nebula tiles of 1088 by one, all from the top left corner.
TEST(ParallaxBackgroundDisplay, TheTileLayersAreOneOpaquePassCutAlongBothGrids) {
    // A height of 1440 holds one row of tiles: 1440 / 1280 and 1440 / 1088 are both below 2. In
    // width, two nebula tiles reach 2176 and two galaxy tiles 2560.
    auto backdrop = sky(2560, 1440, 9);
    enginetest::RecordedFrame frame(1280, 720, 2560, 1440);
    frame.draw(*backdrop);
    const auto& draws = frame.renderer.draws();
    ASSERT_EQ(draws.size(), 3u);  // the tiles, then both star layers
    EXPECT_EQ(draws[0].program, ParallaxBackgroundDisplay::TILES_PROGRAM_NAME);
    EXPECT_EQ(draws[0].label, "parallax sky tiles");
    EXPECT_EQ(draws[0].blendMode, engine::render::BlendMode::None);
    EXPECT_NE(draws[1].program, ParallaxBackgroundDisplay::TILES_PROGRAM_NAME);
    // Cut at 1088, 1280 and 2176 across and 1088 down: eight rectangles that
    // cover the galaxy's box once, none across a galaxy tile's edge.
    EXPECT_EQ(draws[0].triangles, 16);
    ASSERT_EQ(draws[0].positions.size(), 32u);
    double area = 0;
    for (size_t q = 0; q < 8; ++q) {
        const auto& tl = draws[0].positions[4 * q];
        // Vertex 4q is the top left corner and 4q + 3 the bottom right one, which is enough for an
        // upright rectangle.
        const auto& br = draws[0].positions[4 * q + 3];
        area += (br.x - tl.x) * (br.y - tl.y);
        EXPECT_TRUE(br.x <= 1280 || tl.x >= 1280) << tl.x << ".." << br.x;
        EXPECT_TRUE(br.x <= 1088 || tl.x >= 1088) << tl.x << ".." << br.x;
        EXPECT_TRUE(br.y <= 1088 || tl.y >= 1088) << tl.y << ".." << br.y;
    }
    // The eight areas must add up to the galaxy's whole box; a piece left out or drawn twice would
    // change the sum.
    EXPECT_DOUBLE_EQ(area, 2560.0 * 1280);

    // Only the screen's part is drawn, wherever the sky has moved.
    backdrop->setX(-500);
    frame.draw(*backdrop);
    double left = 1e9, right = -1e9;
    for (const auto& p : frame.renderer.draws().at(0).positions) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 2060);

    // Nebulae beyond the galaxy's box come next, blended over what lies beneath.
    backdrop->setX(0);
    // The galaxy now starts at 300 while the nebulae still start at 0, so a strip 300 high has
    // nebulae but no galaxy beneath.
    backdrop->galaxyLayer()->setY(300);
    frame.draw(*backdrop);
    // The tiles in one pass, the nebulae beyond the galaxy, and the two star layers.
    ASSERT_EQ(frame.renderer.draws().size(), 4u);
    const auto& nebulae = frame.renderer.draws()[1];
    EXPECT_EQ(nebulae.program, ParallaxBackgroundDisplay::TILES_PROGRAM_NAME);
    EXPECT_EQ(nebulae.label, "parallax sky nebulae");
    EXPECT_EQ(nebulae.blendMode, engine::render::BlendMode::Normal);
    double top = 1e9, bottom = -1e9;
    for (const auto& p : nebulae.positions) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The second draw holds just the strip above the galaxy. Reaching below 300 would draw those
    // nebulae twice.
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 300);
}

TEST(ParallaxBackgroundDisplay, TheTileLayersAreDrawnInTurnWhereOnePassWouldNotLookTheSame) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas of the cases capture nothing.
        void (*change)(ParallaxBackgroundDisplay&);
        size_t draws;
    };
    // Drawn in turn, each visible layer costs one draw, so there are four, or three with the
    // nebulae hidden.
    const Case cases[] = {
        {"nebulae hidden", [](ParallaxBackgroundDisplay& b) { b.nebulaLayer()->setVisible(false); }, 3},
        {"nebulae added",
         [](ParallaxBackgroundDisplay& b) { b.nebulaLayer()->setBlendMode(engine::render::BlendMode::Add); }, 4},
        {"galaxy turned", [](ParallaxBackgroundDisplay& b) { b.galaxyLayer()->setRotation(0.1); }, 4},
        {"sky turned", [](ParallaxBackgroundDisplay& b) { b.setRotation(0.1); }, 4},
    };
    for (const Case& c : cases) {
        // A new sky for each case, so one change does not carry over into the next.
        auto backdrop = sky(2560, 1440, 9);
        c.change(*backdrop);
        enginetest::RecordedFrame frame(1280, 720, 2560, 1440);
        frame.draw(*backdrop);
        EXPECT_EQ(frame.renderer.draws().size(), c.draws) << c.what;
        for (const auto& d : frame.renderer.draws()) {
            EXPECT_NE(d.program, ParallaxBackgroundDisplay::TILES_PROGRAM_NAME) << c.what;
        }
    }
}

// The one pass against the layers drawn in turn (the nebula layer's own
// normal blend mode asks for that), over several turned and mirrored tiles
// of the game's art: the same within a rounding.
TEST(ParallaxBackgroundDisplay, OnePassLooksLikeTheLayersDrawnInTurn) {
    enginetest::PixelScene scene(960, 540, 0x000000);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    // The sizes give 4 x 3 tiles in both layers, for instance 5200 / 1280 = 4.06 and 4000 / 1280 =
    // 3.1 for the galaxy, so the cuts of both grids cross many times.
    orvik::random::Random random(5);
    auto backdrop = std::make_shared<ParallaxBackgroundDisplay>(3840, 2160, 3840, 2160, 4400, 3300, 5200, 4000,
                                                                displaytest::cardArtAssets(), random);
    backdrop->setHorizontalAlign(0.4);
    backdrop->setVerticalAlign(0.6);
    // A quarter of 3840 x 2160 is the scene's 960 x 540.
    backdrop->setScale(0.25);
    backdrop->setPosition(-30, -20);
    scene.root->addChild(backdrop);
    // Then with the galaxy moved down and right, so that nebulae show beyond it.
    for (double galaxyAt : {0.0, 600.0}) {
        // Replaces the position that the alignment gave the galaxy. At 600 sky units it moves 150
        // pixels on the screen, at a scale of 0.25.
        backdrop->galaxyLayer()->setPosition(galaxyAt, galaxyAt);
        // Has to be set in each round, because the round before left the layer at Normal, which
        // would rule out the single pass.
        backdrop->nebulaLayer()->setBlendMode(engine::render::BlendMode::Auto);
        const auto onePass = scene.capture();
        // Read before the next capture, since the engine reports only the calls of its last
        // drawing.
        const int32_t onePassCalls = scene.engine->lastDrawCalls();
        backdrop->nebulaLayer()->setBlendMode(engine::render::BlendMode::Normal);
        const auto inTurn = scene.capture();
        // Over the galaxy, the nebulae cost no draw of their own.
        if (galaxyAt == 0) {
            EXPECT_LT(onePassCalls, scene.engine->lastDrawCalls());
        }
        // Stops here if the sizes differ, as the loop reads both pictures with one index.
        ASSERT_EQ(onePass.rgba.size(), inTurn.rgba.size());
        int worst = 0;
        for (size_t i = 0; i < onePass.rgba.size(); ++i) {
            worst = std::max(worst, std::abs(int(onePass.rgba[i]) - int(inTurn.rgba[i])));
        }
        // A channel may differ by one step, which leaves room for blending in the shader being
        // rounded once and not twice.
        EXPECT_LE(worst, 1) << galaxyAt;
    }
}

// The game's sky: look at tests/tavimore/display/reference/parallax_sky.png.
TEST(ParallaxBackgroundDisplay, Screenshot) {
    enginetest::PixelScene scene(960, 540, 0x000000);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    // The seed is fixed so that the stars and tiles match the stored picture in each run.
    orvik::random::Random random(2026);
    // Layers sized for a 960 × 540 view scrolled by a fraction: x = -f × (D - V), as the screens scroll it.
    auto backdrop = std::make_shared<ParallaxBackgroundDisplay>(960, 540, 1100, 650, 1300, 1100, 1400, 1300,
                                                                displaytest::cardArtAssets(), random);
    const double f = 0.3, g = 0.2;
    backdrop->setHorizontalAlign(f);
    backdrop->setVerticalAlign(g);
    // The sky is 1100 wide, so x is -0.3 x (1100 - 960) = -42. Together with the alignment, a
    // layer of width L ends up at f x (960 - L) on the screen: the big stars stay at 0 while the
    // 1088 wide nebulae move to -38.4, which gives the parallax.
    backdrop->setPosition(-f * (backdrop->w() - 960), -g * (backdrop->h() - 540));
    scene.root->addChild(backdrop);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "parallax_sky", 8, 60, "tavimore/display/reference"));
}
