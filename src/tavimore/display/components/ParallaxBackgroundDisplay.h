#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/VertexLayout.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::texture {
class ConcreteTexture;
}
namespace orvik::random {
class Random;
}

namespace tavimore::display::components {

// The starry backdrop of the board, the menus and the battle: from the
// bottom up a tiled galaxy layer, a tiled nebula layer, small stars and big
// stars, all placed at construction from the caller's generator (one seed,
// one sky). Stars are not display objects: four stamps are copied into quad
// batches, and each layer draws from a compiled copy of its content made at
// its first drawing, so the whole sky costs a few draw calls.
//
// One alignment fraction per axis places every layer inside the backdrop:
// a layer's x is (D - its width) × horizontalAlign, D the backdrop's declared
// width, so layers of different sizes slide at different speeds when a user
// moves the backdrop and the fraction together. cloneHorizontally repeats
// every layer once to its right, for a loop without a seam.
//
// Tile layers are declared at their size before their scale (4.25 and 5), so
// they may draw far beyond the backdrop's declared size. The backdrop does
// not clip and takes no touches; each layer clips to its own box.
//
// The two tile layers are drawn in one pass where that looks the same: the
// galaxy is drawn with blending off, so a nebula over it is only "nebula
// over galaxy", which the program "PARALLAX_TILES" works out in the
// fragment. The screen's part (the clip in force) of the two layers' boxes
// is cut along both layers' tile edges into rectangles of at most one galaxy
// tile and one nebula tile; the galaxy's rectangles sample both tiles (the
// nebula at alpha 0 outside its layer) and are written with blending off,
// then those of nebulae alone are blended over what lies beneath. Each pixel
// under the galaxy is written once instead of written and then blended
// again, which is most of what the sky costs a software renderer while it
// moves. The layers are drawn one after the other as before when either tile
// layer is hidden, has a blend mode of its own or is turned, when the sky is
// turned or mirrored on the screen, when the tiles are on different atlas
// pages, or without a graphics context.
class ParallaxBackgroundDisplay : public FixedSizeSprite {
    ORVIK_CLASS(ParallaxBackgroundDisplay)
public:
    static constexpr double NEBULA_SCALE = 4.25;
    static constexpr double BACKGROUND_SCALE = 5;
    static constexpr std::array<double, 4> BIG_STAR_PROBABILITIES = {0.1, 0.5, 0.99, 1};
    static constexpr std::array<double, 4> SMALL_STAR_PROBABILITIES = {0, 0.05, 0.45, 1};
    static constexpr const char* STARS_PREFIX = "background/stars/";
    static constexpr const char* NEBULA_PREFIX = "background/nebula/";
    static constexpr const char* GALAXY_PREFIX = "background/galaxy/";

    // Argument errors when the store holds fewer than four star textures, or
    // no nebula or galaxy texture.
    ParallaxBackgroundDisplay(double starsWidth, double starsHeight, double smallStarsWidth, double smallStarsHeight,
                              double nebulasWidth, double nebulasHeight, double backgroundWidth,
                              double backgroundHeight, std::shared_ptr<const engine::assets::AssetStore> assets,
                              orvik::random::Random& random, double bigStarsPerThousandPointsSquare = 0.25,
                              double smallStarsPerThousandPointsSquare = 1.875);

    // The smallest multiple of 1280 above the value (a multiple grows by 1280).
    static double adjustedWidth(double width);
    static double adjustedHeight(double height);

    double horizontalAlign() const noexcept { return _horizontalAlign; }
    void setHorizontalAlign(double value);
    double verticalAlign() const noexcept { return _verticalAlign; }
    void setVerticalAlign(double value);

    // Doubles every layer to the right with a copy of its content.
    void cloneHorizontally();

    // Bottom up.
    const FixedSizeSpritePtr& galaxyLayer() const noexcept { return _background; }
    const FixedSizeSpritePtr& nebulaLayer() const noexcept { return _nebulas; }
    const FixedSizeSpritePtr& smallStarsLayer() const noexcept { return _smallStars; }
    const FixedSizeSpritePtr& bigStarsLayer() const noexcept { return _bigStars; }
    // The stamp index of a number by a cumulative table: the first index whose
    // value is above it; an argument error "invalid 'number' or probabilities
    // array" when none is.
    static int32_t stampIndex(double number, const std::array<double, 4>& probabilities);

    static constexpr const char* TILES_PROGRAM_NAME = "PARALLAX_TILES";
    // Composed tile vertices: x, y, the galaxy's and the nebula's alphas, the
    // galaxy's u, v, the nebula's u, v (all floats).
    static constexpr size_t kTileFloatsPerVertex = 8;
    static const engine::render::VertexLayout& tileLayout() noexcept;

    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    FixedSizeSpritePtr makeStarLayer(double w, double h, const std::array<double, 4>& probabilities, double density,
                                     orvik::random::Random& random);
    FixedSizeSpritePtr makeTileLayer(double w, double h, const char* prefix, double scale, bool nebula,
                                     orvik::random::Random& random);
    std::array<FixedSizeSprite*, 4> layers() const noexcept;
    void updateSize();
    // Draws the galaxy and the nebulae in one pass; false (nothing drawn)
    // where that would not look the same.
    bool renderComposedTiles(engine::render::RenderState& state, double alpha);
    // A shown tile: its rectangle in the backdrop's space, the map from
    // there into its page's texture coordinates, its own alpha.
    struct Tile {
        double left, top, right, bottom;
        runtime::geom::Matrix toPage;
        double alpha;
    };
    // A tile layer's shown tiles into `tiles`; false when one is not an
    // image of `blendMode` on `page` (set by the first tile when null).
    static bool collectTiles(const FixedSizeSprite& layer, engine::render::BlendMode blendMode,
                             const engine::texture::ConcreteTexture*& page, std::vector<Tile>& tiles);

    std::shared_ptr<const engine::assets::AssetStore> _assets;
    std::array<engine::displaylist::ImagePtr, 4> _stamps;
    FixedSizeSpritePtr _background;
    FixedSizeSpritePtr _nebulas;
    FixedSizeSpritePtr _smallStars;
    FixedSizeSpritePtr _bigStars;
    double _horizontalAlign = 0;
    double _verticalAlign = 0;
    // The composed pass's scratch, kept from frame to frame (a moving sky
    // allocates nothing), and what its vertex buffer holds.
    std::vector<Tile> _galaxyTiles;
    std::vector<Tile> _nebulaTiles;
    std::vector<double> _cutsX;
    std::vector<double> _cutsY;
    std::vector<float> _tileVertices;
    std::vector<float> _nebulaVertices;
    std::vector<float> _uploadedVertices;
    engine::render::GpuHandle _tileBuffer;
};

}  // namespace tavimore::display::components
