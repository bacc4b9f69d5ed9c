/*
 * Builds the base row with its text and species pair, then checks the symbol count and hands the
 * stack made by ActionSymbols to addSymbols. The species textures go in as the base's left pair;
 * the right pair's texture keeps its null default, so that pair is left out.
 */
#include "tavimore/display/game/ui/actions/info/BuildInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(BuildInfoActionDisplay, "com.veltrane.display.game.ui.actions.info::BuildInfoActionDisplay",
                   InfoActionDisplay)

BuildInfoActionDisplay::BuildInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                               engine::texture::TexturePtr backgroundTexture,
                                               engine::texture::TexturePtr symbolTexture, int32_t symbolCount,
                                               engine::texture::TexturePtr speciesBgSymbolTexture,
                                               engine::texture::TexturePtr speciesSymbolTexture, uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // Both ends are allowed: 2 and 4 pass, 1 and 5 throw. The base row is already built by then,
    // but no symbol has been made.
    if (symbolCount < 2 || symbolCount > 4) {
        throw runtime::error::ArgumentError("symbol count has to be between 2 and 4");
    }
    addSymbols(ActionSymbols::buildStack(symbolTexture, symbolCount, 0));
}

}  // namespace tavimore::display::game::ui::actions::info
