/*
 * Shows two sector hexes next to each other with a button to keep either one and a third to reject
 * both. Each side is an ExploreHex that is given this popup and its own position, and the left and
 * right methods pass their arguments on to the matching one. The constructor places hexes and keep
 * buttons with leftPlace() and rightPlace(), so a button sits centred under its hex.
 */
#include "tavimore/display/game/ui/popups/DoubleExplorePopupDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/ExploreButtons.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(DoubleExplorePopupDisplay, "com.veltrane.display.game.ui.popups::DoubleExplorePopupDisplay",
                   PopupDisplay)

double DoubleExplorePopupDisplay::leftPlace(double width) { return std::trunc((HALF_WIDTH - width) / 2) + INSET; }

// Mirrors leftPlace() about the popup's centre line. For a width of 200, leftPlace gives 75 + 15 =
// 90 and this gives 350 + 75 - 15 = 410, so the centres fall on 190 and 510, the two fixed rim
// centres.
double DoubleExplorePopupDisplay::rightPlace(double width) {
    return HALF_WIDTH + std::trunc((HALF_WIDTH - width) / 2) - INSET;
}

// Both hexes are built in the initialiser list from _assetManager, which works because the base
// class is initialised before the members. The locale service is only checked in the body, after
// the hexes exist, and is not stored: the button labels are fixed at construction.
DoubleExplorePopupDisplay::DoubleExplorePopupDisplay(int32_t leftUniqueNumber, int32_t leftPlanetCount,
                                                     int32_t rightUniqueNumber, int32_t rightPlanetCount,
                                                     std::shared_ptr<engine::assets::AssetStore> assets,
                                                     std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT),
      _left(leftUniqueNumber, leftPlanetCount, _assetManager, *this, leftPlace(board::HexSize::Normal()->width),
            HEX_TOP, LEFT_RIM_CENTRE),
      _right(rightUniqueNumber, rightPlanetCount, _assetManager, *this, rightPlace(board::HexSize::Normal()->width),
             HEX_TOP, RIGHT_RIM_CENTRE) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    const double w = PopupParts::TEXT_BUTTON_WIDTH;
    // The number passed after the event name is the choice that button reports: 0, 1 or -1. It has
    // to stay in step with the order of the host's list.
    _keepLeft = ExploreButtons::add(*this, *_assetManager, locale, UIConst::DOUBLE_EXPLORE_POPUP_ACCEPT_LEFT_LABEL,
                                    TRIGGERED_EVENT, 0, leftPlace(w), BUTTON_TOP);
    _keepRight = ExploreButtons::add(*this, *_assetManager, locale, UIConst::DOUBLE_EXPLORE_POPUP_ACCEPT_RIGHT_LABEL,
                                     TRIGGERED_EVENT, 1, rightPlace(w), BUTTON_TOP);
    _reject = ExploreButtons::add(*this, *_assetManager, locale, UIConst::DOUBLE_EXPLORE_POPUP_CANCEL_LABEL,
                                  TRIGGERED_EVENT, -1, std::trunc((WIDTH - w) / 2), BUTTON_TOP);
}

// secondSpot defaults to null and is passed on as it is.
std::shared_ptr<board::base::planet::PlanetDisplay> DoubleExplorePopupDisplay::addLeftHexPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    return _left.addPlanet(type, firstSpot, secondSpot);
}

std::shared_ptr<components::WormholeImage> DoubleExplorePopupDisplay::addLeftHexWormholeImage(
    const model::board::HexDirection& direction) {
    return _left.addWormholeImage(direction);
}

std::shared_ptr<board::base::planet::PlanetDisplay> DoubleExplorePopupDisplay::addRightHexPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    return _right.addPlanet(type, firstSpot, secondSpot);
}

std::shared_ptr<components::WormholeImage> DoubleExplorePopupDisplay::addRightHexWormholeImage(
    const model::board::HexDirection& direction) {
    return _right.addWormholeImage(direction);
}

}  // namespace tavimore::display::game::ui::popups
