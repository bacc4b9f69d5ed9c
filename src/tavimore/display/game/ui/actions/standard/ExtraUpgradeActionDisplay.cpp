/*
 * Builds the larger Upgrade item, for three or four parts, from the standard item plus a group of
 * equal symbols.
 */
#include "tavimore/display/game/ui/actions/standard/ExtraUpgradeActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(ExtraUpgradeActionDisplay,
                   "com.veltrane.display.game.ui.actions.standard::ExtraUpgradeActionDisplay", StandardActionDisplay)

ExtraUpgradeActionDisplay::ExtraUpgradeActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                                     engine::texture::TexturePtr backgroundTexture,
                                                     engine::texture::TexturePtr symbolTexture, bool quadrupleUpgrade)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // The flag only picks the group: false, the default, gives the triangle of three and true the
    // square of four, all from one texture.
    addSymbols(ActionSymbols::extraUpgrade(symbolTexture, quadrupleUpgrade));
}

}  // namespace tavimore::display::game::ui::actions::standard
