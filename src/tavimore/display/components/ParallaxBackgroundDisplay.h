#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/texture/Texture.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::assets {
class AssetStore;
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

    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

private:
    FixedSizeSpritePtr makeStarLayer(double w, double h, const std::array<double, 4>& probabilities, double density,
                                     orvik::random::Random& random);
    FixedSizeSpritePtr makeTileLayer(double w, double h, const char* prefix, double scale, bool nebula,
                                     orvik::random::Random& random);
    std::array<FixedSizeSprite*, 4> layers() const noexcept;
    void updateSize();

    std::shared_ptr<const engine::assets::AssetStore> _assets;
    std::array<engine::displaylist::ImagePtr, 4> _stamps;
    FixedSizeSpritePtr _background;
    FixedSizeSpritePtr _nebulas;
    FixedSizeSpritePtr _smallStars;
    FixedSizeSpritePtr _bigStars;
    double _horizontalAlign = 0;
    double _verticalAlign = 0;
};

}  // namespace tavimore::display::components
