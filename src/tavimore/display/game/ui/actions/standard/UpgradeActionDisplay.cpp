/*
 * Builds the smaller Upgrade item, for one or two parts, from the standard item plus its upgrade
 * symbols.
 */
#include "tavimore/display/game/ui/actions/standard/UpgradeActionDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(UpgradeActionDisplay, "com.veltrane.display.game.ui.actions.standard::UpgradeActionDisplay",
                   StandardActionDisplay)

UpgradeActionDisplay::UpgradeActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                           engine::texture::TexturePtr backgroundTexture,
                                           engine::texture::TexturePtr symbolTexture, bool doubleUpgrade)
    : StandardActionDisplay(std::move(tag), std::move(tagFont), std::move(backgroundTexture)) {
    // The flag defaults to true, so a caller that leaves it out gets two symbols; one symbol needs
    // an explicit false.
    addSymbols(ActionSymbols::upgrade(symbolTexture, doubleUpgrade));
}

}  // namespace tavimore::display::game::ui::actions::standard
