/*
 * Builds the larger set-up card: the constructor hands a fixed layout to AvatarDisplay, then lets
 * buildSetupCard assemble the parts and keeps the info button it returns. The smaller set-up card
 * follows the same path with other numbers.
 */
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(SetupGameLargeAvatarDisplay, "com.veltrane.display.components::SetupGameLargeAvatarDisplay",
                   AvatarDisplay)

const AvatarDisplay::Layout& SetupGameLargeAvatarDisplay::cardLayout() {
    // The five zeros at the end fill the fields that PlayerAvatarDisplay sets to 35, 4, -6, 5 and
    // -5.
    static const Layout layout{WIDTH, HEIGHT, 0.95, 10, 60, "hero_glow_30pt", 0, NameCase::UpperThenFold,
                               0,     0,      0,    0,  0};
    return layout;
}

SetupGameLargeAvatarDisplay::SetupGameLargeAvatarDisplay(
    std::string_view playerName, uint32_t color, const std::string& infoString,
    engine::texture::TexturePtr characterTexture, engine::texture::TexturePtr descBackgroundTexture,
    engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr symbolBackgroundTexture,
    engine::texture::TexturePtr infoBackgroundTexture, const engine::assets::AssetStore& assets)
    : AvatarDisplay(cardLayout()) {
    // Runs in the body because the base must already hold its layout; the textures are handed over
    // here and are not used afterwards.
    _infoButton =
        buildSetupCard(playerName, color, infoString, std::move(characterTexture), std::move(descBackgroundTexture),
                       std::move(symbolTexture), std::move(symbolBackgroundTexture), std::move(infoBackgroundTexture),
                       0.75, 130, assets);
}

}  // namespace tavimore::display::components
