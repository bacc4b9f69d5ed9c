/*
 * Builds displays from the chain skeleton and checks what they draw, their bounds and how time
 * moves them. Tests of the setup pose read recorded vertices, whose expected numbers follow from
 * the root at (32, 32). Others count allocations over moving frames, check refusals, or compare
 * rendered pixels with a stored reference where headless GL is available. Time moves through
 * direct calls of advanceTime, as no engine runs here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/skeleton/SkeletonDisplay.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TestSkeletons.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/AllocationCounter.h"
#include "support/ExpectError.h"

using engine::skeleton::SkeletonDisplay;
using engine::skeleton::SkeletonJson;

namespace {

// The display gets its images through the atlas given here; data read without one draws nothing,
// as a later test shows.
std::shared_ptr<SkeletonDisplay> chainDisplay(const engine::texture::TextureAtlas& atlas) {
    return std::make_shared<SkeletonDisplay>(SkeletonJson::parse(enginetest::kChainSkeleton, "chain", 1, &atlas));
}

TEST(SkeletonDisplay, DrawsSlotsInOrderWithTheirBlendModesAndNoBoundingBox) {
    auto atlas = enginetest::chainAtlas();
    auto display = chainDisplay(*atlas);
    enginetest::RecordedFrame frame(64, 64);
    frame.draw(*display);
    // The mesh (each triangle a quad whose last corners coincide) and the arm
    // share a batch; the additive hand takes a second call.
    EXPECT_EQ(frame.renderer.drawLog(), (std::vector<std::string>{
                                            "draw engine.image texture=chain blend=normal triangles=6",
                                            "draw engine.image.untinted texture=chain blend=add triangles=2",
                                        }));
    const auto& draws = frame.renderer.draws();
    ASSERT_EQ(draws.size(), 2u);
    // The mesh: a 12 × 24 box left of the root at (32, 32), two triangles.
    ASSERT_EQ(draws[0].positions.size(), 12u);
    EXPECT_EQ(draws[0].positions[0].x, 20);
    EXPECT_EQ(draws[0].positions[0].y, 20);
    EXPECT_EQ(draws[0].positions[2].y, 44);
    EXPECT_EQ(draws[0].positions[3].y, 44);
    EXPECT_EQ(draws[0].colors[0], 0xFFFFFFFFu);
    // The arm's region, tinted by its slot colour: (36, 28) to (52, 36).
    EXPECT_EQ(draws[0].positions[8].x, 36);
    // Corners 0 to 7 belong to the mesh's two quads, so the arm starts at 8.
    EXPECT_EQ(draws[0].positions[8].y, 28);
    EXPECT_EQ(draws[0].positions[11].x, 52);
    EXPECT_EQ(draws[0].colors[8], 0xFF8080FFu);
    // The hand's 16 × 16 glow at half scale around (52, 32).
    EXPECT_EQ(draws[1].positions[0].x, 48);
    EXPECT_EQ(draws[1].positions[3].y, 36);

    // The union of the three parts: left edge 20 from the mesh, right edge 56 from the hand, so 36
    // wide; the height is the mesh's, 20 to 44.
    auto bounds = display->getBounds(display.get());
    EXPECT_EQ(bounds.x, 20);
    EXPECT_EQ(bounds.y, 20);
    EXPECT_EQ(bounds.width, 36);
    EXPECT_EQ(bounds.height, 24);
}

TEST(SkeletonDisplay, WithoutMeshesAndInvisibleSlotsDrawsLess) {
    auto atlas = enginetest::chainAtlas();
    auto display = chainDisplay(*atlas);
    // With the mesh off and the arm at alpha 0, the hand is left as the one part drawn.
    display->setMeshesEnabled(false);
    display->skeleton().findSlot("arm")->color.a = 0;
    display->skeleton().color = engine::skeleton::Rgba{1, 1, 1, 0.5};
    enginetest::RecordedFrame frame(64, 64);
    frame.draw(*display);
    EXPECT_EQ(frame.renderer.drawLog(),
              (std::vector<std::string>{"draw engine.image texture=chain blend=add triangles=2"}));
    // White at alpha 0.5, premultiplied: 127.5 rounds up to 0x80 in each channel.
    EXPECT_EQ(frame.renderer.draws()[0].colors[0], 0x80808080u);
    // The arm starts at 36 and the hand at 48, so an arm with alpha 0 still counts for the bounds,
    // while the switched-off mesh does not.
    EXPECT_EQ(display->getBounds(display.get()).x, 36);
}

TEST(SkeletonDisplay, AdvancingTimePosesTheSkeletonAndSteadyFramesAllocateNothing) {
    auto atlas = enginetest::chainAtlas();
    auto display = chainDisplay(*atlas);
    display->state().setAnimation(0, "spin", true);
    display->advanceTime(0.5);
    // The arm turned a quarter: the hand hangs below the arm's start.
    EXPECT_NEAR(display->skeleton().findBone("hand")->worldX(), 36, 1e-9);
    EXPECT_NEAR(display->skeleton().findBone("hand")->worldY(), 48, 1e-9);
    enginetest::RecordedFrame frame(64, 64);
    frame.renderer.setRecording(false);
    // One frame is drawn before counting, so that what is created on first use stays out of the
    // figure.
    frame.draw(*display);
    long before = tavimore::test::allocationCount();
    // 120 steps add 2 s to the 0.5 s already played, so the loop's wrap at 2 s falls inside the
    // counted part.
    for (int i = 0; i < 120; ++i) {
        display->advanceTime(1.0 / 60);
        frame.draw(*display);
    }
    EXPECT_EQ(tavimore::test::allocationCount(), before);
}

TEST(SkeletonDisplay, RefusesNullDataAndFlattening) {
    EXPECT_ERROR(SkeletonDisplay(nullptr), runtime::error::ArgumentError, "skeleton data must not be null");
    auto display = std::make_shared<SkeletonDisplay>(SkeletonJson::parse(enginetest::kChainSkeleton, "chain"));
    std::vector<std::shared_ptr<engine::displaylist::QuadBatch>> batches;
    EXPECT_ERROR(display->compileInto(batches, runtime::geom::Matrix(), 1, engine::render::BlendMode::Normal),
                 runtime::error::ArgumentError, "a skeleton display cannot be flattened");
    // Data read without an atlas draws nothing and has no extent.
    enginetest::RecordedFrame frame(64, 64);
    frame.draw(*display);
    EXPECT_TRUE(frame.renderer.drawLog().empty());
    EXPECT_EQ(display->getBounds(display.get()).width, 0);
}

TEST(SkeletonPixelTest, RegionsMeshesBlendModesAndAMirroredPose) {
    enginetest::PixelScene scene(128, 64, 0x101830);
    if (!scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << scene.why();
    }
    auto atlas = enginetest::chainAtlas();
    auto plain = chainDisplay(*atlas);
    scene.root->addChild(plain);
    // A second one mirrored and turned by its animation, half transparent.
    auto mirrored = chainDisplay(*atlas);
    // Mirroring around x = 128 puts a point x at 128 - x, so the root appears at 96 instead of 32,
    // beside the plain figure.
    mirrored->setPosition(128, 0);
    mirrored->setScaleX(-1);
    mirrored->setAlpha(0.75);
    mirrored->state().setAnimation(0, "spin", true);
    // 0.25 s at 180 degrees per second turns the arm by 45 degrees, before the mirroring.
    mirrored->advanceTime(0.25);
    scene.root->addChild(mirrored);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "skeleton_regions_meshes"));
}

}  // namespace
