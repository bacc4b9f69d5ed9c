/*
 * Lays out one explored sector with a keep and a reject button below it. The hex is built in the
 * initializer list and adds itself to this popup; the constructor body then adds the two buttons,
 * whose triggers leave as the popup's own event. Planets, wormholes and markers are passed on to
 * the hex.
 */
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/ExploreButtons.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ExplorePopupDisplay, "com.veltrane.display.game.ui.popups::ExplorePopupDisplay", PopupDisplay)

ExplorePopupDisplay::ExplorePopupDisplay(int32_t uniqueNumber, int32_t planetCount,
                                         std::shared_ptr<engine::assets::AssetStore> assets,
                                         std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT),
      _hex(uniqueNumber, planetCount, _assetManager, *this, std::trunc((WIDTH - board::HexSize::Normal()->width) / 2),
           HEX_TOP, WIDTH / 2) {
    // The initializer list has already moved `assets` into the base, so the hex and the buttons
    // read `_assetManager` instead.
    const locale::LocaleService& locale = PopupParts::required(texts);
    const double half = WIDTH / 2;
    // The free space on either side of a button centred in its half. For a button 100 wide, (192.5
    // - 100) / 2 = 46.25; the inset and truncation then put keep at 61 and reject at 223.
    const double inHalf = (half - PopupParts::TEXT_BUTTON_WIDTH) / 2;
    _keepButton = ExploreButtons::add(*this, *_assetManager, locale, UIConst::EXPLORE_POPUP_ACCEPT_LABEL,
                                      TRIGGERED_EVENT, 0, std::trunc(inHalf + BUTTON_INSET), BUTTON_TOP);
    _rejectButton = ExploreButtons::add(*this, *_assetManager, locale, UIConst::EXPLORE_POPUP_CANCEL_LABEL,
                                        TRIGGERED_EVENT, -1, std::trunc(half + inHalf - BUTTON_INSET), BUTTON_TOP);
}

std::shared_ptr<board::base::planet::PlanetDisplay> ExplorePopupDisplay::addPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    return _hex.addPlanet(type, firstSpot, secondSpot);
}

std::shared_ptr<components::WormholeImage> ExplorePopupDisplay::addWormholeImage(
    const model::board::HexDirection& direction) {
    return _hex.addWormholeImage(direction);
}

}  // namespace tavimore::display::game::ui::popups
