/*
 * Supplies the orbital's parts to the shared colonize popup by overriding its hooks. Pictures,
 * marker and callout lines come from PlanetCallout and the slots from ColonySlots, with
 * Body::Orbital passed throughout so that lines, marker and slots fit together. The availability
 * flags from the constructor decide which resource types are offered.
 */
#include "tavimore/display/game/ui/popups/ColonizeOrbitalPopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PlanetCallout.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ColonizeOrbitalPopupDisplay, "com.veltrane.display.game.ui.popups::ColonizeOrbitalPopupDisplay",
                   BaseColonizePopupDisplay)

using Body = PlanetCallout::Body;

ColonizeOrbitalPopupDisplay::ColonizeOrbitalPopupDisplay(int32_t sectorNumber, bool moneyAvailable,
                                                         bool scienceAvailable,
                                                         std::shared_ptr<engine::assets::AssetStore> assets,
                                                         std::shared_ptr<const locale::LocaleService> texts)
    : BaseColonizePopupDisplay(std::move(assets), std::move(texts)),
      _moneyAvailable(moneyAvailable),
      _scienceAvailable(scienceAvailable) {
    // Called from this body because virtual calls made inside the base constructor would not reach
    // these overrides. The flags must be set before it runs, as isResourceTypeAvailable reads
    // them.
    build(sectorNumber);
}

engine::displaylist::DisplayObjectPtr ColonizeOrbitalPopupDisplay::createPlanetImage() {
    return PlanetCallout::picture(assets(), "orbital");
}

engine::displaylist::DisplayObjectPtr ColonizeOrbitalPopupDisplay::createMarkerImage() {
    return PlanetCallout::marker(assets(), Body::Orbital);
}

engine::displaylist::DisplayObjectPtr ColonizeOrbitalPopupDisplay::createDiagonalLine(
    const engine::texture::TexturePtr& texture) {
    return PlanetCallout::diagonalLine(texture, Body::Orbital);
}

engine::displaylist::DisplayObjectPtr ColonizeOrbitalPopupDisplay::createHorizontalLine(
    const engine::texture::TexturePtr& texture) {
    return PlanetCallout::horizontalLine(texture, Body::Orbital);
}

// The sector number is ignored, so two orbitals in different sectors carry the same name.
std::string ColonizeOrbitalPopupDisplay::createName(int32_t) {
    return PopupParts::gameText(locale(), UIConst::ORBITAL_LABEL);
}

std::string ColonizeOrbitalPopupDisplay::createDescription() {
    return PopupParts::gameText(locale(), UIConst::COLONIZE_ORBITAL_DESCRIPTION_LABEL);
}

// The slots come back hidden and not yet added to a parent; the result is the number of slots
// filled, 2.
int32_t ColonizeOrbitalPopupDisplay::createColonies(ColonySlots::Images& images, ColonySlots::Texts& texts) {
    ColonySlots::create(assets(), Body::Orbital, images, texts);
    return ColonySlots::COUNT;
}

bool ColonizeOrbitalPopupDisplay::isResourceTypeAvailable(const model::ResourceType& type) {
    // Types are compared by address, so the argument must be the shared ResourceType object
    // itself; a copy would match neither line and count as unavailable. Materials falls through to
    // false.
    if (&type == model::ResourceType::Money().get()) return _moneyAvailable;
    if (&type == model::ResourceType::Science().get()) return _scienceAvailable;
    return false;
}

}  // namespace tavimore::display::game::ui::popups
