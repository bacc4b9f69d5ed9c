/*
 * Draws small images through a recording renderer and checks the recorded vertices, colours and
 * draw log, then has a batchable fill append its mesh to arrays the caller holds. Two of the image
 * cases first move a shared tween and read the expected value back from that same instance, so
 * they hold whatever time an earlier test left on it. In both, the tween moves before the frame is
 * drawn, and scale or rotation is checked after the draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/components/BatchableFill.h"
#include "tavimore/display/components/ColonyShipImage.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PulseTween.h"

using engine::displaylist::Sprite;
using engine::render::BlendMode;
using tavimore::display::components::BatchableFill;
using tavimore::display::components::ColonyShipImage;
using tavimore::display::components::HighlightedImage;
using tavimore::display::components::PulseDotImage;
using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PulseTween;

TEST(SmallImages, APulseDotDrawsAtThisFramesPulse) {
    auto root = std::make_shared<Sprite>();
    auto dot = std::make_shared<PulseDotImage>(enginetest::page(8, 8, "ui"));
    dot->setPosition(20, 10);
    dot->setPivotX(4);
    dot->setPivotY(4);
    root->addChild(dot);
    enginetest::RecordedFrame frame;
    // These are steps, not times: the pulse is sampled at the starting time, then 0.7 and then 2.6
    // later. The zero step covers a frame in which the tween does not move.
    for (double step : {0.0, 0.7, 1.9}) {
        PulseTween::instance().advanceTime(step);
        const double pulse = PulseTween::instance().pulse();
        frame.draw(*root);
        // Asserted because the next line indexes the first draw. The count stays 1 in all three
        // rounds, so the recorder holds the last frame only.
        ASSERT_EQ(frame.renderer.draws().size(), 1u);
        const auto& p = frame.renderer.draws()[0].positions;
        // The pivot (4, 4) is the middle of the 8x8 page and sits at (20, 10). At a pulse of 0.5
        // the top left corner would land at (18, 8) and the right one at x 22.
        EXPECT_NEAR(p[0].x, 20 - 4 * pulse, 1e-4);  // around its centre
        EXPECT_NEAR(p[0].y, 10 - 4 * pulse, 1e-4);
        EXPECT_NEAR(p[1].x, 20 + 4 * pulse, 1e-4);
        EXPECT_EQ(dot->scaleX(), pulse);
    }
}

TEST(SmallImages, AColonyShipTurnsAroundItsBottomCentreToItsOffsetPlusTheSharedAngle) {
    auto root = std::make_shared<Sprite>();
    auto ship = std::make_shared<ColonyShipImage>(enginetest::page(10, 20, "game"), std::numbers::pi / 2);
    // Nothing here sets a pivot: the ship takes it from its 10x20 texture, half the width and the
    // full height.
    EXPECT_EQ(ship->pivotX(), 5);
    EXPECT_EQ(ship->pivotY(), 20);
    ship->setPosition(50, 50);
    root->addChild(ship);
    enginetest::RecordedFrame frame;
    ColonizationShipsTween::instance().advanceTime(1);
    // The second constructor argument is the ship's own offset; the tween's angle is added to it,
    // so ships with different offsets turn together.
    const double angle = std::numbers::pi / 2 + ColonizationShipsTween::instance().angle();
    frame.draw(*root);
    EXPECT_DOUBLE_EQ(ship->rotation(), angle);
    // Its top left corner (0, 0) lies at (-5, -20) from the pivot, turned by the angle.
    const auto& p = frame.renderer.draws()[0].positions;
    // A turn maps (x, y) to (x cos - y sin, x sin + y cos). With a shared angle of 0 the sum is a
    // quarter turn, and the corner (-5, -20) lands at (70, 45).
    EXPECT_NEAR(p[0].x, 50 + (-5 * std::cos(angle) + 20 * std::sin(angle)), 1e-4);
    EXPECT_NEAR(p[0].y, 50 + (-5 * std::sin(angle) - 20 * std::cos(angle)), 1e-4);
}

TEST(SmallImages, AHighlightedImageDrawsItsHighlightAddedInWhiteAndRestoresItself) {
    auto background = enginetest::page(8, 8, "background");
    auto highlight = enginetest::page(8, 8, "highlight");
    auto root = std::make_shared<Sprite>();
    auto image = std::make_shared<HighlightedImage>(background, highlight);
    // A tint other than white, so that a highlight drawn with the image's own colour would show in
    // the vertex colours below.
    image->setColor(0x336699);
    root->addChild(image);
    enginetest::RecordedFrame frame;
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawLog(),
              (std::vector<std::string>{"draw engine.image texture=background blend=normal triangles=2",
                                        "draw engine.image.untinted texture=highlight blend=add triangles=2"}));
    EXPECT_EQ(frame.renderer.draws()[1].colors[0], 0xFFFFFFFFu);
    // The highlight pass must leave no trace: colour and texture read as before, and the blend
    // mode is normal again for whatever is drawn next.
    EXPECT_EQ(image->color(), 0x336699u);
    EXPECT_EQ(image->texture(), background);
    EXPECT_EQ(frame.state.blendMode(), BlendMode::Normal);

    // Without a highlight texture the second pass is left out altogether, not drawn empty.
    image->setHighlightTexture(nullptr);
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawLog().size(), 1u);
}

TEST(BatchableFill, CopiesItsMeshBehindWhatTheArraysHold) {
    BatchableFill fill;
    fill.addVertex(0, 0, 0xFF0000, 0.5);
    fill.addVertex(10, 0);
    fill.addVertex(10, 10);
    fill.addVertex(0, 10);
    // A vertex takes 9 floats, so 90 floats stand for 10 vertices. The fillers -1 and 7 would
    // reveal a write before the given offsets.
    std::vector<float> vertices(90, -1);
    std::vector<uint16_t> indices(40, 7);
    // Maps x to 2x + 100 and y to y + 50, so (10, 0) becomes (120, 50).
    runtime::geom::Matrix m(2, 0, 0, 1, 100, 50);
    // Both offsets equal the current sizes, so the call has to grow the arrays, to 126 floats and
    // 46 indices.
    fill.copyBatched(90, vertices, 40, indices, &m);
    ASSERT_EQ(vertices.size(), 90u + 4 * 9);
    ASSERT_EQ(indices.size(), 40u + 6);
    EXPECT_EQ(vertices[89], -1);  // what was there stays
    EXPECT_EQ(indices[39], 7);
    // The second vertex (10, 0) through the matrix; colour and alpha as they are.
    EXPECT_EQ(vertices[90 + 9], 120);
    EXPECT_EQ(vertices[90 + 10], 50);
    EXPECT_EQ(vertices[90 + 3], 1);
    EXPECT_EQ(vertices[90 + 6], 0.5);
    const auto& own = fill.indexData();
    // Indices count vertices, not floats, and must be shifted by the vertices already there: an
    // own index of 3 becomes 13.
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(indices[40 + i], own[i] + 10);  // 90 floats: 10 vertices before
    }
    // Without a matrix the positions are copied as they are.
    std::vector<float> plain;
    // Empty arrays and zero offsets leave nothing to shift, so both copies must equal the fill's
    // own data.
    std::vector<uint16_t> plainIndices;
    fill.copyBatched(0, plain, 0, plainIndices);
    EXPECT_EQ(plain, fill.vertexData());
    EXPECT_EQ(plainIndices, fill.indexData());
}
