/*
 * Composes a glowing frame and an optional dot as two additive images in a fixed-size sprite. The
 * public factories differ in their dimensions and all go through create, which looks up the
 * textures and turns a missing one into an argument error. The dot may be absent for the frame's
 * whole life, so the visibility methods test for it.
 */
#include "tavimore/display/components/GlowFrameDisplay.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/PulseDotImage.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GlowFrameDisplay, "com.veltrane.display.components::GlowFrameDisplay", FixedSizeSprite)

using engine::render::BlendMode;

GlowFrameDisplay::GlowFrameDisplay(double width, double height, engine::texture::TexturePtr glowFrameTexture,
                                   engine::texture::TexturePtr dotTexture)
    : FixedSizeSprite(width, height, false) {
    // The rectangle marks the stretching centre, so the corners keep their size when setSize fits
    // the frame to its width and height.
    _glowFrameImage =
        std::make_shared<engine::ui::NineSliceImage>(std::move(glowFrameTexture), runtime::geom::Rectangle(11, 11, 4, 4));
    _glowFrameImage->setBlendMode(BlendMode::Add);
    _glowFrameImage->setSize(width, height);
    _glowFrameImage->setColor(GLOW_COLOR);
    addChild(_glowFrameImage);
    if (dotTexture) {
        _dotImage = std::make_shared<PulseDotImage>(std::move(dotTexture));
        _dotImage->setBlendMode(BlendMode::Add);
        // With the pivot at its middle, the dot is placed by its centre. A 145 × 55 frame puts it
        // at (72, 51), the 72.5 being truncated, and an 85 × 85 frame at (42, 81).
        _dotImage->setPivotX(_dotImage->texture()->width() / 2);
        _dotImage->setPivotY(_dotImage->texture()->height() / 2);
        _dotImage->setPosition(std::trunc(width / 2), height - 4);
        // Added after the frame, so the dot is drawn over the rim.
        addChild(_dotImage);
    }
}

std::shared_ptr<GlowFrameDisplay> GlowFrameDisplay::create(const engine::assets::AssetStore& assets, double width,
                                                           double height, bool addDot) {
    auto required = [&](const char* name) {
        engine::texture::TexturePtr t = assets.texture(name);
        if (!t) {
            throw runtime::error::ArgumentError(std::string("no texture named ") + name);
        }
        return t;
    };
    // The dot texture is looked up just when it is wanted, so a store without it can still serve
    // frames that have no dot.
    return std::make_shared<GlowFrameDisplay>(width, height, required(FRAME_TEXTURE),
                                              addDot ? required(DOT_TEXTURE) : nullptr);
}

std::shared_ptr<GlowFrameDisplay> GlowFrameDisplay::createForAmbassadorButton(const engine::assets::AssetStore& assets,
                                                                              bool addDot) {
    return create(assets, 180, 200, addDot);
}

std::shared_ptr<GlowFrameDisplay> GlowFrameDisplay::createSquare(const engine::assets::AssetStore& assets, bool addDot) {
    return create(assets, 85, 85, addDot);
}

std::shared_ptr<GlowFrameDisplay> GlowFrameDisplay::createRectangular(const engine::assets::AssetStore& assets,
                                                                      bool addDot) {
    return create(assets, 145, 55, addDot);
}

bool GlowFrameDisplay::dotImageVisible() const noexcept {
    // Reports the dot's own flag; a hidden parent does not change the answer.
    return _dotImage && _dotImage->visible();
}

void GlowFrameDisplay::setDotImageVisible(bool visible) noexcept {
    if (_dotImage) {
        _dotImage->setVisible(visible);
    }
}

}  // namespace tavimore::display::components
