/*
 * Builds the whole popup in the constructor, adding children from back to front: picture and
 * callout, title and type line, label, then a single colony slot. PlanetCallout supplies the
 * geometry, OrbitalTypeLine the coloured words and ColonySlots the slot, with callout, label and
 * slot all using the same Body value. The state and the texts are read once here, and this class
 * does not keep the locale service.
 */
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/ResourceConst.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/OrbitalTypeLine.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(OrbitalInfoPopupDisplay, "com.veltrane.display.game.ui.popups::OrbitalInfoPopupDisplay",
                   PopupDisplay)

OrbitalInfoPopupDisplay::OrbitalInfoPopupDisplay(bool populated, std::shared_ptr<engine::assets::AssetStore> assets,
                                                 std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    // `assets` was moved into the base and is empty by now, so the store has to be reached through
    // the base's member.
    const engine::assets::AssetStore& store = *_assetManager;
    using Body = PlanetCallout::Body;
    addChild(PlanetCallout::picture(store, PICTURE));
    addChild(PlanetCallout::marker(store, Body::Orbital));
    const engine::texture::TexturePtr rule = PopupParts::texture(store, PlanetCallout::RULE_TEXTURE);
    addChild(PlanetCallout::diagonalLine(rule, Body::Orbital));
    addChild(PlanetCallout::horizontalLine(rule, Body::Orbital));

    _title =
        PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(locale, UIConst::ORBITAL_INFO_POPUP_ORBITAL_LABEL));
    addChild(_title);
    _typeTexts = OrbitalTypeLine::create(store, locale, WIDTH);
    for (const auto& text : _typeTexts) addChild(text);

    // The label hangs on the bend of the callout, about (196, 102) for an orbital. Its 22-high box
    // therefore starts near (200, 76) and ends at 98, 4 above the rule.
    const runtime::geom::Point start = PlanetCallout::ruleStart(Body::Orbital);
    auto label = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, 200, 22,
                                  PopupParts::gameText(locale, UIConst::ORBITAL_INFO_POPUP_POPULATION_LABEL),
                                  PopupParts::GLOW_BLUE, engine::text::HAlign::Left);
    label->setPosition(start.x + 4, start.y - 26);
    addChild(label);

    ColonySlots::create(store, Body::Orbital, _slotImages, _slotTexts);
    // One place only: the second slot is never made part of the popup.
    addChild(_slotImages[0]);
    addChild(_slotTexts[0]);
    // Index 0 is the slot added above; the state name comes out as "normal_colonized" or
    // "normal_empty".
    ColonySlots::show(store, _slotImages, _slotTexts, 0, std::string("normal_") + (populated ? "colonized" : "empty"),
                      PopupParts::gameText(locale, populated ? UIConst::ORBITAL_INFO_POPUP_POPULATED_LABEL
                                                             : UIConst::ORBITAL_INFO_POPUP_UNPOPULATED_LABEL));
}

}  // namespace tavimore::display::game::ui::popups
