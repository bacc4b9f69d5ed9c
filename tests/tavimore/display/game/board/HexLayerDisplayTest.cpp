#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Quad.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/PngCodec.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/geom/Point.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexLayerDisplay.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/display/support/BoardLayers.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationType.h"

using engine::render::BlendMode;
using tavimore::display::game::board::BoardGeometry;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexLayerDisplay;
using tavimore::display::game::board::normal::NormalHexLayerDisplay;
using tavimore::display::game::board::small::SmallHexLayerDisplay;
using tavimore::model::ResourceType;
using tavimore::model::population::PopulationType;

namespace {

constexpr double kWidthMargin = 1050;
const double kHeightMargin = 7 * HexSize::Normal()->height;

std::shared_ptr<HexLayerDisplay> layerOf(const HexSize& size, int32_t radius = BoardGeometry::BOARD_RADIUS) {
    if (&size == HexSize::Normal().get()) {
        return std::make_shared<NormalHexLayerDisplay>(radius, displaytest::boardAssets(), kWidthMargin, kHeightMargin);
    }
    return std::make_shared<SmallHexLayerDisplay>(radius, displaytest::boardAssets(), kWidthMargin, kHeightMargin);
}

std::vector<std::string> stencilLog(const engine::render::RecordingRenderer& renderer) {
    std::vector<std::string> out;
    for (const std::string& line : renderer.log()) {
        if (line.rfind("stencil", 0) == 0) out.push_back(line);
    }
    return out;
}

// The draw that covers the point farthest up and left: the overlay, which reaches into the margins.
int overlayDraw(const engine::render::RecordingRenderer& renderer) {
    for (size_t i = 0; i < renderer.draws().size(); ++i) {
        const auto& d = renderer.draws()[i];
        if (!d.positions.empty() && d.positions[0].x < -100) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST(HexLayerDisplay, RefusesABadRadiusAndAMissingAssetStore) {
    EXPECT_ERROR(NormalHexLayerDisplay(0, displaytest::boardAssets(), 0, 0), runtime::error::ArgumentError,
                 "hexRadius has to be a positive value");
    EXPECT_ERROR(SmallHexLayerDisplay(1, nullptr, 0, 0), runtime::error::ArgumentError,
                 "assetManager must not be null");
    struct Bare : HexLayerDisplay {
        Bare() : HexLayerDisplay(*HexSize::Normal(), 2, displaytest::boardAssets(), 0, 0) {}
    } bare;
    EXPECT_ERROR(bare.addHexDisplay(0, 0, 1, 0), runtime::error::Error, "abstract method");
    EXPECT_EQ(bare.numChildren(), 0);
}

// A whole radius-8 board at each size: 169 tiles merged into the blend
// groups, drawn in a handful of calls whatever the number of tiles.
TEST(HexLayerDisplay, AWholeBoardDrawsInTheBatchedGroups) {
    displaytest::SectorCatalogue catalogue;
    for (const auto& size : HexSize::all()) {
        SCOPED_TRACE(size->index());
        auto layer = layerOf(*size);
        displaytest::fillWholeBoard(*layer, catalogue);
        EXPECT_EQ(layer->numChildren(), 169);
        enginetest::RecordedFrame frame(1024, 768);
        frame.draw(*layer);
        const auto& draws = frame.renderer.draws();
        // Base add, normal, multiply; the planets' three moving runs; the UI's add and normal.
        EXPECT_LE(draws.size(), 8u);
        EXPECT_GE(draws.size(), 6u);
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws.front().blendMode, BlendMode::Add);
        EXPECT_EQ(overlayDraw(frame.renderer), -1);
        EXPECT_TRUE(stencilLog(frame.renderer).empty());
        EXPECT_EQ(layer->getBounds(layer.get()).width, layer->geometry().layerWidth());
        layer->dispose();
    }
}

// The tiles' nebulae head the base add group, three quads a tile: with the
// glow factor at 1 the group is one call; otherwise the nebulae are a call
// of their own at the layer's alpha times the factor (none at 0) and the
// rest of the group follows at the layer's alpha.
TEST(HexLayerDisplay, TheNebulaeHeadTheAddGroupAndTakeTheGlowFactor) {
    displaytest::SectorCatalogue catalogue;
    auto layer = layerOf(*HexSize::Normal());
    displaytest::fillWholeBoard(*layer, catalogue);
    layer->setAlpha(0.5);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*layer);
    const auto whole = frame.renderer.draws();
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(layer->glowQuads(), 3 * 169);
    const int32_t addQuads = whole.front().triangles / 2;
    ASSERT_GT(addQuads, layer->glowQuads());
    for (int32_t q = 0; q < 169; ++q) {
        // Each nebula is its tile's, its middle band centred on it.
        const auto& hex = static_cast<const tavimore::display::game::board::base::HexDisplay&>(*layer->getChildAt(q));
        const auto& p = whole.front().positions;
        const auto i = static_cast<size_t>(q) * 12;
        EXPECT_NEAR((p[i].x + p[i + 3].x) / 2, hex.x() + HexSize::Normal()->width / 2, 1e-3);
        EXPECT_NEAR((p[i].y + p[i + 3].y) / 2, hex.y() + HexSize::Normal()->height / 2, 1e-3);
    }

    struct Case {
        double factor;
        size_t draws;
        float glowAlpha;
    };
    for (const Case& c : {Case{0, whole.size(), 0}, Case{1.5, whole.size() + 1, 0.75f}}) {
        SCOPED_TRACE(c.factor);
        layer->setGlowFactor(c.factor);
        frame.draw(*layer);
        const auto& draws = frame.renderer.draws();
        ASSERT_EQ(draws.size(), c.draws);
        size_t rest = 0;
        if (c.glowAlpha > 0) {
            EXPECT_EQ(draws[0].blendMode, BlendMode::Add);
            EXPECT_EQ(draws[0].triangles, 2 * layer->glowQuads());
            EXPECT_FLOAT_EQ(draws[0].alpha, c.glowAlpha);
            rest = 1;
        }
        EXPECT_EQ(draws[rest].blendMode, BlendMode::Add);
        EXPECT_EQ(draws[rest].triangles, 2 * (addQuads - layer->glowQuads()));
        EXPECT_FLOAT_EQ(draws[rest].alpha, 0.5f);
        // Everything after the add group as before.
        for (size_t i = rest + 1; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].triangles, whole[i - rest].triangles);
            EXPECT_EQ(draws[i].alpha, whole[i - rest].alpha);
        }
    }
    layer->setGlowFactor(1);
    frame.draw(*layer);
    EXPECT_EQ(frame.renderer.draws().size(), whole.size());
    EXPECT_EQ(frame.renderer.draws().front().triangles, whole.front().triangles);
    layer->dispose();
}

