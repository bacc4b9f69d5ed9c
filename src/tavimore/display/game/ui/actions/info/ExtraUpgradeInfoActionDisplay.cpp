/*
 * Builds the base row with the species pair on the left of the text, then adds the group of
 * upgrade symbols that ActionSymbols makes. There is no drawing code here: the base's
 * batchContents ends with batchSymbols.
 */
#include "tavimore/display/game/ui/actions/info/ExtraUpgradeInfoActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(ExtraUpgradeInfoActionDisplay,
                   "com.veltrane.display.game.ui.actions.info::ExtraUpgradeInfoActionDisplay", InfoActionDisplay)

ExtraUpgradeInfoActionDisplay::ExtraUpgradeInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                                             engine::texture::TexturePtr backgroundTexture,
                                                             engine::texture::TexturePtr symbolTexture,
                                                             bool quadrupleUpgrade,
                                                             engine::texture::TexturePtr speciesBgSymbolTexture,
                                                             engine::texture::TexturePtr speciesSymbolTexture,
                                                             uint32_t speciesColor)
    : InfoActionDisplay(text, std::move(font), std::move(backgroundTexture), std::move(speciesBgSymbolTexture),
                        std::move(speciesSymbolTexture), speciesColor) {
    // quadrupleUpgrade picks the group: false, the default, gives the three symbols and true the
    // four. The species arguments have been moved into the base by now, but symbolTexture is still
    // intact.
    addSymbols(ActionSymbols::extraUpgrade(symbolTexture, quadrupleUpgrade));
}

}  // namespace tavimore::display::game::ui::actions::info
