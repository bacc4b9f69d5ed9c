/*
 * Gives the small card its fixed measures and leaves the building to AvatarDisplay's machinery.
 * The constructor hands the shared layout to the base class first, then calls
 * buildVictoryPointCard, which therefore finds the measures already in place.
 */
#include "tavimore/display/components/GameFinishedSmallAvatarDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GameFinishedSmallAvatarDisplay, "com.veltrane.display.components::GameFinishedSmallAvatarDisplay",
                   AvatarDisplay)

const AvatarDisplay::Layout& GameFinishedSmallAvatarDisplay::cardLayout() {
    // A function-local static, because the base class receives it before this class's own part is
    // constructed; the reference stays valid after the call.
    static const Layout layout{WIDTH, HEIGHT, 0.65, 10, 30, "hero_glow_14pt", 5, NameCase::FoldThenUpper,
                               35,    0,      -1,   1,  0};
    return layout;
}

GameFinishedSmallAvatarDisplay::GameFinishedSmallAvatarDisplay(
    std::string_view playerName, uint32_t color, const std::optional<std::string>& vp,
    engine::texture::TexturePtr characterTexture, engine::texture::TexturePtr descBackgroundTexture,
    engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr symbolBackgroundTexture,
    engine::texture::TexturePtr vpBackgroundTexture, engine::texture::TexturePtr vpTexture,
    const engine::assets::AssetStore& assets)
    : AvatarDisplay(cardLayout()) {
    // Textures are moved through, so the parameters are empty after this call.
    buildVictoryPointCard(playerName, color, vp, std::move(characterTexture), std::move(descBackgroundTexture),
                          std::move(symbolTexture), std::move(symbolBackgroundTexture), std::move(vpBackgroundTexture),
                          std::move(vpTexture), assets);
}

}  // namespace tavimore::display::components
