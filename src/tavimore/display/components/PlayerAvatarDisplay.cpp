/*
 * Builds a portrait card entirely in its constructor, on top of the shared AvatarDisplay base. The
 * layout goes to the base first; the portrait and band, the badge and the text lines are then
 * added in that order. Which optional parts appear depends on the arguments alone.
 */
#include "tavimore/display/components/PlayerAvatarDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(PlayerAvatarDisplay, "com.veltrane.display.components::PlayerAvatarDisplay", AvatarDisplay)

const AvatarDisplay::Layout& PlayerAvatarDisplay::cardLayout() {
    // A static function with a static local, because it runs before the base part of the card
    // exists. Every card shares this one layout.
    static const Layout layout{WIDTH, HEIGHT, 1, 0, 40, "hero_glow_30pt", 2, NameCase::AsGiven, 35, 4, -6, 5, -5};
    return layout;
}

PlayerAvatarDisplay::PlayerAvatarDisplay(std::string_view playerName, std::optional<std::string_view> speciesName,
                                         uint32_t color, engine::texture::TexturePtr characterTexture,
                                         engine::texture::TexturePtr descBackgroundTexture,
                                         engine::texture::TexturePtr symbolTexture,
                                         engine::texture::TexturePtr symbolBackgroundTexture,
                                         const engine::assets::AssetStore& assets)
    : AvatarDisplay(cardLayout()) {
    addPortraitAndBand(std::move(characterTexture), std::move(descBackgroundTexture));
    // Tested before either texture is moved from; one texture alone gives no badge.
    if (symbolTexture && symbolBackgroundTexture) {
        addSymbolBadge(color, std::move(symbolTexture), std::move(symbolBackgroundTexture));
    }
    // Without a species line the name sits lower, in the middle of the band.
    addNameLine(playerName, bandTop() + (speciesName ? layout().nameY : 12), assets);
    if (speciesName) {
        addSpeciesLine(*speciesName, assets);
    }
}

}  // namespace tavimore::display::components