// The zoom's cross-fade shows both sizes at one scale: the small layer
// scaled up to the normal one's size puts every nebula where the normal
// layer has the same tile's, at the same size, so that one size's nebulae
// can stand for both. The small tiles stand on whole units of their own,
// so a centre may lie a few normal units off (two pixels at the fade's
// middle): nothing to see in a soft glow.
TEST(HexLayerDisplay, BothSizesNebulaeLieOnOneAnotherAtOneScale) {
    displaytest::SectorCatalogue catalogue;
    auto normal = layerOf(*HexSize::Normal());
    auto small = layerOf(*HexSize::Small());
    displaytest::fillWholeBoard(*normal, catalogue);
    displaytest::fillWholeBoard(*small, catalogue);
    const double rx = normal->geometry().layerWidth() / small->geometry().layerWidth();
    const double ry = normal->geometry().layerHeight() / small->geometry().layerHeight();
    small->setScaleX(rx);
    small->setScaleY(ry);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*normal);
    const auto normalNebulae = frame.renderer.draws().front().positions;
    frame.draw(*small);
    const auto smallNebulae = frame.renderer.draws().front().positions;
    ASSERT_EQ(normal->glowQuads(), small->glowQuads());
    // Centres and sizes, the small size's placed on its whole units.
    double centres = 0, sizes = 0;
    for (size_t i = 0; i < static_cast<size_t>(normal->glowQuads()) * 4; i += 4) {
        const auto& n = normalNebulae;
        const auto& m = smallNebulae;
        centres = std::max({centres, std::abs((m[i].x + m[i + 3].x) - (n[i].x + n[i + 3].x)) / 2,
                            std::abs((m[i].y + m[i + 3].y) - (n[i].y + n[i + 3].y)) / 2});
        sizes = std::max({sizes, std::abs((m[i + 3].x - m[i].x) - (n[i + 3].x - n[i].x)),
                          std::abs((m[i + 3].y - m[i].y) - (n[i + 3].y - n[i].y))});
    }
    EXPECT_LT(centres, 5.0);
    EXPECT_LT(sizes, 1.0);
    normal->dispose();
    small->dispose();
}

