/*
 * Builds the base row with the species pair on the left of the text, then adds an overlapping pair
 * of symbols from ActionSymbols. Drawing and the refusal of touches are left to the base.
 */
#include "tavimore/display/game/ui/actions/info/InfluenceInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(InfluenceInfoActionDisplay, "com.veltrane.display.game.ui.actions.info::InfluenceInfoActionDisplay",
                   InfoActionDisplay)

InfluenceInfoActionDisplay::InfluenceInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                                       engine::texture::TexturePtr backgroundTexture,
                                                       engine::texture::TexturePtr symbolTexture,
                                                       engine::texture::TexturePtr extraSymbolTexture,
                                                       engine::texture::TexturePtr speciesBgSymbolTexture,
                                                       engine::texture::TexturePtr speciesSymbolTexture,
                                                       uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // The research row calls the same helper with 19 in place of 16, so a change inside
    // overlappingPair shows in both rows. extraSymbolTexture is null unless the caller gives one.
    addSymbols(ActionSymbols::overlappingPair(symbolTexture, extraSymbolTexture, 16));
}

}  // namespace tavimore::display::game::ui::actions::info
