/*
 * Builds the Influence item from the standard item plus its symbol, or an overlapping pair when a
 * second texture is given.
 */
#include "tavimore/display/game/ui/actions/standard/InfluenceActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(InfluenceActionDisplay, "com.veltrane.display.game.ui.actions.standard::InfluenceActionDisplay",
                   StandardActionDisplay)

InfluenceActionDisplay::InfluenceActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                               engine::texture::TexturePtr backgroundTexture,
                                               engine::texture::TexturePtr symbolTexture,
                                               engine::texture::TexturePtr extraSymbolTexture)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // Same layout call and same overlap of 16 as the Explore item, so a change inside
    // overlappingPair moves the symbols of both, and of Research too.
    addSymbols(ActionSymbols::overlappingPair(symbolTexture, extraSymbolTexture, 16));
}

}  // namespace tavimore::display::game::ui::actions::standard