TEST(HexLayerDisplay, EveryCellCentreFindsItsTileAndNothingElseIsFound) {
    displaytest::SectorCatalogue catalogue;
    for (const auto& size : HexSize::all()) {
        SCOPED_TRACE(size->index());
        auto layer = layerOf(*size);
        displaytest::fillWholeBoard(*layer, catalogue);
        runtime::geom::Point centre;
        for (const auto& child : layer->children()) {
            auto& hex = static_cast<tavimore::display::game::board::base::HexDisplay&>(*child);
            layer->getHexCenter(hex.col(), hex.row(), centre);
            EXPECT_EQ(layer->getHexDisplayForLocation(centre.x, centre.y).get(), &hex);
            EXPECT_EQ(layer->getHexDisplayForCoords(hex.col(), hex.row()).get(), &hex);
            EXPECT_EQ(layer->getHexDisplayForUniqueID(hex.uniqueID()).get(), &hex);
            // The tile sits on its cell's box, in whole units.
            runtime::geom::Rectangle box;
            layer->getHexBounds(hex.col(), hex.row(), box);
            EXPECT_EQ(hex.x(), static_cast<int32_t>(box.x));
            EXPECT_EQ(hex.y(), static_cast<int32_t>(box.y));
        }
        // Off the board, and a board cell without a tile.
        EXPECT_EQ(layer->getHexDisplayForLocation(-5, -5), nullptr);
        EXPECT_EQ(layer->getHexDisplayForLocation(1e7, 1e7), nullptr);
        auto centreTile = layer->getHexDisplayForCoords(0, 0);
        layer->removeChild(centreTile);
        layer->getHexCenter(0, 0, centre);
        EXPECT_EQ(layer->getHexDisplayForLocation(centre.x, centre.y), nullptr);
        layer->dispose();
    }
}

TEST(HexLayerDisplay, ARepeatedNumberOrCellIsRefusedAndARemovedTileFreesBoth) {
    auto layer = layerOf(*HexSize::Normal(), 3);
    auto first = layer->addHexDisplay(1, -1, 7, 0);
    EXPECT_ERROR(layer->addHexDisplay(0, 0, 7, 0), runtime::error::ArgumentError,
                 "hex display for id: 7 already added");
    EXPECT_ERROR(layer->addHexDisplay(1, -1, 8, 0), runtime::error::ArgumentError,
                 "hex display for col: 1 and row: -1 already added");
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getHexDisplayForUniqueID(8), nullptr);
    EXPECT_EQ(layer->getHexDisplayForCoords(0, 0), nullptr);

    layer->removeChild(first);
    first->dispose();
    EXPECT_EQ(layer->getHexDisplayForUniqueID(7), nullptr);
    EXPECT_EQ(layer->getHexDisplayForCoords(1, -1), nullptr);
    auto again = layer->addHexDisplay(1, -1, 7, 0);
    EXPECT_EQ(layer->getHexDisplayForUniqueID(7), again);

    layer->addHexOverlayCutoutDisplay(2, 0);
    EXPECT_ERROR(layer->addHexOverlayCutoutDisplay(2, 0), runtime::error::ArgumentError,
                 "hex cutout for col: 2 and row: 0 already added");
    EXPECT_EQ(layer->cutoutCount(), 1);
    layer->removeAllCutoutDisplays();
    EXPECT_EQ(layer->cutoutCount(), 0);
}

TEST(HexLayerDisplay, OverlayVisibilityGivesTheOverlaysAlphaWithoutInvalidating) {
    auto layer = layerOf(*HexSize::Small(), 2);
    layer->validateContents();
    const std::vector<std::pair<double, double>> cases{{0, 0}, {0.1, 0.21}, {1.0 / 3, 0.7}, {0.5, 0.7}, {1, 0.7}};
    for (const auto& [visibility, alpha] : cases) {
        layer->setOverlayVisibility(visibility);
        EXPECT_NEAR(layer->overlayAlpha(), alpha, 1e-12) << visibility;
        EXPECT_TRUE(layer->contentsValid());
    }
    layer->setOverlayPlanets(false);
    EXPECT_FALSE(layer->contentsValid());
}

