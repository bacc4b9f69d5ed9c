/*
 * Shows a single ship card, centred near the top of a fixed 425 by 210 popup, and leaves later
 * changes to the inline setters, which forward straight to that card.
 */
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(SpecialFleetInfoPopupDisplay, "com.veltrane.display.game.ui.popups::SpecialFleetInfoPopupDisplay",
                   PopupDisplay)

SpecialFleetInfoPopupDisplay::SpecialFleetInfoPopupDisplay(const std::string& name, const std::string& count,
                                                           std::shared_ptr<engine::assets::AssetStore> assets,
                                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)) {
    // Reads the member, because the parameter has already been moved into it.
    _card = std::make_shared<components::ShipDataDisplay>("right", name, count, *_assetManager,
                                                          PopupParts::required(_texts));
    // Truncation keeps x a whole number when the leftover width is odd.
    _card->setPosition(std::trunc((WIDTH - components::GenericDataDisplay::WIDTH) / 2), TOP_MARGIN);
    addChild(_card);
}

}  // namespace tavimore::display::game::ui::popups
