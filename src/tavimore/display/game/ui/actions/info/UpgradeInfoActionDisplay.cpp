/*
 * Builds the base row with the species pair on the left of the text, then adds one or two upgrade
 * symbols from ActionSymbols, which the base draws after text and pair.
 */
#include "tavimore/display/game/ui/actions/info/UpgradeInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(UpgradeInfoActionDisplay, "com.veltrane.display.game.ui.actions.info::UpgradeInfoActionDisplay",
                   InfoActionDisplay)

UpgradeInfoActionDisplay::UpgradeInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                                   engine::texture::TexturePtr backgroundTexture,
                                                   engine::texture::TexturePtr symbolTexture, bool doubleUpgrade,
                                                   engine::texture::TexturePtr speciesBgSymbolTexture,
                                                   engine::texture::TexturePtr speciesSymbolTexture,
                                                   uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // doubleUpgrade defaults to true, so a caller that leaves it out gets two symbols; false gives
    // one.
    addSymbols(ActionSymbols::upgrade(symbolTexture, doubleUpgrade));
}

}  // namespace tavimore::display::game::ui::actions::info