// The overlay is one untextured draw of the overlay's area less the
// cut-outs, with no stencil: none of its pieces reaches into a cut-out, and
// their area is the overlay's less the cut-outs'.
TEST(HexLayerDisplay, TheOverlayIsDrawnAroundTheCutOutsWithoutAStencil) {
    auto layer = layerOf(*HexSize::Normal(), 3);
    layer->addHexDisplay(0, 0, 1, 0);
    layer->addHexOverlayCutoutDisplay(0, 0);
    layer->addHexOverlayCutoutDisplay(1, 0);
    layer->setOverlayVisibility(1);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*layer);
    EXPECT_TRUE(stencilLog(frame.renderer).empty());
    const auto& draws = frame.renderer.draws();
    const int overlay = overlayDraw(frame.renderer);
    ASSERT_GE(overlay, 1);
    ASSERT_EQ(draws.size(), static_cast<size_t>(overlay + 1));
    const auto& d = draws[static_cast<size_t>(overlay)];
    EXPECT_EQ(d.program, "engine.quad");
    EXPECT_EQ(d.texture, "");
    EXPECT_GT(d.triangles, 2);
    // Black pieces drawn at the overlay's alpha.
    for (uint32_t color : d.colors) EXPECT_EQ(color, 0x000000FFu);
    EXPECT_FLOAT_EQ(d.alpha, 0.7f);
    // No corner of a piece lies inside a cut-out (beyond its edges).
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{1, 0}}) {
        runtime::geom::Point centre;
        layer->getHexCenter(col, row, centre);
        const double inner = HexSize::Normal()->height / 2 - 1;
        for (const auto& p : d.positions) {
            EXPECT_GT(std::hypot(p.x - centre.x, p.y - centre.y), inner) << col << ", " << row;
        }
    }

    // Without cut-outs the overlay is one quad over its whole area.
    layer->removeAllCutoutDisplays();
    frame.draw(*layer);
    ASSERT_GE(overlayDraw(frame.renderer), 0);
    EXPECT_EQ(frame.renderer.draws()[static_cast<size_t>(overlayDraw(frame.renderer))].triangles, 2);
    EXPECT_TRUE(stencilLog(frame.renderer).empty());
}

// A cut-out of a cell off the board lies beyond the overlay: the overlay
// stays within its own area, whole.
TEST(HexLayerDisplay, ACutOutBeyondTheOverlayLeavesItWhole) {
    auto layer = layerOf(*HexSize::Small(), 2);
    layer->addHexOverlayCutoutDisplay(40, 0);
    layer->setOverlayVisibility(1);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*layer);
    const int overlay = overlayDraw(frame.renderer);
    ASSERT_GE(overlay, 0);
    const auto& d = frame.renderer.draws()[static_cast<size_t>(overlay)];
    EXPECT_EQ(d.triangles, 2);
    const double right = layer->geometry().layerWidth() + kWidthMargin / 2;
    for (const auto& p : d.positions) EXPECT_LE(p.x, right);
    EXPECT_TRUE(stencilLog(frame.renderer).empty());
}

TEST(HexLayerDisplay, NothingIsDrawnWithoutAContext) {
    auto layer = layerOf(*HexSize::Small(), 2);
    layer->addHexOverlayCutoutDisplay(0, 0);
    layer->setOverlayVisibility(1);
    enginetest::RecordedFrame frame(400, 400);
    frame.renderer.setHasContext(false);
    frame.draw(*layer);
    EXPECT_TRUE(stencilLog(frame.renderer).empty());
    EXPECT_TRUE(frame.renderer.draws().empty());
    EXPECT_EQ(frame.renderer.stencil(), engine::render::StencilState());
}

