/*
 * Builds the smaller set-up card with the same two steps as the large one: the base takes the
 * static layout, then buildSetupCard adds the parts. The button it returns is kept so that
 * infoButton can hand it out.
 */
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(SetupGameSmallAvatarDisplay, "com.veltrane.display.components::SetupGameSmallAvatarDisplay",
                   AvatarDisplay)

const AvatarDisplay::Layout& SetupGameSmallAvatarDisplay::cardLayout() {
    // Made on the first call and shared by all small cards, so the reference given to the base
    // stays valid after the constructor ends.
    static const Layout layout{WIDTH, HEIGHT, 0.7, 10, 30, "hero_glow_14pt", 5, NameCase::UpperThenFold, 0, 0, 0, 0, 0};
    return layout;
}

SetupGameSmallAvatarDisplay::SetupGameSmallAvatarDisplay(
    std::string_view playerName, uint32_t color, const std::string& infoString,
    engine::texture::TexturePtr characterTexture, engine::texture::TexturePtr descBackgroundTexture,
    engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr symbolBackgroundTexture,
    engine::texture::TexturePtr infoBackgroundTexture, const engine::assets::AssetStore& assets)
    : AvatarDisplay(cardLayout()) {
    // The result is null when symbolTexture is null, so callers of infoButton must test it.
    _infoButton =
        buildSetupCard(playerName, color, infoString, std::move(characterTexture), std::move(descBackgroundTexture),
                       std::move(symbolTexture), std::move(symbolBackgroundTexture), std::move(infoBackgroundTexture),
                       0.65, 70, assets);
}

}  // namespace tavimore::display::components
