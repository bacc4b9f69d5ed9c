/*
 * Supplies a white planet's parts to the shared colonize popup through its hooks. Body::Planet
 * goes to the marker, the lines and the slots alike, which keeps the callout and the slots under
 * it aligned. Name and picture are borrowed from PlanetInfoPopupDisplay, so a change there shows
 * up here too. The three availability flags are looked up by resource type index.
 */
#include "tavimore/display/game/ui/popups/ColonizeWhitePlanetPopupDisplay.h"

#include <cstddef>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PlanetCallout.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ColonizeWhitePlanetPopupDisplay,
                   "com.veltrane.display.game.ui.popups::ColonizeWhitePlanetPopupDisplay", BaseColonizePopupDisplay)

using Body = PlanetCallout::Body;

ColonizeWhitePlanetPopupDisplay::ColonizeWhitePlanetPopupDisplay(int32_t sectorNumber, bool moneyAvailable,
                                                                 bool scienceAvailable, bool materialsAvailable,
                                                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                                                 std::shared_ptr<const locale::LocaleService> texts)
    : BaseColonizePopupDisplay(std::move(assets), std::move(texts)),
      _available{moneyAvailable, scienceAvailable, materialsAvailable} {
    // Must stay in this constructor's body: the overrides become reachable by virtual calls once
    // the base is constructed, and _available is filled by then.
    build(sectorNumber);
}

engine::displaylist::DisplayObjectPtr ColonizeWhitePlanetPopupDisplay::createPlanetImage() {
    return PlanetCallout::picture(assets(), PlanetInfoPopupDisplay::UNIVERSAL);
}

engine::displaylist::DisplayObjectPtr ColonizeWhitePlanetPopupDisplay::createMarkerImage() {
    return PlanetCallout::marker(assets(), Body::Planet);
}

engine::displaylist::DisplayObjectPtr ColonizeWhitePlanetPopupDisplay::createDiagonalLine(
    const engine::texture::TexturePtr& texture) {
    return PlanetCallout::diagonalLine(texture, Body::Planet);
}

engine::displaylist::DisplayObjectPtr ColonizeWhitePlanetPopupDisplay::createHorizontalLine(
    const engine::texture::TexturePtr& texture) {
    return PlanetCallout::horizontalLine(texture, Body::Planet);
}

std::string ColonizeWhitePlanetPopupDisplay::createName(int32_t sectorNumber) {
    // The null type asks for a name without a resource type; upper-casing happens here, after the
    // name is made.
    return util::TextCase::upperCase(PlanetInfoPopupDisplay::createName(sectorNumber, nullptr));
}

std::string ColonizeWhitePlanetPopupDisplay::createDescription() {
    return PopupParts::gameText(locale(), UIConst::COLONIZE_WHITE_DESCRIPTION_LABEL);
}

int32_t ColonizeWhitePlanetPopupDisplay::createColonies(ColonySlots::Images& images, ColonySlots::Texts& texts) {
    // Both lists are filled with hidden slots; the caller gets their number, 2, and the slots
    // still need a parent.
    ColonySlots::create(assets(), Body::Planet, images, texts);
    return ColonySlots::COUNT;
}

bool ColonizeWhitePlanetPopupDisplay::isResourceTypeAvailable(const model::ResourceType& type) {
    // The constructor stores money, science and materials at places 0, 1 and 2, so the
    // ResourceType indexes must keep that order. With the flags true, false, true, index 1 gives
    // false. The index is not checked and must lie in 0 … 2.
    return _available[static_cast<size_t>(type.index())];
}

}  // namespace tavimore::display::game::ui::popups
