/*
 * Draws small scenes through the real renderer and compares the captured pixels with stored
 * reference images. The builder functions fill a sprite from one shared test atlas, and the tests
 * capture it, in some cases again after the graphics context is recreated or through a still
 * picture. Helper display objects set clip, stencil and custom draw state from inside render, and
 * those that push or set shared state put it back before returning, since whatever is drawn next
 * uses the same RenderState. Some tests also count draw calls or allocations, which needs warm-up
 * frames before the measured one.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/PolygonFill.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/StillPictureSprite.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "support/AllocationCounter.h"

using engine::displaylist::Image;
using engine::displaylist::PolygonFill;
using engine::displaylist::Quad;
using engine::displaylist::QuadBatch;
using engine::displaylist::Sprite;
using engine::render::BlendMode;
using engine::render::RenderState;
using engine::render::StencilAction;
using engine::render::StencilFunction;
using engine::render::StencilState;
using engine::texture::Bitmap;
using engine::texture::TextureAtlas;
using enginetest::PixelScene;
using runtime::geom::Rectangle;

namespace {

// Four 16 × 16 regions: "split" (red over green, its top left corner
// blue: shows orientation), "fade" (white, alpha rising to the right),
// "checker" (4 × 4 white and black cells) and "grey".
std::shared_ptr<TextureAtlas> testAtlas() {
    Bitmap b(32, 32, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Pixels are written as 0xRRGGBBAA. The blue patch is 4 wide and 8 high in one corner
            // only, so a flipped or turned image can be told from an upright one.
            b.setPixel(x, y, y < 8 ? (x < 4 ? 0x0000FFFF : 0xFF0000FF) : 0x00FF00FF);
            // x * 17 spreads the 16 columns over the full alpha range: column 0 gives 0, column 1
            // gives 17 and column 15 gives 255, which still fits the low byte.
            b.setPixel(16 + x, y, 0xFFFFFF00 | static_cast<uint32_t>(x * 17));
            // Integer division gives the cell numbers, and an odd sum is black: (5, 0) gives 1 +
            // 0, black, while (5, 5) gives 1 + 1, white.
            b.setPixel(x, 16 + y, ((x / 4 + y / 4) % 2) ? 0x000000FF : 0xFFFFFFFF);
            b.setPixel(16 + x, 16 + y, 0x808080FF);
        }
    }
    auto atlas = std::make_shared<TextureAtlas>(std::make_shared<engine::texture::ConcreteTexture>(b, 1, false, "test"));
    atlas->addRegion("split", Rectangle(0, 0, 16, 16));
    atlas->addRegion("fade", Rectangle(16, 0, 16, 16));
    atlas->addRegion("checker", Rectangle(0, 16, 16, 16));
    atlas->addRegion("grey", Rectangle(16, 16, 16, 16));
    return atlas;
}

std::shared_ptr<Image> image(const TextureAtlas& atlas, const char* name, double x, double y) {
    auto i = std::make_shared<Image>(atlas.texture(name));
    i->setPosition(x, y);
    return i;
}

std::shared_ptr<Quad> quad(double x, double y, double w, double h, uint32_t color) {
    auto q = std::make_shared<Quad>(w, h, color);
    q->setPosition(x, y);
    return q;
}

void buildImagesScene(Sprite& root, const TextureAtlas& atlas) {
    root.addChild(image(atlas, "split", 4, 4));
    auto mirrored = image(atlas, "split", 40, 4);
    // The negative scale flips the image around its own x position, so it covers 24 to 40 instead
    // of 40 to 56 and leaves room for the tinted copy at 44.
    mirrored->setScaleX(-1);
    root.addChild(mirrored);
    auto tinted = image(atlas, "split", 44, 4);
    tinted->setColor(0x8080FF);
    root.addChild(tinted);
    // The red quad lies exactly beneath the added fade. Red is already full there, so adding white
    // with rising alpha shows in green and blue only.
    root.addChild(quad(64, 4, 16, 16, 0xFF0000));
    auto added = image(atlas, "fade", 64, 4);
    added->setBlendMode(BlendMode::Add);
    root.addChild(added);
    root.addChild(quad(4, 26, 16, 16, 0xFFFF00));
    auto multiplied = image(atlas, "checker", 4, 26);
    multiplied->setBlendMode(BlendMode::Multiply);
    root.addChild(multiplied);
    auto corners = quad(24, 26, 16, 16, 0xFF0000);
    // Vertex 0 keeps the red of the constructor, so the four corners carry four different colours
    // and a swapped vertex order would show.
    corners->setVertexColor(1, 0x00FF00);
    corners->setVertexColor(2, 0x0000FF);
    corners->setVertexColor(3, 0xFFFFFF);
    root.addChild(corners);
    auto faint = image(atlas, "grey", 44, 26);
    faint->setAlpha(0.5);
    root.addChild(faint);
    auto turned = image(atlas, "split", 80, 26);
    turned->setRotation(std::numbers::pi / 2);
    root.addChild(turned);
    auto replaced = image(atlas, "fade", 24, 46);
    // Without blending the fade overwrites what is beneath it. The same region is drawn again at
    // 44, 46 with the default mode, so the two results stand side by side.
    replaced->setBlendMode(BlendMode::None);
    root.addChild(replaced);
    root.addChild(image(atlas, "fade", 44, 46));
}

// Draws its children clipped to a rectangle of its own space.
class ClipSprite : public Sprite {
public:
    explicit ClipSprite(Rectangle clip) : _clip(clip) {}
    void render(RenderState& state, double parentAlpha) override {
        // The corner goes through the whole modelview matrix but the size is scaled by a and d
        // alone, so the clip fits its sprite only under moves and positive scales, without
        // rotation or skew.
        const auto& m = state.modelviewMatrix();
        state.pushClipRect(Rectangle(m.transformX(_clip.x, _clip.y), m.transformY(_clip.x, _clip.y),
                                     _clip.width * m.a, _clip.height * m.d));
        Sprite::render(state, parentAlpha);
        // Must follow the children and match the push above, or the clip would stay in force for
        // whatever is drawn after this sprite.
        state.popClipRect();
    }

private:
    Rectangle _clip;
};

void buildClipScene(Sprite& root, const TextureAtlas& atlas) {
    auto clip = std::make_shared<ClipSprite>(Rectangle(10, 10, 30, 20));
    auto big = image(atlas, "checker", 0, 0);
    big->setScale(3);
    clip->addChild(big);
    // A clip inside a clip: the outer one spans 10 to 40 by 10 to 30 and the inner one 20 to 50 by
    // 15 to 45, so they overlap in 20 to 40 by 15 to 30. The red quad is larger than both, so its
    // visible edges come from the clips.
    auto inner = std::make_shared<ClipSprite>(Rectangle(20, 15, 30, 30));
    inner->addChild(quad(0, 0, 64, 64, 0xFF0000));
    clip->addChild(inner);
    root.addChild(clip);

    auto flat = std::make_shared<Sprite>();
    flat->setPosition(4, 40);
    flat->addChild(image(atlas, "split", 0, 0));
    flat->addChild(image(atlas, "grey", 18, 0));
    flat->addChild(image(atlas, "fade", 36, 0));
    flat->setAlpha(0.8);
    flat->flatten();
    root.addChild(flat);

    auto own = std::make_shared<QuadBatch>();
    // One local image serves for both quads. It is moved and tinted after the first add and is
    // gone before the scene is drawn, so this relies on addQuad taking the vertices at the call.
    // At half scale the image is 8 wide, which puts the second quad right beside the first.
    Image split(atlas.texture("split"));
    split.setScale(0.5);
    own->addQuad(split);
    split.setX(8);
    split.setColor(0x00FFFF);
    own->addQuad(split);
    own->setPosition(44, 4);
    root.addChild(own);

    auto joined = std::make_shared<QuadBatch>();
    joined->addQuad(Image(atlas.texture("split")));
    joined->setBatchable(true);
    // Flipped upwards from y 36, the batch covers y 20 to 36. It is marked batchable, unlike the
    // batch above, so both settings appear in one picture.
    joined->setScaleY(-1);
    joined->setPosition(44, 36);
    root.addChild(joined);
}

// The overlay with cut-outs: darkens everything beneath but the cut-outs,
// and leaves the stencil as it found it.
class CutoutOverlay : public Sprite {
public:
    std::vector<std::shared_ptr<Quad>> cutouts;
    std::shared_ptr<Quad> overlay = std::make_shared<Quad>(64, 64, 0x000000);

    // Works in three passes: mark the cut-outs in the stencil, draw the overlay outside the marks,
    // then draw the same cut-outs again to clear the marks. It expects the stencil to be 0 beneath
    // the cut-outs on entry.
    void render(RenderState& state, double parentAlpha) override {
        auto drawCutouts = [&] {
            for (const auto& c : cutouts) {
                state.pushMatrix();
                state.prependMatrix(c->transformationMatrix());
                // Alpha 0 leaves the colours as they are, so the pass changes nothing but the
                // stencil.
                state.batchQuad(*c, 0, nullptr, engine::render::TextureSmoothing::Bilinear);
                state.popMatrix();
            }
        };
        // Only pixels still at 0 are raised, so overlapping cut-outs do not add up. The scene's
        // two quads share the square from 20 to 28: the first makes it 1, and the second fails the
        // test there and leaves it at 1.
        state.setStencil(StencilState{true, StencilFunction::Equal, 0, 0xFF, 0xFF, StencilAction::Keep,
                                      StencilAction::IncrementSaturate});
        drawCutouts();
        // The marks are exactly 1, so this draws everywhere else. Both actions keep the stencil,
        // because the last pass still needs the marks.
        state.setStencil(StencilState{true, StencilFunction::NotEqual, 1, 0xFF, 0xFF, StencilAction::Keep,
                                      StencilAction::Keep});
        overlay->setAlpha(0.7);
        state.batchQuad(*overlay, parentAlpha, nullptr, engine::render::TextureSmoothing::Bilinear);
        // The mirror of the first pass: a pixel at 1 falls to 0 once, and a second cut-out over it
        // no longer matches, so overlaps also end at 0.
        state.setStencil(StencilState{true, StencilFunction::Equal, 1, 0xFF, 0xFF, StencilAction::Keep,
                                      StencilAction::DecrementSaturate});
        drawCutouts();
        // Back to the default state, or the drawing that follows would still be tested against the
        // cut-out marks.
        state.setStencil(StencilState());
    }
};

// Draws a bar only where the stencil is 0.
class StencilProbe : public Quad {
public:
    using Quad::Quad;
    void render(RenderState& state, double parentAlpha) override {
        state.setStencil(StencilState{true, StencilFunction::Equal, 0});
        Quad::render(state, parentAlpha);
        state.setStencil(StencilState());
    }
};

void buildStencilScene(Sprite& root, const TextureAtlas& atlas) {
    auto back = image(atlas, "checker", 0, 0);
    back->setScale(4);
    back->setSmoothing(engine::render::TextureSmoothing::None);
    root.addChild(back);
    auto overlay = std::make_shared<CutoutOverlay>();
    overlay->cutouts = {quad(8, 8, 20, 20, 0xFFFFFF), quad(20, 20, 20, 20, 0xFFFFFF)};
    root.addChild(overlay);
    // The bar covers y 24 to 28, a band that runs through both cut-outs. If the overlay left any
    // marks behind, the bar would have gaps between x 8 and 40.
    auto bar = std::make_shared<StencilProbe>(64, 4, 0x3366FF);
    bar->setY(24);
    root.addChild(bar);
}

// A drawing of its own: nine floats per vertex in buffers of its own, drawn
// with a program of its own (texel × vertex colour, straight-alpha blending).
class NineFloatPanel : public engine::displaylist::DisplayObject {
public:
    explicit NineFloatPanel(engine::texture::TexturePtr texture) : _texture(std::move(texture)) {}

    void render(RenderState& state, double) override {
        auto& renderer = state.renderer();
        engine::render::ProgramSource source;
        source.vertexShader =
            "attribute vec3 aPosition;\nattribute vec4 aColor;\nattribute vec2 aTexCoords;\nuniform mat4 uMvp;\n"
            "varying vec4 vColor;\nvarying vec2 vUv;\n"
            "void main() { gl_Position = uMvp * vec4(aPosition, 1.0); vColor = aColor; vUv = aTexCoords; }\n";
        source.fragmentShader =
            "precision mediump float;\nvarying vec4 vColor;\nvarying vec2 vUv;\nuniform sampler2D uTexture;\n"
            "void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; }\n";
        // Built on the first render, and again when the handles do not belong to the renderer's
        // present context, as after recreateGraphicsContext. In steady frames the block is
        // skipped.
        if (!_vertices.isValidIn(renderer)) {
            float u0, v0, u1, v1;
            // Maps the region's own 0 to 1 range to the root texture. The checker lies at 0, 16 in
            // a 32 × 32 page, so its corners become (0, 0.5) and (0.5, 1).
            _texture->rootTexCoords(0, 0, u0, v0);
            _texture->rootTexCoords(1, 1, u1, v1);
            // Each vertex is x, y, z, then red, green, blue, alpha, then u, v: four vertices of
            // nine floats make the 36. The order must agree with VertexLayout::mesh(), which the
            // draw call names below. The last corner has alpha 0.5, so blending shows as well.
            const std::array<float, 36> data = {4,  4,  0, 1, 0, 0, 1, u0, v0, 60, 4,  0, 0, 0, 1, 1, u1, v0,
                                                4,  28, 0, 1, 1, 0, 1, u0, v1, 60, 28, 0, 0, 1, 1, 0.5f, u1, v1};
            // Two triangles that share the edge from vertex 1 to vertex 2, both wound the same
            // way.
            const std::array<uint16_t, 6> indices = {0, 1, 2, 1, 3, 2};
            renderer.createBuffer(_vertices, engine::render::GpuHandle::Kind::VertexBuffer);
            renderer.createBuffer(_indices, engine::render::GpuHandle::Kind::IndexBuffer);
            renderer.uploadBuffer(_vertices, data.data(), sizeof data);
            renderer.uploadBuffer(_indices, indices.data(), sizeof indices);
        }
        engine::render::DrawCall call;
        // Asked for by name on each render rather than kept in a member, so the panel holds no
        // program from an earlier context.
        call.program = state.program("TEST_NINE_FLOATS", source);
        call.vertexBuffer = &_vertices;
        call.layout = &engine::render::VertexLayout::mesh();
        call.indexBuffer = &_indices;
        call.indexCount = 6;
        call.texture = &_texture->root().gpuHandle(renderer);
        call.blend = engine::render::blendFactors(BlendMode::Normal, false);
        call.blendMode = BlendMode::Auto;
        call.mvp = state.mvpMatrix();
        call.modelview = state.modelviewMatrix();
        state.draw(call);
    }

private:
    engine::texture::TexturePtr _texture;
    engine::render::GpuHandle _vertices;
    engine::render::GpuHandle _indices;
};

void buildCustomScene(Sprite& root, const TextureAtlas& atlas) {
    root.addChild(std::make_shared<NineFloatPanel>(atlas.texture("checker")));
    // A notched outline with a repeated point and points along its edges.
    auto fill = std::make_shared<PolygonFill>();
    // Pairs of x and y, 13 points in all. (28, 0) comes twice and lies on the straight top edge,
    // (0, 12) lies on the left edge, and the points from (40, 24) to (16, 24) cut the notch into
    // the bottom, so the outline is not convex.
    const double outline[] = {0, 4, 4, 0, 28, 0, 28, 0, 52, 0, 56, 4, 56, 24, 40, 24, 34, 18, 22, 18, 16, 24, 0, 24, 0, 12};
    for (size_t i = 0; i < std::size(outline); i += 2) {
        fill->addVertex(outline[i], outline[i + 1], i == 0 ? 0xFF8080 : 0xFFFFFF, 0.9);
    }
    auto grey = atlas.texture("checker");
    fill->setTexture(grey);
    // First brings the 56 × 24 outline to the 0 to 1 range, then maps that to the region's place
    // in the root. The point (28, 12) becomes (0.5, 0.5) and then (0.25, 0.75). In the other order
    // the scale would also shrink the region's offset.
    fill->setUvMatrix(runtime::geom::Matrix(1.0 / 56, 0, 0, 1.0 / 24, 0, 0).then(grey->transformationMatrixToRoot()));
    fill->setPosition(4, 36);
    root.addChild(fill);
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper the test itself would go on without a context.
#define REQUIRE_GL(scene)                                          \
    if (!(scene).available()) {                                    \
        GTEST_SKIP() << "no headless GL here: " << (scene).why(); \
    }

}  // namespace

TEST(PixelTest, ImagesTintsAndBlendModes) {
    PixelScene scene(96, 64, 0x202040);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    buildImagesScene(*scene.root, *atlas);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "images_tints_blend_modes"));
    // Consecutive quads of one page and mode share a call.
    EXPECT_EQ(scene.engine->lastDrawCalls(), 9);

    // A new GPU context: textures, buffers and programs are made again.
    scene.platform->recreateGraphicsContext();
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "images_tints_blend_modes"));
}

TEST(PixelTest, ClipsBatchesAndFlattenedContainers) {
    PixelScene scene(64, 64, 0x000000);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    buildClipScene(*scene.root, *atlas);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "clips_batches_flattened"));

    // A steady scene allocates nothing from frame to frame.
    scene.capture();
    long before = tavimore::test::allocationCount();
    for (int i = 0; i < 5; ++i) {
        // Calls render directly, since capture also returns the frame's pixels, and storage for
        // those would spoil the count.
        scene.engine->render();
    }
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
}

TEST(PixelTest, StencilledCutouts) {
    PixelScene scene(64, 64, 0x000000, true);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    buildStencilScene(*scene.root, *atlas);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "stencilled_cutouts"));
}

TEST(PixelTest, CustomProgramsAndPolygonFills) {
    PixelScene scene(64, 64, 0x101010);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    buildCustomScene(*scene.root, *atlas);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "custom_program_polygon_fill"));
    scene.platform->recreateGraphicsContext();
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "custom_program_polygon_fill"));
}

// A still picture gives back the pixels its children draw: the first frame
// draws them, the second takes the picture and shows it, the third shows it
// again (and, steady, allocates nothing).
TEST(PixelTest, AStillPictureShowsWhatItsChildrenDraw) {
    PixelScene scene(64, 64, 0x000000);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    auto picture = std::make_shared<engine::displaylist::StillPictureSprite>();
    buildClipScene(*picture, *atlas);
    scene.root->addChild(picture);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "clips_batches_flattened"));
        // Frame 0 must report false, and frames 1 and 2 true. Without this check a sprite that
        // kept drawing its children would pass the pixel comparison too.
        EXPECT_EQ(picture->showedPicture(), frame > 0);
    }
    long before = tavimore::test::allocationCount();
    for (int i = 0; i < 5; ++i) {
        scene.engine->render();
    }
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);

    // A new GPU context: the picture is taken again.
    scene.platform->recreateGraphicsContext();
    // One frame goes by uncompared, so that the next can show a picture taken in the new context.
    scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "clips_batches_flattened"));
    EXPECT_TRUE(picture->showedPicture());
}

// Shown opaque over the whole stage (an opaque layer beneath the rest), the
// picture gives the direct drawing's pixels, inside a clip of the frame too.
TEST(PixelTest, AnOpaqueStillPictureShowsWhatItsChildrenDraw) {
    PixelScene scene(64, 64, 0x3366CC);
    REQUIRE_GL(scene);
    auto atlas = testAtlas();
    auto clip = std::make_shared<ClipSprite>(Rectangle(2, 2, 58, 60));
    auto picture = std::make_shared<engine::displaylist::StillPictureSprite>();
    auto back = image(*atlas, "checker", -8, -8);
    // 16 × 5 is 80, so from -8 the layer reaches 72 and covers the 64 × 64 stage on every side. It
    // is added first and drawn without blending, so nothing beneath it shows through.
    back->setScale(5);
    back->setBlendMode(BlendMode::None);
    picture->addChild(back);
    auto front = std::make_shared<Sprite>();
    front->addChild(image(*atlas, "split", 4, 4));
    auto faint = image(*atlas, "fade", 20, 30);
    faint->setAlpha(0.6);
    front->addChild(faint);
    auto added = image(*atlas, "grey", 30, 8);
    added->setBlendMode(BlendMode::Add);
    front->addChild(added);
    picture->addChild(front);
    // The same bounds as the back layer, which is what makes the claim of an opaque area true.
    // Moving or scaling that layer means changing this too.
    const Rectangle area(-8, -8, 80, 80);
    picture->setOpaqueArea(&area);
    clip->addChild(picture);
    scene.root->addChild(clip);

    // The order of captures matters: the first is drawn by the children and serves as the
    // yardstick, the second lets the picture be taken, and the third is the one compared.
    const auto direct = scene.capture();
    EXPECT_FALSE(picture->showedPicture());
    scene.capture();
    const auto shown = scene.capture();
    EXPECT_TRUE(picture->showedPicture());
    EXPECT_EQ(scene.renderer().drawCalls(), 1);
    // Stops the test on a mismatch, because the loop below indexes both buffers by the size of
    // one.
    ASSERT_EQ(shown.rgba.size(), direct.rgba.size());
    int far = 0;
    for (size_t i = 0; i < direct.rgba.size(); ++i) {
        // Compares channel by channel and lets a difference of 2 pass, so 100 against 102 is
        // accepted and 100 against 103 is counted.
        far += std::abs(int(direct.rgba[i]) - int(shown.rgba[i])) > 2 ? 1 : 0;
    }
    EXPECT_EQ(far, 0);
    // The frame's clip still holds: its outside keeps the stage colour.
    EXPECT_EQ(shown.rgba[0], 0x33);
    EXPECT_EQ(shown.rgba[2], 0xCC);
}
