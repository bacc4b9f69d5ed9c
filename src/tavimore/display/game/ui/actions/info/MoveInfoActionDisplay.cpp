/*
 * Builds the base row with the species pair on the left of the text, then checks arrowCount and
 * adds the move symbol with its column of arrows from ActionSymbols. The base does the drawing,
 * with these symbols last.
 */
#include "tavimore/display/game/ui/actions/info/MoveInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(MoveInfoActionDisplay, "com.veltrane.display.game.ui.actions.info::MoveInfoActionDisplay",
                   InfoActionDisplay)

MoveInfoActionDisplay::MoveInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                             engine::texture::TexturePtr backgroundTexture,
                                             engine::texture::TexturePtr symbolTexture,
                                             engine::texture::TexturePtr arrowTexture, int32_t arrowCount,
                                             engine::texture::TexturePtr speciesBgSymbolTexture,
                                             engine::texture::TexturePtr speciesSymbolTexture, uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // Both ends are allowed: 1 and 5 pass, 0 and 6 throw. The check stands before moveColumn, so
    // that helper is only called from here with a count in range.
    if (arrowCount < 1 || arrowCount > 5) {
        throw runtime::error::ArgumentError("symbol count has to be between 1 and 5");
    }
    addSymbols(ActionSymbols::moveColumn(symbolTexture, arrowTexture, arrowCount));
}

}  // namespace tavimore::display::game::ui::actions::info