// A planet the player may colonize is drawn above the overlay (and the
// corner marks) only while the overlay leaves planets out.
TEST(HexLayerDisplay, PlanetsAboveTheOverlayAreDrawnAfterIt) {
    auto layer = layerOf(*HexSize::Normal(), 2);
    auto hex = layer->addHexDisplay(0, 0, 1, 2);
    auto chosen = hex->addPlanet(ResourceType::Money(), *PopulationType::Normal());
    hex->addPlanet(ResourceType::Science(), *PopulationType::Normal());
    hex->setVictoryPoints(2);
    chosen->setRenderAboveOverlay(true);
    layer->setOverlayVisibility(1);
    enginetest::RecordedFrame frame(1024, 768);

    auto drawsAfterOverlay = [&] {
        frame.draw(*layer);
        const int overlay = overlayDraw(frame.renderer);
        EXPECT_GE(overlay, 0);
        return static_cast<int>(frame.renderer.draws().size()) - overlay - 1;
    };
    EXPECT_EQ(drawsAfterOverlay(), 0);
    layer->setOverlayPlanets(false);
    // The chosen planet's still half (upper batch: its orbit additive, its
    // silhouette normal, its mask multiplied) and its moving surfaces and mask.
    const int after = drawsAfterOverlay();
    EXPECT_GE(after, 3);
    const auto& draws = frame.renderer.draws();
    const auto overlay = static_cast<size_t>(overlayDraw(frame.renderer));
    // The corner marks (UI batch, normal) come just before the overlay.
    EXPECT_EQ(draws[overlay - 1].blendMode, BlendMode::Normal);
    chosen->setRenderAboveOverlay(false);
    EXPECT_EQ(drawsAfterOverlay(), 0);
}

// On the GL renderer: a bright backdrop under the layer stays bright inside
// the two neighbouring cut-outs, on their shared side too, and is darkened
// to 30 % everywhere else under the overlay.
TEST(HexLayerDisplayPixels, TheOverlayDarkensAllButTheCutOuts) {
    enginetest::PixelScene scene(420, 440, 0x000000);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto layer = layerOf(*HexSize::Small(), 2);
    auto backdrop = std::make_shared<engine::displaylist::Quad>(420, 440, 0xFFFFFF);
    scene.root->addChild(backdrop);
    scene.root->addChild(layer);
    layer->addHexOverlayCutoutDisplay(0, 0);
    layer->addHexOverlayCutoutDisplay(0, -1);
    layer->setOverlayVisibility(1);
    engine::texture::Bitmap drawn = scene.capture();
    auto red = [&](double x, double y) {
        return (drawn.pixel(static_cast<int32_t>(x), static_cast<int32_t>(y)) >> 24) & 0xFF;
    };
    runtime::geom::Point c;
    layer->getHexCenter(0, 0, c);
    const double h = HexSize::Small()->height;
    EXPECT_EQ(red(c.x, c.y), 255u);
    EXPECT_EQ(red(c.x, c.y - h), 255u);
    EXPECT_EQ(red(c.x, c.y - h / 2), 255u);  // the shared side
    EXPECT_NEAR(static_cast<double>(red(c.x, c.y + h)), 255 * 0.3, 2);
    EXPECT_NEAR(static_cast<double>(red(c.x + 1.5 * HexSize::Small()->edgeLength, c.y)), 255 * 0.3, 2);
    EXPECT_NEAR(static_cast<double>(red(2, 2)), 255 * 0.3, 2);
    EXPECT_EQ(scene.renderer().stencil(), engine::render::StencilState());
}

// Both stacks of the zoom's cross-fade in one frame: the second layer's
// overlay darkens the first one's cut-out, which the first left unmarked,
// and keeps its own cut-out bright.
TEST(HexLayerDisplayPixels, ALayerDrawnAfterAnotherSeesNoneOfItsCutOuts) {
    enginetest::PixelScene scene(420, 440, 0x000000);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto first = layerOf(*HexSize::Small(), 2);
    auto second = layerOf(*HexSize::Small(), 2);
    scene.root->addChild(std::make_shared<engine::displaylist::Quad>(420, 440, 0xFFFFFF));
    scene.root->addChild(first);
    scene.root->addChild(second);
    first->addHexOverlayCutoutDisplay(0, 0);
    second->addHexOverlayCutoutDisplay(0, -1);
    first->setOverlayVisibility(1);
    second->setOverlayVisibility(1);
    engine::texture::Bitmap drawn = scene.capture();
    auto red = [&](double x, double y) {
        return (drawn.pixel(static_cast<int32_t>(x), static_cast<int32_t>(y)) >> 24) & 0xFF;
    };
    runtime::geom::Point c;
    first->getHexCenter(0, 0, c);
    const double h = HexSize::Small()->height;
    EXPECT_NEAR(static_cast<double>(red(c.x, c.y)), 255 * 0.3, 2);
    EXPECT_NEAR(static_cast<double>(red(c.x, c.y - h)), 255 * 0.3, 2);
    EXPECT_NEAR(static_cast<double>(red(c.x, c.y + h)), 255 * 0.3 * 0.3, 2);
    EXPECT_EQ(scene.renderer().stencil(), engine::render::StencilState());
}

