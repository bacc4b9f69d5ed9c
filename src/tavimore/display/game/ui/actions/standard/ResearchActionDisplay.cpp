/*
 * Builds the Research item from the standard item plus its symbol, or an overlapping pair when a
 * second texture is given.
 */
#include "tavimore/display/game/ui/actions/standard/ResearchActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(ResearchActionDisplay, "com.veltrane.display.game.ui.actions.standard::ResearchActionDisplay",
                   StandardActionDisplay)

ResearchActionDisplay::ResearchActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                             engine::texture::TexturePtr backgroundTexture,
                                             engine::texture::TexturePtr symbolTexture,
                                             engine::texture::TexturePtr extraSymbolTexture)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // The overlap of 19 is this item's own; Explore and Influence pass 16 to the same call.
    // Without an extra texture there is a single symbol.
    addSymbols(ActionSymbols::overlappingPair(symbolTexture, extraSymbolTexture, 19));
}

}  // namespace tavimore::display::game::ui::actions::standard
