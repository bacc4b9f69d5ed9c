#pragma once

#include <memory>

#include "engine/texture/Texture.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::ui {
class NineSliceImage;
}

namespace tavimore::display::components {

class PulseDotImage;

// The rim of the game's buttons: a nine-slice glow frame (corners of 11 × 11
// points, the 4 × 4 centre stretching) in the glow colour, added to what lies
// beneath, and optionally a pulsing dot at the middle of the lower edge
// (centred at the frame width / 2, truncated, and the height − 4). A
// fixed-size sprite of the frame's size that does not clip.
class GlowFrameDisplay : public FixedSizeSprite {
    ORVIK_CLASS(GlowFrameDisplay)
public:
    static constexpr uint32_t GLOW_COLOR = 0x87D9F8;
    static constexpr const char* FRAME_TEXTURE = "ui/glow_frame";
    static constexpr const char* DOT_TEXTURE = "ui/dot";

    // An argument error for a null frame texture; no dot without a dot texture.
    GlowFrameDisplay(double width, double height, engine::texture::TexturePtr glowFrameTexture,
                     engine::texture::TexturePtr dotTexture = nullptr);

    // Frames of the standard sizes from the asset store's "ui/glow_frame"
    // (and "ui/dot" with addDot); an argument error naming a texture the
    // store lacks. 180 × 200 (the ambassador button), 85 × 85, 145 × 55.
    static std::shared_ptr<GlowFrameDisplay> createForAmbassadorButton(const engine::assets::AssetStore& assets,
                                                                       bool addDot = false);
    static std::shared_ptr<GlowFrameDisplay> createSquare(const engine::assets::AssetStore& assets,
                                                          bool addDot = false);
    static std::shared_ptr<GlowFrameDisplay> createRectangular(const engine::assets::AssetStore& assets,
                                                               bool addDot = false);

    // False without a dot; setting it without a dot does nothing.
    bool dotImageVisible() const noexcept;
    void setDotImageVisible(bool visible) noexcept;

    const std::shared_ptr<engine::ui::NineSliceImage>& glowFrameImage() const noexcept { return _glowFrameImage; }
    // Null without a dot.
    const std::shared_ptr<PulseDotImage>& dotImage() const noexcept { return _dotImage; }

private:
    static std::shared_ptr<GlowFrameDisplay> create(const engine::assets::AssetStore& assets, double width,
                                                    double height, bool addDot);

    std::shared_ptr<engine::ui::NineSliceImage> _glowFrameImage;
    std::shared_ptr<PulseDotImage> _dotImage;
};

using GlowFrameDisplayPtr = std::shared_ptr<GlowFrameDisplay>;

}  // namespace tavimore::display::components