// A nebula is drawn as the octagon of its image less the corner triangles:
// the middle band spans the image's height between the cuts, each side
// piece reaches the image's edge between them, in the tile's transformation.
TEST(HexLayerDisplay, ANebulaLeavesOutItsImagesCorners) {
    displaytest::SectorCatalogue catalogue;
    auto layer = layerOf(*HexSize::Normal());
    displaytest::fillWholeBoard(*layer, catalogue);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*layer);
    const auto& hex = static_cast<const tavimore::display::game::board::base::HexDisplay&>(*layer->getChildAt(0));
    const auto& nebula = *hex.nebulaImage();
    const runtime::geom::Matrix m = nebula.transformationMatrix().then(hex.transformationMatrix());
    const double a = HexLayerDisplay::NEBULA_CORNER_X, b = HexLayerDisplay::NEBULA_CORNER_Y;
    // Fractions of the image across and down, per piece and corner.
    const double expected[3][4][2] = {
        {{a, 0}, {1 - a, 0}, {a, 1}, {1 - a, 1}},
        {{0, b}, {a, 0}, {0, 1 - b}, {a, 1}},
        {{1 - a, 0}, {1, b}, {1 - a, 1}, {1, 1 - b}},
    };
    const runtime::geom::Point o = nebula.vertexPosition(0);
    const runtime::geom::Point x = nebula.vertexPosition(1);
    const runtime::geom::Point y = nebula.vertexPosition(2);
    const auto& p = frame.renderer.draws().front().positions;
    for (size_t piece = 0; piece < 3; ++piece) {
        for (size_t v = 0; v < 4; ++v) {
            SCOPED_TRACE(piece * 4 + v);
            const double s = expected[piece][v][0], t = expected[piece][v][1];
            const double lx = o.x + s * (x.x - o.x) + t * (y.x - o.x), ly = o.y + s * (x.y - o.y) + t * (y.y - o.y);
            EXPECT_NEAR(p[piece * 4 + v].x, m.transformX(lx, ly), 1e-3);
            EXPECT_NEAR(p[piece * 4 + v].y, m.transformY(lx, ly), 1e-3);
        }
    }
    layer->dispose();
}

// The game's nebula art, at both scales, leaves the corners the board cuts
// away empty, with a texel to spare for filtering.
TEST(HexLayerDisplay, TheNebulaArtLeavesTheCutCornersEmpty) {
    const double a = HexLayerDisplay::NEBULA_CORNER_X, b = HexLayerDisplay::NEBULA_CORNER_Y;
    for (const char* scale : {"1x", "2x"}) {
        SCOPED_TRACE(scale);
        engine::assets::AssetStore store;
        store.loadAtlas(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/" + scale + "/Game.atlas");
        const auto names = store.textureNames("board/nebula/");
        ASSERT_GE(names.size(), 10u);
        for (const auto& name : names) {
            SCOPED_TRACE(name);
            const auto texture = store.texture(name);
            const auto& root = texture->root();
            const engine::texture::Bitmap page = engine::texture::PngCodec::readFile(root.label());
            const runtime::geom::Matrix& toRoot = texture->transformationMatrixToRoot();
            const int32_t x0 = static_cast<int32_t>(std::lround(toRoot.tx * root.pixelWidth()));
            const int32_t y0 = static_cast<int32_t>(std::lround(toRoot.ty * root.pixelHeight()));
            const int32_t w = static_cast<int32_t>(std::lround(texture->nativeWidth()));
            const int32_t h = static_cast<int32_t>(std::lround(texture->nativeHeight()));
            int32_t lit = 0;
            for (int32_t y = 0; y < h; ++y) {
                for (int32_t x = 0; x < w; ++x) {
                    // Mirrored into the top left corner, a texel and a half nearer to it.
                    const double s = std::max(std::min(x, w - 1 - x) - 1.5, 0.0) / w;
                    const double t = std::max(std::min(y, h - 1 - y) - 1.5, 0.0) / h;
                    if (s / a + t / b < 1 && (page.pixel(x0 + x, y0 + y) & 0xFF) != 0) ++lit;
                }
            }
            EXPECT_EQ(lit, 0);
        }
    }
}
