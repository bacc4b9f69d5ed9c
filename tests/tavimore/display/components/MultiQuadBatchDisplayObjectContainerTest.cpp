/*
 * Checks when a container that bakes its children into a MultiQuadBatch drops that batch and when
 * it fills it again. A change below a container invalidates it and the batched displays above it,
 * and empties the batch at once. The refill waits for the next frame on the stage, for the next
 * drawing or for a direct validateContents. Batched is the small subclass that does the baking
 * here, and its counter shows how often that happened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/support/TouchTestSupport.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/WormholeImage.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchDisplayObjectContainer;
using tavimore::display::components::MultiQuadBatchIndex;
using tavimore::display::components::WormholeImage;

namespace {

// Batches its quads (at any depth below plain sprites) and merges nested
// batched displays; counts its rebuilds.
class Batched : public MultiQuadBatchDisplayObjectContainer {
public:
    // The single render key is the one under which add() stores its quads. Quads stored under
    // another key would be kept but not drawn.
    Batched() : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Normal)}) {}
    int rebuilds = 0;

    // renderBatch also refills an invalid batch before drawing, which is how a display off the
    // stage gets its contents.
    void render(engine::render::RenderState& state, double parentAlpha) override { renderBatch(state, parentAlpha); }

protected:
    // Starting from the identity matrix and alpha 1 keeps this display's own position and alpha
    // out of the baked vertices. Its alpha appears in the draw call instead.
    void batchContents(MultiQuadBatch& batch) override {
        ++rebuilds;
        add(batch, *this, runtime::geom::Matrix(), 1);
    }

private:
    // Walks the children depth first and in order, so the quads enter the batch in that order too.
    // A child that is neither a Batched, a Quad nor a Sprite is left out.
    void add(MultiQuadBatch& batch, const engine::displaylist::DisplayObjectContainer& container,
             const runtime::geom::Matrix& matrix, double alpha) {
        for (const auto& child : container.children()) {
            // The child's own transformation applies first, then that of the levels above: a quad
            // at x 10 in a sprite at x 5 lands at 15.
            runtime::geom::Matrix m = child->transformationMatrix().then(matrix);
            if (auto* nested = dynamic_cast<Batched*>(child.get())) {
                batchChild(batch, *nested, alpha);
            } else if (auto* quad = dynamic_cast<Quad*>(child.get())) {
                // addQuad uses a given matrix in place of the quad's own, so `m` must already
                // contain the quad's position. The quad's alpha is not in `alpha`, because addQuad
                // multiplies it in itself.
                batch.addQuad(*quad, nullptr, alpha, TextureSmoothing::Bilinear, &m, BlendMode::Normal);
            } else if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
                // A sprite leaves no vertices of its own, so its alpha has to travel down as a
                // factor: 0.5 inside 0.5 gives 0.25.
                add(batch, *sprite, m, alpha * sprite->alpha());
            }
        }
    }
};

// Counts over all keys and their batches. The container must not be disposed yet, since batch() is
// null afterwards.
int32_t batchedQuads(const MultiQuadBatchDisplayObjectContainer& c) {
    int32_t n = 0;
    for (const auto& e : c.batch()->entries()) {
        for (const auto& b : e.batches) n += b->numQuads();
    }
    return n;
}

}  // namespace

TEST(MultiQuadBatchDisplayObjectContainer, SeveralInvalidationsInOneFrameRebuildOnce) {
    enginetest::TouchScene scene;
    auto batched = std::make_shared<Batched>();
    scene.root->addChild(batched);
    EXPECT_TRUE(batched->contentsValid());  // its own insertion does not invalidate it
    // Adding a child invalidates by itself, so with the explicit call that follows there are two
    // invalidations before the frame.
    batched->addChild(std::make_shared<Quad>(4, 4));
    batched->invalidateContents();
    EXPECT_FALSE(batched->contentsValid());
    EXPECT_TRUE(batched->batch()->isEmpty());  // emptied at once
    scene.frame();
    EXPECT_EQ(batched->rebuilds, 1);
    EXPECT_TRUE(batched->contentsValid());
    EXPECT_EQ(batchedQuads(*batched), 1);
    scene.frame();
    EXPECT_EQ(batched->rebuilds, 1);  // nothing changed: no rebuild
}

TEST(MultiQuadBatchDisplayObjectContainer, AChangeDeepBelowReachesEveryBatchedAncestor) {
    enginetest::TouchScene scene;
    auto outer = std::make_shared<Batched>();
    auto inner = std::make_shared<Batched>();
    auto group = std::make_shared<Sprite>();
    scene.root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(group);
    scene.frame();
    // The frame above has settled the insertions. From here the counters see only the changes made
    // to `group`.
    outer->rebuilds = inner->rebuilds = 0;

    auto quad = std::make_shared<Quad>(4, 4);
    quad->setX(10);
    group->addChild(quad);  // two levels below `inner`
    EXPECT_FALSE(inner->contentsValid());
    EXPECT_FALSE(outer->contentsValid());
    scene.frame();
    EXPECT_EQ(outer->rebuilds, 1);
    EXPECT_EQ(inner->rebuilds, 1);  // validated by its parent's batching, not again by its own frame
    EXPECT_EQ(batchedQuads(*outer), 1);
    // The sprite and both displays sit at 0, so the quad's x arrives unchanged in the outer batch.
    EXPECT_EQ((*outer->batch()->entries()[0].batches[0]).vertexPosition(0).x, 10);

    group->removeChild(quad);
    EXPECT_FALSE(outer->contentsValid());
    scene.frame();
    EXPECT_EQ(batchedQuads(*outer), 0);

    // Taking the inner display out invalidates the outer one, not the inner one.
    outer->removeChild(inner);
    EXPECT_FALSE(outer->contentsValid());
    // Nothing below the inner display changed, so its own batch still matches its children.
    EXPECT_TRUE(inner->contentsValid());
}

TEST(MultiQuadBatchDisplayObjectContainer, OffTheStageItRebuildsWhenDrawn) {
    enginetest::TouchScene scene;
    auto batched = std::make_shared<Batched>();
    batched->addChild(std::make_shared<Quad>(4, 4));
    scene.frame();
    EXPECT_EQ(batched->rebuilds, 0);  // "enterFrame" reaches only the stage
    enginetest::RecordedFrame frame;
    batched->setAlpha(0.5);
    frame.draw(*batched);
    EXPECT_EQ(batched->rebuilds, 1);
    EXPECT_EQ(frame.renderer.drawLog(), std::vector<std::string>{"draw engine.quad blend=normal triangles=2 alpha=0.5"});
    // Put on the stage afterwards, it has no stale frame listener left.
    scene.root->addChild(batched);
    scene.frame();
    EXPECT_EQ(batched->rebuilds, 1);
}

TEST(MultiQuadBatchDisplayObjectContainer, WithoutBatchContentsTheFirstValidationFails) {
    MultiQuadBatchDisplayObjectContainer plain;
    // This only marks the contents as invalid and does not throw. The error comes with the first
    // attempt to fill the batch.
    plain.addChild(std::make_shared<Quad>(4, 4));
    EXPECT_FALSE(plain.contentsValid());
    EXPECT_ERROR(plain.validateContents(), runtime::error::Error, "abstract method");
}

TEST(MultiQuadBatchDisplayObjectContainer, DisposingRemovesTheChildrenAndTheBatch) {
    auto batched = std::make_shared<Batched>();
    auto quad = std::make_shared<Quad>(4, 4);
    batched->addChild(quad);
    batched->validateContents();
    // The test holds `quad` as well, so it outlives its removal and its parent can still be asked
    // for.
    batched->dispose();
    EXPECT_EQ(batched->batch(), nullptr);
    EXPECT_EQ(batched->numChildren(), 0);
    EXPECT_EQ(quad->parent(), nullptr);
    batched->invalidateContents();  // nothing left to clear
    batched->validateContents();
    // A second dispose has to get by without a batch, like the two calls before it.
    batched->dispose();
}

TEST(MultiQuadBatchDisplayObjectContainer, WormholesInvalidateTheirBatchedDisplayOnlyWhenTheyChange) {
    auto batched = std::make_shared<Batched>();
    auto wormhole = std::make_shared<WormholeImage>(enginetest::page(8, 8, "game"));
    batched->addChild(wormhole);
    batched->validateContents();
    EXPECT_TRUE(wormhole->active());
    // The wormhole starts out active, so this sets the state it already has and must not cost a
    // rebuild.
    wormhole->setActive(true);
    EXPECT_TRUE(batched->contentsValid());
    wormhole->setActive(false);
    EXPECT_FALSE(wormhole->active());
    EXPECT_DOUBLE_EQ(wormhole->alpha(), 0.333);
    EXPECT_FALSE(batched->contentsValid());
    // The batch holds a copy of the alpha in its vertices. Without the invalidation the new value
    // would not reach the picture.
    batched->validateContents();
    EXPECT_NEAR((*batched->batch()->entries()[0].batches[0]).vertexAlpha(0), 0.333, 0.003);  // the dimming is baked
    wormhole->setActive(true);
    EXPECT_EQ(wormhole->alpha(), 1);
    EXPECT_FALSE(batched->contentsValid());
}
