/*
 * Builds the Move item from the standard item plus the move symbol and a column of one to five
 * arrows.
 */
#include "tavimore/display/game/ui/actions/standard/MoveActionDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(MoveActionDisplay, "com.veltrane.display.game.ui.actions.standard::MoveActionDisplay",
                   StandardActionDisplay)

MoveActionDisplay::MoveActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                     engine::texture::TexturePtr backgroundTexture,
                                     engine::texture::TexturePtr symbolTexture,
                                     engine::texture::TexturePtr arrowTexture, int32_t arrowCount)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // The limits are inclusive: 1 and 5 pass, 0 and 6 throw. The check stands before moveColumn,
    // so that no symbols are built for a count outside the range.
    if (arrowCount < 1 || arrowCount > 5) {
        throw runtime::error::ArgumentError("symbol count has to be between 1 and 5");
    }
    addSymbols(ActionSymbols::moveColumn(symbolTexture, arrowTexture, arrowCount));
}

}  // namespace tavimore::display::game::ui::actions::standard
