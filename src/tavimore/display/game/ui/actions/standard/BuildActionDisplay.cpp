/*
 * Builds the Build item by handing tag, font and background to the standard item and adding a
 * stack of one to four build symbols.
 */
#include "tavimore/display/game/ui/actions/standard/BuildActionDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(BuildActionDisplay, "com.veltrane.display.game.ui.actions.standard::BuildActionDisplay",
                   StandardActionDisplay)

BuildActionDisplay::BuildActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                       engine::texture::TexturePtr backgroundTexture,
                                       engine::texture::TexturePtr symbolTexture, int32_t symbolCount)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // Runs after the base constructor, so a null font or background is reported before a bad
    // count; 1 and 4 pass, 0 and 5 throw.
    if (symbolCount < 1 || symbolCount > 4) {
        throw runtime::error::ArgumentError("symbol count has to be between 1 and 4");
    }
    addSymbols(ActionSymbols::buildStack(symbolTexture, symbolCount, 4));
}

}  // namespace tavimore::display::game::ui::actions::standard
