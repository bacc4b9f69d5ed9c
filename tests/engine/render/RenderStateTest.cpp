/*
 * Draws display trees, hand-queued quads and one custom draw call through a RenderState and checks
 * what the recording renderer received. The state queues quads and passes them on as one draw
 * until the texture, blend mode, clip or stencil changes or the queue is full. Several checks
 * compare the renderer's log as text, so the order of state changes and draws counts as much as
 * their content. The last tests replace or take away the graphics context, after which older
 * handles and programs no longer count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/render/MissingContextError.h"
#include "engine/texture/SubTexture.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "engine/support/RenderTestSupport.h"

using engine::displaylist::Image;
using engine::displaylist::Quad;
using engine::displaylist::QuadBatch;
using engine::displaylist::Sprite;
using engine::render::BlendMode;
using engine::render::PixelRect;
using engine::render::StencilAction;
using engine::render::StencilFunction;
using engine::render::StencilState;
using engine::texture::SubTexture;
using enginetest::RecordedFrame;
using runtime::geom::Rectangle;

namespace {

// Cuts an 8 × 8 region from the page's top left corner. Images made from one page share its
// texture, which lets them join one draw call.
std::shared_ptr<Image> imageOf(const engine::texture::TexturePtr& page, double x, double y) {
    auto image = std::make_shared<Image>(std::make_shared<SubTexture>(page, Rectangle(0, 0, 8, 8)));
    image->setPosition(x, y);
    return image;
}

// Draws a sprite inside the render state's clip, as a clipping widget does.
class ClipSprite : public Sprite {
public:
    explicit ClipSprite(Rectangle clip) : _clip(clip) {}
    void render(engine::render::RenderState& state, double parentAlpha) override {
        // The clip must be on the stack before the children draw and come off after them, or it
        // would miss them or also cut later siblings.
        state.pushClipRect(_clip);
        Sprite::render(state, parentAlpha);
        state.popClipRect();
    }

private:
    Rectangle _clip;
};

}  // namespace

TEST(RenderState, ConsecutiveQuadsOfOneStateShareADrawCall) {
    auto ui = enginetest::page(64, 64, "ui");
    auto other = enginetest::page(64, 64, "other");
    auto root = std::make_shared<Sprite>();
    auto panel = std::make_shared<Sprite>();
    root->addChild(imageOf(ui, 0, 0));
    root->addChild(panel);
    panel->addChild(imageOf(ui, 10, 0));
    panel->addChild(imageOf(ui, 20, 0));
    // The tree is walked depth first, so the three normal ui images before this one run together
    // across the panel's border: 3 quads, 6 triangles. The different blend mode ends that draw.
    auto glow = imageOf(ui, 30, 0);
    glow->setBlendMode(BlendMode::Add);
    panel->addChild(glow);
    panel->addChild(imageOf(ui, 40, 0));  // back to the container's mode
    root->addChild(imageOf(other, 50, 0));
    root->addChild(std::make_shared<Quad>(5, 5, 0xFF0000));
    auto nearest = imageOf(other, 60, 0);
    // The log has no word for smoothing, so this draw reads just like the fourth one; the value is
    // checked on draws()[5] instead.
    nearest->setSmoothing(engine::render::TextureSmoothing::None);
    root->addChild(nearest);

    RecordedFrame frame;
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawLog(), (std::vector<std::string>{
                                            "draw engine.image.untinted texture=ui blend=normal triangles=6",
                                            "draw engine.image.untinted texture=ui blend=add triangles=2",
                                            "draw engine.image.untinted texture=ui blend=normal triangles=2",
                                            "draw engine.image.untinted texture=other blend=normal triangles=2",
                                            "draw engine.quad blend=normal triangles=2",
                                            "draw engine.image.untinted texture=other blend=normal triangles=2",
                                        }));
    EXPECT_EQ(frame.state.drawCount(), 6);
    EXPECT_EQ(frame.renderer.draws()[5].smoothing, engine::render::TextureSmoothing::None);
}

TEST(RenderState, AFullQueueStartsAnotherDraw) {
    auto root = std::make_shared<Sprite>();
    // One quad more than the queue holds: the first draw carries kMaxQuads quads and the second
    // the one left over.
    for (int i = 0; i < QuadBatch::kMaxQuads + 1; ++i) {
        root->addChild(std::make_shared<Quad>(1, 1));
    }
    RecordedFrame frame;
    frame.renderer.setRecording(false);
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawCalls(), 2);
}

TEST(RenderState, QuadsAreDrawnWhereTheirTransformationsPutThem) {
    auto root = std::make_shared<Sprite>();
    auto mirrored = std::make_shared<Quad>(10, 20, 0x336699);
    mirrored->setX(50);
    mirrored->setScaleX(-1);
    auto turned = std::make_shared<Quad>(10, 20);
    turned->setPivotX(5);
    turned->setPivotY(10);
    turned->setPosition(30, 30);
    // With the pivot at (5, 10) the top left corner is (-5, -10) from the centre. The quarter turn
    // maps (x, y) to (-y, x), giving (10, -5), so the corner lands on (40, 25). The bottom right
    // corner goes from (5, 10) to (-10, 5) and lands on (20, 35).
    turned->setRotation(std::numbers::pi / 2);
    turned->setAlpha(0.5);
    auto group = std::make_shared<Sprite>();
    // The group's alpha multiplies the quad's: 0.5 * 0.5 = 0.25, and 0.25 of 255 rounds to 64, the
    // 0x40 expected below.
    group->setAlpha(0.5);
    group->addChild(turned);
    root->addChild(mirrored);
    root->addChild(group);

    RecordedFrame frame;
    frame.draw(*root);
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    const auto& d = frame.renderer.draws()[0];
    // Two quads of four corners in one draw, the second starting at index 4. Within a quad, 0 is
    // top left, 1 top right and 3 bottom right before the transformation.
    ASSERT_EQ(d.positions.size(), 8u);
    auto at = [&](size_t i) { return std::to_string(int(std::lround(d.positions[i].x))) + "," +
                                     std::to_string(int(std::lround(d.positions[i].y))); };
    EXPECT_EQ(at(0), "50,0");
    EXPECT_EQ(at(1), "40,0");  // mirrored: the right edge lies left
    EXPECT_EQ(at(3), "40,20");
    EXPECT_EQ(at(4), "40,25");  // a quarter turn around the centre (30, 30)
    EXPECT_EQ(at(7), "20,35");
    EXPECT_EQ(d.colors[0], 0x336699FFu);
    EXPECT_EQ(d.colors[4], 0x40404040u);  // white at 0.25, premultiplied
    EXPECT_EQ(frame.renderer.drawLog()[0], "draw engine.quad blend=normal triangles=4");
}

TEST(RenderState, ClipRectanglesIntersectBecomeScissorPixelsAndFlushTheQueue) {
    auto root = std::make_shared<Sprite>();
    auto outer = std::make_shared<ClipSprite>(Rectangle(10, 10, 50, 50));
    // Cut against the outer clip (10 to 60 both ways) this leaves x 40 to 60 and y 10 to 30. At
    // two pixels per point that is the scissor 80,20,40,40.
    auto inner = std::make_shared<ClipSprite>(Rectangle(40, 0, 100, 30));
    auto apart = std::make_shared<ClipSprite>(Rectangle(80, 80, 10, 10));
    root->addChild(std::make_shared<Quad>(1, 1));
    root->addChild(outer);
    outer->addChild(std::make_shared<Quad>(1, 1));
    outer->addChild(inner);
    inner->addChild(std::make_shared<Quad>(1, 1));
    inner->addChild(apart);
    // The clip around this quad is empty, yet the quad still goes to the renderer; the zero-sized
    // scissor is what keeps it off the screen.
    apart->addChild(std::make_shared<Quad>(1, 1));
    root->addChild(std::make_shared<Quad>(1, 1));

    // A stage of 100 × 100 points drawn into 200 × 200 pixels.
    RecordedFrame frame(200, 200, 100, 100);
    frame.draw(*root);
    // A clip change first draws what is queued under the old clip. On the way out only the
    // innermost pop has a quad to draw, so three scissor lines follow each other.
    EXPECT_EQ(frame.renderer.log(), (std::vector<std::string>{
                                        "frame 200x200 viewport=0,0,200,200 clear=0x000000",
                                        "draw engine.quad blend=normal triangles=2",
                                        "scissor 20,20,100,100",
                                        "draw engine.quad blend=normal triangles=2",
                                        "scissor 80,20,40,40",
                                        "draw engine.quad blend=normal triangles=2",
                                        "scissor 160,160,0,0",  // no overlap: nothing is drawn
                                        "draw engine.quad blend=normal triangles=2",
                                        "scissor 80,20,40,40",
                                        "scissor 20,20,100,100",
                                        "scissor off",
                                        "draw engine.quad blend=normal triangles=2",
                                    }));
    EXPECT_EQ(frame.renderer.draws()[2].scissor, (PixelRect{80, 20, 40, 40}));
    EXPECT_ERROR(frame.state.popClipRect(), runtime::error::IllegalOperationError, "popClipRect without pushClipRect");
    EXPECT_ERROR(frame.state.popMatrix(), runtime::error::IllegalOperationError, "popMatrix without pushMatrix");
    Rectangle r = frame.state.pushClipRect(Rectangle(5, 5, 10, 10));
    EXPECT_EQ(r.width, 10);
    EXPECT_TRUE(frame.state.hasClipRect());
    // With false the new rectangle replaces the current clip instead of being cut by it: the width
    // is 100, not 10.
    EXPECT_EQ(frame.state.pushClipRect(Rectangle(0, 0, 100, 100), false).width, 100);
}

TEST(RenderState, StencilChangesFlushAndAreRecordedWithTheDraws) {
    // The overlay with cut-outs: mark the cut-outs, draw the overlay where
    // they are not, then take the marks away again.
    auto cutouts = std::make_shared<Quad>(10, 10);
    auto overlay = std::make_shared<Quad>(100, 100, 0x000000);
    RecordedFrame frame;
    engine::render::PixelRect vp{0, 0, 100, 100};
    auto& state = frame.state;
    frame.renderer.beginFrame(100, 100, vp, 0);
    state.nextFrame(100, 100, vp);
    // Passes where the stencil is 0 and raises it to 1. A pixel already marked no longer passes,
    // so overlapping cut-outs would still leave 1.
    StencilState mark{true, StencilFunction::Equal, 0, 0xFF, 0xFF, StencilAction::Keep, StencilAction::IncrementSaturate};
    state.setStencil(mark);
    state.batchQuad(*cutouts, 0, nullptr, engine::render::TextureSmoothing::Bilinear);
    StencilState outside{true, StencilFunction::NotEqual, 1, 0xFF, 0xFF, StencilAction::Keep, StencilAction::Keep};
    state.setStencil(outside);
    state.batchQuad(*overlay, 0.7, nullptr, engine::render::TextureSmoothing::Bilinear);
    // Passes only on marked pixels and lowers them from 1 to 0, so the stencil ends as it began.
    StencilState unmark{true, StencilFunction::Equal, 1, 0xFF, 0xFF, StencilAction::Keep, StencilAction::DecrementSaturate};
    state.setStencil(unmark);
    state.batchQuad(*cutouts, 0, nullptr, engine::render::TextureSmoothing::Bilinear);
    state.setStencil(StencilState{true, StencilFunction::Equal, 0});
    state.setStencil(StencilState());
    EXPECT_EQ(frame.renderer.log(), (std::vector<std::string>{
                                        "frame 100x100 viewport=0,0,100,100 clear=0x000000",
                                        "stencil equal ref=0 pass=incrementSaturate fail=keep",
                                        "draw engine.quad blend=normal triangles=2",
                                        "stencil notEqual ref=1 pass=keep fail=keep",
                                        "draw engine.quad blend=normal triangles=2",
                                        "stencil equal ref=1 pass=decrementSaturate fail=keep",
                                        "draw engine.quad blend=normal triangles=2",
                                        "stencil equal ref=0 pass=keep fail=keep",
                                        "stencil off",
                                    }));
    EXPECT_EQ(frame.renderer.draws()[1].stencil, outside);
    EXPECT_EQ(frame.renderer.draws()[0].colors[0], 0x00000000u);  // alpha 0 marks without colour
}

TEST(RenderState, CustomProgramsAreRegisteredOncePerContext) {
    engine::render::ProgramSource source;
    source.vertexShader = "v";
    source.fragmentShader = "f";
    RecordedFrame frame;
    auto& renderer = frame.renderer;
    engine::render::ProgramId id = frame.state.program("GLOW_PANEL_BG", source);
    // The state returns the id it already has for this name, whereas the renderer's own
    // registerProgram below refuses a name that is taken.
    EXPECT_EQ(frame.state.program("GLOW_PANEL_BG", source), id);
    EXPECT_ERROR(renderer.registerProgram("GLOW_PANEL_BG", source), runtime::error::ArgumentError,
                 "a program is registered under this name already: GLOW_PANEL_BG");

    // Nine floats per vertex in buffers of the drawing's own.
    engine::render::GpuHandle vb, ib;
    renderer.createBuffer(vb, engine::render::GpuHandle::Kind::VertexBuffer);
    renderer.createBuffer(ib, engine::render::GpuHandle::Kind::IndexBuffer);
    const float vertices[27] = {0, 0, 0, 1, 1, 1, 1, 0, 0, 10, 0, 0, 1, 1, 1, 1, 1, 0, 0, 10, 0, 1, 1, 1, 1, 0, 1};
    const uint16_t indices[3] = {0, 1, 2};
    renderer.uploadBuffer(vb, vertices, sizeof vertices);
    renderer.uploadBuffer(ib, indices, sizeof indices);
    engine::render::DrawCall call;
    call.program = id;
    // The call keeps the address of the handle, not a copy, so vb and ib must live as long as the
    // call is drawn.
    call.vertexBuffer = &vb;
    call.layout = &engine::render::VertexLayout::mesh();
    call.indexBuffer = &ib;
    call.indexCount = 3;
    call.blend = engine::render::blendFactors(BlendMode::Normal, false);
    // The blending comes as explicit factors, for colours that are not premultiplied. With Auto as
    // the mode the log prints the factors instead of a mode name.
    call.blendMode = BlendMode::Auto;
    frame.state.setModelviewMatrix(runtime::geom::Matrix(1, 0, 0, 1, 5, 5));
    call.modelview = frame.state.modelviewMatrix();
    call.mvp = frame.state.mvpMatrix();
    frame.state.draw(call);
    EXPECT_EQ(renderer.drawLog(),
              std::vector<std::string>{"draw GLOW_PANEL_BG blend=sourceAlpha,oneMinusSourceAlpha triangles=1"});
    // The recorded position has the modelview applied: the second vertex's x of 10 moves by 5 to
    // 15.
    EXPECT_EQ(renderer.draws()[0].positions[1].x, 15);

    // A new context: every handle and program of the old one is gone.
    int notices = 0;
    renderer.addNoticeListener(engine::notice::Notice::CONTEXT_CREATED, [&](engine::notice::Notice&) { ++notices; });
    renderer.contextRecreated();
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(vb.isValidIn(renderer));
    EXPECT_EQ(renderer.program("GLOW_PANEL_BG"), 0u);
    EXPECT_ERROR(frame.state.draw(call), runtime::error::ArgumentError,
                 "the draw names no program of the current graphics context");
    // Registering again works because the new context has no such program. The call now gets past
    // the program check and fails on the vertex buffer, which still belongs to the old context.
    call.program = frame.state.program("GLOW_PANEL_BG", source);
    EXPECT_ERROR(frame.state.draw(call), runtime::error::ArgumentError,
                 "the vertex buffer is not a resource of the current graphics context");

    // The call's buffers are still stale here, so the missing context is noticed before the
    // resources are looked at.
    renderer.setHasContext(false);
    EXPECT_ERROR(frame.state.draw(call), engine::render::MissingContextError, "the graphics context is not available");
}

TEST(RenderState, ANewContextRebuildsBuffersAndTexturesAtTheNextDrawing) {
    auto ui = enginetest::page(16, 16, "ui");
    auto batch = std::make_shared<QuadBatch>();
    batch->addQuad(*imageOf(ui, 0, 0));
    auto root = std::make_shared<Sprite>();
    root->addChild(batch);
    root->addChild(imageOf(ui, 10, 10));
    RecordedFrame frame;
    frame.draw(*root);
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.texturesCreated(), 1u);
    uint64_t buffers = frame.renderer.buffersCreated();
    // The page has to be uploaded again, so the count of created textures goes from 1 to 2.
    // Nothing in the tree is touched by hand; the next drawing does the rebuilding.
    frame.renderer.contextRecreated();
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.texturesCreated(), 2u);
    // The batch's buffer, the queue's buffer and the quad indices.
    EXPECT_EQ(frame.renderer.buffersCreated(), buffers + 3);
    // Three frames so far but two lines, one for the batch and one for the image: the log starts
    // over with each frame.
    EXPECT_EQ(frame.renderer.drawLog().size(), 2u);

    // Without a context nothing is drawn and nothing fails.
    frame.renderer.setHasContext(false);
    frame.draw(*root);
    EXPECT_TRUE(frame.renderer.drawLog().empty());
}
