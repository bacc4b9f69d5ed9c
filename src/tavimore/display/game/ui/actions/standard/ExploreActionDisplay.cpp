/*
 * Builds the Explore item from the standard item plus either one symbol or an overlapping pair
 * made of two textures.
 */
#include "tavimore/display/game/ui/actions/standard/ExploreActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(ExploreActionDisplay, "com.veltrane.display.game.ui.actions.standard::ExploreActionDisplay",
                   StandardActionDisplay)

ExploreActionDisplay::ExploreActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                           engine::texture::TexturePtr backgroundTexture,
                                           engine::texture::TexturePtr symbolTexture,
                                           engine::texture::TexturePtr extraSymbolTexture)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // A null extra texture, the default, gives the single symbol; otherwise the two overlap by 16,
    // less than the 19 of the Research item.
    addSymbols(ActionSymbols::overlappingPair(symbolTexture, extraSymbolTexture, 16));
}

}  // namespace tavimore::display::game::ui::actions::standard
