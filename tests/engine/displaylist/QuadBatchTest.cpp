/*
 * Tests how quads gather in a batch, how batches merge or split, and how they reach the renderer.
 * Images cut from a texture page are copied into a batch with position, colour and alpha applied,
 * and the stored vertices are read back four to a quad. The same batches then appear as the result
 * of flattening a sprite, as children drawn among other images, and as a range drawn by hand.
 * Results at that end are read from a recording renderer, where one quad counts as two triangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/PolygonFill.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/texture/SubTexture.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "engine/support/RenderTestSupport.h"

using engine::displaylist::Image;
using engine::displaylist::Quad;
using engine::displaylist::QuadBatch;
using engine::displaylist::Sprite;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::texture::SubTexture;
using runtime::geom::Matrix;
using runtime::geom::Rectangle;

namespace {

std::shared_ptr<Image> imageOf(const engine::texture::TexturePtr& page, Rectangle region = Rectangle(0, 0, 8, 8)) {
    return std::make_shared<Image>(std::make_shared<SubTexture>(page, region));
}

}  // namespace

TEST(QuadBatch, QuadsAreStoredTransformedWithTheirAlphaInTheColours) {
    auto page = enginetest::page(32, 32, "ui");
    // The region decides the page coordinates checked below: its far corner lies at (8 + 8) / 32 =
    // 0.5 across and (16 + 8) / 32 = 0.75 down.
    auto image = imageOf(page, Rectangle(8, 16, 8, 8));
    image->setPosition(100, 50);
    image->setColor(0xFF8000);
    image->setVertexAlpha(3, 0.5);
    QuadBatch batch;
    EXPECT_EQ(batch.texture(), nullptr);
    // The alpha passed here multiplies each corner's own: corner 3 holds 0.5 and ends at 0.25,
    // while corner 0 holds 1 and ends at 0.5.
    batch.addQuad(*image, 0.5);
    EXPECT_EQ(batch.numQuads(), 1);
    EXPECT_EQ(batch.texture(), page.get());
    EXPECT_TRUE(batch.tinted());
    EXPECT_EQ(batch.vertexPosition(3).x, 108);
    EXPECT_EQ(batch.vertexPosition(3).y, 58);
    EXPECT_EQ(batch.vertexColor(0), 0xFF8000u);
    EXPECT_NEAR(batch.vertexAlpha(0), 0.5, 0.003);
    EXPECT_NEAR(batch.vertexAlpha(3), 0.25, 0.003);
    EXPECT_FLOAT_EQ(batch.vertexData()[3].u, 0.5f);
    EXPECT_FLOAT_EQ(batch.vertexData()[3].v, 0.75f);

    // With a matrix of the caller's, the quad's own transformation is not used.
    Matrix shift(1, 0, 0, 1, 0, 0);
    // The matrix is the identity, so the second quad lands at the origin although the image still
    // stands at (100, 50). Its corners follow the first quad's as vertices 4 to 7.
    batch.addQuad(*image, 1, nullptr, std::nullopt, &shift);
    EXPECT_EQ(batch.vertexPosition(4).x, 0);
    Rectangle bounds = batch.getBounds(&batch);
    // The bounds span both quads, from the second one's left edge at 0 to the first one's right
    // edge at 108.
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.width, 108);

    // A batch of its own quads, merged with alpha and a matrix.
    QuadBatch merged;
    Matrix twice(2, 0, 0, 2, 0, 0);
    // Matrix and alpha apply on top of what the batch already stores: corner 3 moves from 108 to
    // 216, and the first quad's alpha goes from 0.5 to 0.25. Colours are carried over as they are.
    merged.addQuadBatch(batch, 0.5, &twice);
    EXPECT_EQ(merged.numQuads(), 2);
    EXPECT_EQ(merged.vertexPosition(3).x, 216);
    EXPECT_NEAR(merged.vertexAlpha(0), 0.25, 0.005);
    EXPECT_EQ(merged.vertexColor(0), 0xFF8000u);

    EXPECT_ERROR(batch.addQuadBatch(batch), runtime::error::ArgumentError, "a quad batch cannot be added to itself");
    EXPECT_ERROR(batch.addQuad(*imageOf(enginetest::page(8, 8, "other"))), runtime::error::ArgumentError,
                 "a quad batch draws from one texture page");
    // A quad without a texture is refused as well, since the batch already draws from a page.
    EXPECT_ERROR(batch.addQuad(Quad(1, 1)), runtime::error::ArgumentError, "a quad batch draws from one texture page");
    // Two quads make vertices 0 to 7, so 8 is the first invalid index. This also shows that the
    // refused calls above left no quad behind.
    EXPECT_ERROR(batch.vertexPosition(8), runtime::error::RangeError, "invalid vertex index: 8");
}

TEST(QuadBatch, HoldsAtMost16383Quads) {
    Quad quad(1, 1);
    QuadBatch full;
    for (int i = 0; i < QuadBatch::kMaxQuads; ++i) {
        full.addQuad(quad);
    }
    // The state asked about is the one the quads were added with; the answer is true because there
    // is no room for another quad.
    EXPECT_TRUE(full.isStateChange(nullptr, TextureSmoothing::Bilinear, BlendMode::Auto));
    EXPECT_ERROR(full.addQuad(quad), runtime::error::RangeError, "a quad batch holds at most 16383 quads");

    // A list of batches starts a new one when the next quads do not fit.
    std::vector<std::shared_ptr<QuadBatch>> list;
    // 16384 quads of one state fill the first batch with 16383 and leave one for the second.
    for (int i = 0; i < QuadBatch::kMaxQuads + 1; ++i) {
        QuadBatch::appendQuad(list, quad, 1, nullptr, TextureSmoothing::Bilinear, Matrix(), BlendMode::Auto);
    }
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->numQuads(), 1);
    QuadBatch tenThousand;
    for (int i = 0; i < 10000; ++i) {
        tenThousand.addQuad(quad);
    }
    std::vector<std::shared_ptr<QuadBatch>> merged;
    QuadBatch::appendQuadBatch(merged, tenThousand, 1, Matrix(), BlendMode::Auto);
    // Two times 10000 is more than 16383, so the second append opens a new batch instead of
    // splitting the quads over both.
    QuadBatch::appendQuadBatch(merged, tenThousand, 1, Matrix(), BlendMode::Auto);
    EXPECT_EQ(merged.size(), 2u);
    QuadBatch rest;
    // These 6383 quads bring the last batch to 10000 + 6383 = 16383, which still fits: the limit
    // itself is allowed.
    for (int i = 0; i < QuadBatch::kMaxQuads - 10000; ++i) {
        rest.addQuad(quad);
    }
    QuadBatch::appendQuadBatch(merged, rest, 1, Matrix(), BlendMode::Auto);
    EXPECT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[1]->numQuads(), QuadBatch::kMaxQuads);
}

TEST(QuadBatch, StateChanges) {
    auto page = enginetest::page(16, 16, "ui");
    auto image = imageOf(page);
    QuadBatch batch;
    EXPECT_FALSE(batch.isStateChange(nullptr, TextureSmoothing::None, BlendMode::Add));  // empty: takes any state
    // The first quad sets the state of the empty batch. No smoothing is given, and the cases below
    // rely on it being Bilinear.
    batch.addQuad(*image, 1, nullptr, std::nullopt, nullptr, BlendMode::Add);
    EXPECT_EQ(batch.blendMode(), BlendMode::Add);
    // Another region of the same page: textures are compared by page, so this one can join the
    // batch.
    auto sameTexture = imageOf(page, Rectangle(8, 8, 8, 8));
    auto otherPage = enginetest::page(4, 4, "x");
    struct Case {
        const engine::texture::Texture* texture;
        TextureSmoothing smoothing;
        BlendMode mode;
        bool change;
    };
    // The first two rows name the same page, once through a region and once directly. Each later
    // row differs from the batch in a single property, so each property is shown to force a change
    // by itself.
    const Case cases[] = {
        {sameTexture->texture().get(), TextureSmoothing::Bilinear, BlendMode::Add, false},
        {page.get(), TextureSmoothing::Bilinear, BlendMode::Add, false},
        {sameTexture->texture().get(), TextureSmoothing::None, BlendMode::Add, true},
        {sameTexture->texture().get(), TextureSmoothing::Bilinear, BlendMode::Normal, true},
        {nullptr, TextureSmoothing::Bilinear, BlendMode::Add, true},
        {otherPage.get(), TextureSmoothing::Bilinear, BlendMode::Add, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batch.isStateChange(c.texture, c.smoothing, c.mode), c.change);
    }
    // Tinting never needs another batch: the batch becomes tinted.
    EXPECT_FALSE(batch.tinted());
    sameTexture->setColor(0x00FF00);
    batch.addQuad(*sameTexture, 1, nullptr, std::nullopt, nullptr, BlendMode::Add);
    EXPECT_TRUE(batch.tinted());
    // Invisible quads are passed over.
    sameTexture->setVisible(false);
    batch.addQuad(*sameTexture);
    EXPECT_EQ(batch.numQuads(), 2);
    // Emptying the batch also clears the tint that the green quad brought in, so the next quads
    // start from an untinted batch.
    batch.reset();
    EXPECT_EQ(batch.numQuads(), 0);
    EXPECT_FALSE(batch.tinted());
}

TEST(QuadBatch, FlattenedContainersDrawTheirStaticBatches) {
    auto page = enginetest::page(32, 32, "ui");
    auto root = std::make_shared<Sprite>();
    auto frameLayer = std::make_shared<Sprite>();
    frameLayer->setPosition(10, 10);
    root->addChild(frameLayer);
    std::vector<std::shared_ptr<Image>> edges;
    for (int i = 0; i < 4; ++i) {
        auto edge = imageOf(page);
        edge->setPosition(i * 10, 0);
        // The first three edges share a blend mode and the last differs, which splits the
        // flattened result into batches of three quads and one.
        edge->setBlendMode(i == 3 ? BlendMode::Normal : BlendMode::Add);
        frameLayer->addChild(edge);
        edges.push_back(edge);
    }
    // A hidden child must not add a quad; it would otherwise show up in the quad or batch counts.
    auto hidden = imageOf(page);
    hidden->setVisible(false);
    frameLayer->addChild(hidden);
    frameLayer->setAlpha(0.5);
    frameLayer->flatten();
    ASSERT_EQ(frameLayer->flattenedBatches().size(), 2u);
    EXPECT_EQ(frameLayer->flattenedBatches()[0]->numQuads(), 3);
    EXPECT_EQ(frameLayer->flattenedBatches()[0]->blendMode(), BlendMode::Add);

    enginetest::RecordedFrame frame;
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawLog(), (std::vector<std::string>{
                                            "draw engine.image.untinted texture=ui blend=add triangles=6 alpha=0.5",
                                            "draw engine.image.untinted texture=ui blend=normal triangles=2 alpha=0.5",
                                        }));
    // The static vertices include the layer's position: 10 for the layer plus 30 for the fourth
    // edge.
    EXPECT_EQ(frame.renderer.draws()[1].positions[0].x, 40);

    // Changes of the children show only after the next flatten.
    edges[3]->setX(100);
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.draws()[1].positions[0].x, 40);
    frameLayer->flatten();
    frame.draw(*root);
    // Flattening again picks up the move: 10 + 100 = 110.
    EXPECT_EQ(frame.renderer.draws()[1].positions[0].x, 110);
    frameLayer->unflatten();
    frame.draw(*root);
    // Drawn as ordinary children, the edges still need two calls, because the blend mode changes
    // once between them.
    EXPECT_EQ(frame.renderer.drawLog().size(), 2u);
    EXPECT_FALSE(frameLayer->isFlattened());

    // What quads cannot hold cannot be flattened.
    frameLayer->addChild(std::make_shared<engine::displaylist::PolygonFill>());
    EXPECT_ERROR(frameLayer->flatten(), runtime::error::ArgumentError, "a polygon fill cannot be flattened");
    // A flatten that throws leaves the container unflattened.
    EXPECT_FALSE(frameLayer->isFlattened());
}

TEST(QuadBatch, ABatchableBatchJoinsTheQueueAnotherDrawsAlone) {
    auto page = enginetest::page(32, 32, "ui");
    auto text = std::make_shared<QuadBatch>();
    for (int i = 0; i < 5; ++i) {
        auto glyph = imageOf(page);
        glyph->setX(i * 8);
        text->addQuad(*glyph);
    }
    text->setPosition(0, 20);
    auto root = std::make_shared<Sprite>();
    root->addChild(imageOf(page));
    root->addChild(text);
    root->addChild(imageOf(page));
    enginetest::RecordedFrame frame;
    frame.draw(*root);
    // The text draws by itself, which also parts the images before and after it, hence three
    // calls.
    EXPECT_EQ(frame.renderer.drawLog().size(), 3u);
    text->setBatchable(true);
    frame.draw(*root);
    // One image, five glyphs and one image make 7 quads, so 14 triangles in a single call.
    EXPECT_EQ(frame.renderer.drawLog(),
              std::vector<std::string>{"draw engine.image.untinted texture=ui blend=normal triangles=14"});
    // Position 4 is the first corner of the second quad, the first glyph. Its y of 20 shows that
    // the batch's own position is applied when its quads join the queue.
    EXPECT_EQ(frame.renderer.draws()[0].positions[4].y, 20);
}

// A part of a batch draws in a call of its own from its first quad, the
// count cut at the batch's end; a part outside the batch draws nothing.
TEST(QuadBatch, APartOfTheBatchDrawsAloneFromItsFirstQuad) {
    auto page = enginetest::page(32, 32, "ui");
    QuadBatch batch;
    for (int i = 0; i < 5; ++i) {
        auto quad = imageOf(page);
        quad->setX(i * 8);
        batch.addQuad(*quad);
    }
    engine::render::RecordingRenderer renderer;
    engine::render::RenderState state(renderer);
    renderer.beginFrame(64, 64, {0, 0, 64, 64}, 0);
    state.nextFrame(64, 64, {0, 0, 64, 64});
    // The blend mode is set on the state because renderQuads takes none; every recorded draw is
    // expected to carry it.
    state.setBlendMode(BlendMode::Add);
    struct Case {
        int32_t first;
        int32_t count;
        int32_t triangles;
        double x;
    };
    // Quads stand 8 apart, so x names the first one drawn. Starting at 3 with a count of 10 leaves
    // quads 3 and 4: 4 triangles from x = 24. Starting at 5 is already past the last quad, and a
    // count of 0 is empty, so neither draws.
    for (const Case& c : {Case{1, 3, 6, 8}, Case{3, 10, 4, 24}, Case{0, 5, 10, 0}, Case{5, 1, 0, 0},
                          Case{2, 0, 0, 0}}) {
        SCOPED_TRACE(c.first);
        // Draws pile up in the renderer over the cases, so each case compares with the count
        // before its own call.
        const size_t before = renderer.draws().size();
        batch.renderQuads(state, 0.5, c.first, c.count);
        if (c.triangles == 0) {
            EXPECT_EQ(renderer.draws().size(), before);
            continue;
        }
        ASSERT_EQ(renderer.draws().size(), before + 1);
        const auto& draw = renderer.draws().back();
        EXPECT_EQ(draw.triangles, c.triangles);
        EXPECT_EQ(draw.positions.front().x, c.x);
        EXPECT_EQ(draw.blendMode, BlendMode::Add);
        EXPECT_FLOAT_EQ(draw.alpha, 0.5f);
    }
}
