/*
 * Builds the base row with the species pair on the left of the text, then adds an overlapping pair
 * of symbols from ActionSymbols. Drawing and the refusal of touches are left to the base.
 */
#include "tavimore/display/game/ui/actions/info/ResearchInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(ResearchInfoActionDisplay, "com.veltrane.display.game.ui.actions.info::ResearchInfoActionDisplay",
                   InfoActionDisplay)

ResearchInfoActionDisplay::ResearchInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                                     engine::texture::TexturePtr backgroundTexture,
                                                     engine::texture::TexturePtr symbolTexture,
                                                     engine::texture::TexturePtr extraSymbolTexture,
                                                     engine::texture::TexturePtr speciesBgSymbolTexture,
                                                     engine::texture::TexturePtr speciesSymbolTexture,
                                                     uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // The influence row calls the same helper with 16 in place of 19; the number is set per row,
    // while the rest of the pair's layout is shared through overlappingPair.
    addSymbols(ActionSymbols::overlappingPair(symbolTexture, extraSymbolTexture, 19));
}

}  // namespace tavimore::display::game::ui::actions::info
