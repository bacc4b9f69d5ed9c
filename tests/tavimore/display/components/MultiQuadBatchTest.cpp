/*
 * Sorts quads into lists of QuadBatches, one list for each key of blend mode, smoothing and tint,
 * and checks how they are split, merged and drawn. A quad joins the last batch under its key, or
 * starts another when that one is full or shows a different texture page. Drawing follows the
 * render keys given to the constructor, in their order, and what lies under other keys is merely
 * stored. The helpers fill batches with simple quads and run them through a recorded frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/texture/SubTexture.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/String.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchIndex.h"

using engine::displaylist::Image;
using engine::displaylist::Quad;
using engine::displaylist::QuadBatch;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using runtime::geom::Matrix;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

namespace {

// Both keys say tinted. Plain images and batches of plain quads are looked up under such keys as
// well, so the tint in the key does not mean that a colour was set.
const MultiQuadBatchIndex kAdd(BlendMode::Add, TextureSmoothing::Bilinear, true);
const MultiQuadBatchIndex kNormal(BlendMode::Normal, TextureSmoothing::Bilinear, true);

// Draws the multi-batch alone in a recorded frame and returns the draw lines.
std::vector<std::string> drawn(MultiQuadBatch& batch, enginetest::RecordedFrame& frame, double alpha = 1) {
    engine::render::PixelRect vp{0, 0, 100, 100};
    frame.renderer.beginFrame(100, 100, vp, 0);
    frame.state.nextFrame(100, 100, vp);
    // No draw expected in these tests uses Multiply, so a mode that render left behind would show
    // up in the check below.
    frame.state.setBlendMode(BlendMode::Multiply);
    batch.render(frame.state, alpha);
    EXPECT_EQ(frame.state.blendMode(), BlendMode::Multiply);  // restored
    // Closes the state's pending quad batch before the frame ends, so that what it gathered gets
    // into the log.
    frame.state.finishQuadBatch();
    frame.renderer.endFrame();
    return frame.renderer.drawLog();
}

// The quads are alike, lie at (0, 0) and have alpha 1. After a merge, vertex 0 therefore shows the
// matrix offset and the alpha factor directly.
void addQuads(MultiQuadBatch& batch, int32_t count, BlendMode mode = BlendMode::Add) {
    Quad quad(4, 4, 0xFF0000);
    for (int32_t i = 0; i < count; ++i) {
        batch.addQuad(quad, nullptr, 1, TextureSmoothing::Bilinear, nullptr, mode);
    }
}

// Makes a source for addQuadBatch. It sets no blend mode, since the caller names one when adding.
std::shared_ptr<QuadBatch> batchOf(int32_t quads) {
    auto b = std::make_shared<QuadBatch>();
    Quad quad(2, 2);
    for (int32_t i = 0; i < quads; ++i) b->addQuad(quad);
    return b;
}

// A key under which nothing is stored gives a null list, counted here as 0.
size_t batchCount(const MultiQuadBatch& batch, const MultiQuadBatchIndex& key) {
    auto* list = batch.batches(key);
    return list ? list->size() : 0;
}

}  // namespace

TEST(MultiQuadBatchIndex, HashesByTintAndNamesAndEqualsByAllThree) {
    auto expectedHash = [](bool tinted, const char* blend, const char* smoothing) {
        int32_t h = tinted ? 1 : 0;
        for (const char* text : {blend, smoothing}) {
            // Each name shifts the hash four bits up and mixes its top bits back in at the bottom.
            // A tinted key starts from 1, so the first round is 16 xor 0 xor the blend name's
            // hash. The left shift is unsigned so that overflowing bits simply drop out; the right
            // shift is signed, so a negative value brings in copies of its sign bit.
            h = static_cast<int32_t>((static_cast<uint32_t>(h) << 4) ^ static_cast<uint32_t>(h >> 28) ^
                                     static_cast<uint32_t>(runtime::String::hashCode(text)));
        }
        return static_cast<uint32_t>(h);
    };
    EXPECT_EQ(kAdd.hash(), expectedHash(true, "add", "bilinear"));
    // An untinted key starts from 0, which makes the first round just the hash of "multiply".
    EXPECT_EQ(MultiQuadBatchIndex(BlendMode::Multiply, TextureSmoothing::None, false).hash(),
              expectedHash(false, "multiply", "none"));

    // A separate object with the same three values has to count as the same key, because later
    // lookups use keys made on the spot.
    const MultiQuadBatchIndex fresh(BlendMode::Add, TextureSmoothing::Bilinear, true);
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(runtime::Value(std::make_shared<MultiQuadBatchIndex>(kAdd)),
                                                  runtime::Value(std::make_shared<MultiQuadBatchIndex>(fresh))));
    EXPECT_EQ(kAdd.hashCode(), fresh.hashCode());
    // The next three keys differ from kAdd in one field each: smoothing, tint, then blend mode.
    // The last value is a string, which compares as unequal instead of causing an error.
    EXPECT_FALSE(kAdd.equals(runtime::Value(std::make_shared<MultiQuadBatchIndex>(BlendMode::Add,
                                                                                  TextureSmoothing::None, true))));
    EXPECT_FALSE(kAdd.equals(runtime::Value(std::make_shared<MultiQuadBatchIndex>(BlendMode::Add,
                                                                                  TextureSmoothing::Bilinear, false))));
    EXPECT_FALSE(kAdd.equals(runtime::Value(std::make_shared<MultiQuadBatchIndex>(kNormal))));
    EXPECT_FALSE(kAdd.equals(runtime::Value("add")));

    MultiQuadBatchIndex changed(kAdd);
    changed.setTo(BlendMode::Normal, TextureSmoothing::Bilinear, true);
    // The hash is read only after this call, which has to bring it in line with the values just
    // set.
    changed.recalculateHash();
    EXPECT_EQ(changed.hash(), kNormal.hash());
}

TEST(MultiQuadBatch, ABatchHoldsAtMost16383QuadsAndTheNextOneStartsAnother) {
    MultiQuadBatch batch({kAdd});
    // Fills one batch to the brim: 16383 quads of two triangles make the 32766 in the log below.
    addQuads(batch, 16383);
    ASSERT_EQ(batchCount(batch, kAdd), 1u);
    enginetest::RecordedFrame frame;
    EXPECT_EQ(drawn(batch, frame).size(), 1u);

    addQuads(batch, 1);
    // The full batch stays as it is and the list grows by one, even though the first batch has
    // been drawn already.
    ASSERT_EQ(batchCount(batch, kAdd), 2u);
    EXPECT_EQ((*batch.batches(kAdd))[0]->numQuads(), 16383);
    EXPECT_EQ((*batch.batches(kAdd))[1]->numQuads(), 1);
    EXPECT_EQ(drawn(batch, frame), (std::vector<std::string>{"draw engine.quad blend=add triangles=32766",
                                                             "draw engine.quad blend=add triangles=2"}));
}

TEST(MultiQuadBatch, AddedBatchesStartANewBatchOnlyWhenTheyWouldNotFit) {
    struct Case {
        int32_t last, added;
        size_t batches;
    };
    // 10000 + 10000 = 20000 is over the limit of 16383, 6383 + 10000 = 16383 just fits, and 6384 +
    // 10000 = 16384 is one too many.
    for (const Case& c : {Case{10000, 10000, 2}, Case{6383, 10000, 1}, Case{6384, 10000, 2}}) {
        SCOPED_TRACE(c.last);
        MultiQuadBatch batch({kNormal});
        batch.addQuadBatch(*batchOf(c.last), 1, nullptr, BlendMode::Normal);
        batch.addQuadBatch(*batchOf(c.added), 1, nullptr, BlendMode::Normal);
        EXPECT_EQ(batchCount(batch, kNormal), c.batches);
    }
    // Whatever the source's smoothing, added batches go under "bilinear".
    MultiQuadBatch batch({kNormal});
    auto source = batchOf(3);
    batch.addQuadBatch(*source, 1, nullptr, BlendMode::Normal);
    EXPECT_EQ(batch.entries().size(), 1u);
    EXPECT_EQ(batch.entries()[0].key.smoothing(), TextureSmoothing::Bilinear);
}

TEST(MultiQuadBatch, InvisibleQuadsAndBatchesChangeNothing) {
    MultiQuadBatch batch({kAdd});
    Quad hidden(4, 4);
    hidden.setVisible(false);
    Quad transparent(4, 4);
    transparent.setAlpha(0);
    batch.addQuad(hidden, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Add);
    batch.addQuad(transparent, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Add);
    auto source = batchOf(5);
    // The five quads are visible themselves; the flag on their batch is enough to drop them all.
    source->setVisible(false);
    batch.addQuadBatch(*source, 1, nullptr, BlendMode::Add);
    // Hidden and fully transparent input is dropped when it is added, not only when the batch is
    // drawn.
    EXPECT_TRUE(batch.isEmpty());
}

TEST(MultiQuadBatch, RenderKeysDecideWhatIsDrawnAndInWhichOrder) {
    // Add is named first and so is drawn first, although the Normal quads go in before the Add
    // quads.
    MultiQuadBatch batch({kAdd, kNormal});
    addQuads(batch, 2, BlendMode::Normal);
    addQuads(batch, 3, BlendMode::Add);
    addQuads(batch, 4, BlendMode::Auto);  // no render key: kept, never drawn
    Quad quad(4, 4);
    // Smoothing is part of the key, so this quad gets an entry apart from the three Add quads
    // above. No render key matches it, and the Add line below stays at 3 × 2 = 6 triangles instead
    // of 8.
    batch.addQuad(quad, nullptr, 1, TextureSmoothing::None, nullptr, BlendMode::Add);
    // Normal, Add and Auto with Bilinear, and Add with None.
    EXPECT_EQ(batch.entries().size(), 4u);
    enginetest::RecordedFrame frame;
    EXPECT_EQ(drawn(batch, frame), (std::vector<std::string>{"draw engine.quad blend=add triangles=6",
                                                             "draw engine.quad blend=normal triangles=4"}));
    // The same key made afresh finds the same list.
    EXPECT_EQ(batchCount(batch, MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)), 1u);
    EXPECT_EQ(batchCount(batch, MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::None, true)), 1u);
    EXPECT_EQ((*batch.batches(MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::None, true)))[0]->numQuads(), 1);

    // Clearing drops the contents but keeps the render keys, so quads added later are drawn again.
    // Disposing drops the keys as well.
    batch.clear();
    EXPECT_TRUE(batch.isEmpty());
    EXPECT_TRUE(drawn(batch, frame).empty());
    addQuads(batch, 1);  // filled again after a clear
    EXPECT_EQ(drawn(batch, frame).size(), 1u);
    batch.dispose();
    batch.dispose();
    EXPECT_TRUE(batch.renderKeys().empty());
}

TEST(MultiQuadBatch, WithoutRenderKeysItOnlyGathers) {
    MultiQuadBatch collector;
    addQuads(collector, 3);
    enginetest::RecordedFrame frame;
    EXPECT_TRUE(drawn(collector, frame).empty());
    // The pointer is taken before the clear to see what becomes of the batch. A collector lets go
    // of its batches without emptying them, so a holder can go on reading.
    auto kept = (*collector.batches(kAdd))[0];
    collector.clear();
    EXPECT_TRUE(collector.isEmpty());
    EXPECT_EQ(kept->numQuads(), 3);  // not disposed: it was never drawn
}

TEST(MultiQuadBatch, QuadsKeepTheirAlphaTheirTransformationAndTheirPage) {
    MultiQuadBatch batch({kNormal});
    Quad quad(10, 10, 0xFFFFFF);
    quad.setAlpha(0.5);
    quad.setPosition(5, 0);
    // Without a matrix the quad's own x of 5 counts. The alphas multiply: 0.5 × 0.5 = 0.25.
    batch.addQuad(quad, nullptr, 0.5, TextureSmoothing::Bilinear, nullptr, BlendMode::Normal);
    Matrix shifted(1, 0, 0, 1, 0, 20);
    // A given matrix takes the place of the quad's own transformation, so x becomes 0 and not 5. A
    // caller who wants both must combine them beforehand.
    batch.addQuad(quad, nullptr, 1, TextureSmoothing::Bilinear, &shifted, BlendMode::Normal);
    const QuadBatch& b = *(*batch.batches(kNormal))[0];
    EXPECT_NEAR(b.vertexAlpha(0), 0.25, 0.003);
    EXPECT_EQ(b.vertexPosition(0).x, 5);
    // Each quad has four vertices, so vertex 4 is the first corner of the second quad.
    EXPECT_NEAR(b.vertexAlpha(4), 0.5, 0.003);
    EXPECT_EQ(b.vertexPosition(4).x, 0);
    EXPECT_EQ(b.vertexPosition(4).y, 20);
    EXPECT_TRUE(b.tinted());

    // A quad of another page than the last batch's starts a batch of its own.
    auto pageA = enginetest::page(8, 8, "a");
    auto pageB = enginetest::page(8, 8, "b");
    MultiQuadBatch images({kNormal});
    Image a(pageA), b2(pageB);
    // All three images share one key, but a batch draws from a single page: the two of page a go
    // together and the one of page b opens the next batch.
    images.addQuad(a, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Normal);
    images.addQuad(a, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Normal);
    images.addQuad(b2, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Normal);
    ASSERT_EQ(batchCount(images, kNormal), 2u);
    enginetest::RecordedFrame frame;
    EXPECT_EQ(drawn(images, frame), (std::vector<std::string>{"draw engine.image texture=a blend=normal triangles=4",
                                                              "draw engine.image texture=b blend=normal triangles=2"}));
}

TEST(MultiQuadBatch, MergingTakesEveryKeyWithTheMatrixAndTheAlpha) {
    // Having no render keys does not hinder merging, which copies what is stored and not what
    // would be drawn.
    MultiQuadBatch collector;
    addQuads(collector, 2, BlendMode::Add);
    addQuads(collector, 3, BlendMode::Normal);
    MultiQuadBatch target({kNormal, kAdd});
    // Leaves room for just one more Normal quad.
    addQuads(target, 16382, BlendMode::Normal);
    Matrix moved(1, 0, 0, 1, 30, 40);
    target.addMultiQuadBatch(collector, &moved, 0.5);
    EXPECT_EQ(batchCount(target, kAdd), 1u);
    ASSERT_EQ(batchCount(target, kNormal), 2u);  // 16382 + 3 would pass the limit
    // The three quads stay together: 16382 + 3 = 16385 is over the limit, so all of them move to a
    // new batch instead of one filling up the old.
    const QuadBatch& merged = *(*target.batches(kNormal))[1];
    EXPECT_EQ(merged.numQuads(), 3);
    EXPECT_EQ(merged.vertexPosition(0).x, 30);
    EXPECT_EQ(merged.vertexPosition(0).y, 40);
    EXPECT_NEAR(merged.vertexAlpha(0), 0.5, 0.003);
    // Keys that are not the target's render keys are merged too (and not drawn).
    MultiQuadBatch other;
    addQuads(other, 1, BlendMode::Multiply);
    target.addMultiQuadBatch(other);
    EXPECT_EQ(batchCount(target, MultiQuadBatchIndex(BlendMode::Multiply, TextureSmoothing::Bilinear, true)), 1u);
}
