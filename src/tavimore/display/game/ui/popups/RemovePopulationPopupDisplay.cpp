/*
 * Shows returned population as two pictures with rows of dots, above three production rows. The
 * constructor fixes the number of dots for good; later calls only swap dot textures and dim a
 * picture. Both setActive calls for planets and orbitals go through one helper, and level calls go
 * to the row of the resource type. Nothing here links the dots to the levels, so the host has to
 * update both after a press.
 */
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/ProductionRows.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(RemovePopulationPopupDisplay, "com.veltrane.display.game.ui.popups::RemovePopulationPopupDisplay",
                   PopupDisplay)

using engine::render::BlendMode;

namespace {

// Moves a transformed picture so that its bounds start at (x, y).
void placeBounds(engine::displaylist::DisplayObject& object, const engine::displaylist::DisplayObject& space, double x,
                 double y) {
    // Mirroring and rotation move the visible corner away from the object's position, so the
    // position is shifted by the distance the bounds are off. A picture at x 0 with bounds from
    // -80 to 0 and a target of 400 moves to 0 + 400 + 80 = 480. The space has to be the object's
    // parent, as positions are in the parent's coordinates.
    const runtime::geom::Rectangle b = object.getBounds(&space);
    object.setPosition(object.x() + x - b.x, object.y() + y - b.y);
}

}  // namespace

RemovePopulationPopupDisplay::RemovePopulationPopupDisplay(int32_t planetPopulation, int32_t orbitalPopulation,
                                                           std::shared_ptr<engine::assets::AssetStore> assets,
                                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& text = PopupParts::required(texts);
    const engine::assets::AssetStore& store = *_assetManager;
    _title = PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(text, UIConst::REMOVE_POPULATION_TITLE_LABEL));
    addChild(_title);
    // Planets are tested first, so 0 and 0 gives the orbitals text, 2 and 0 the planets text, and
    // 2 and 1 the text for both.
    const std::string_view subtitle = planetPopulation == 0    ? UIConst::REMOVE_POPULATION_DESCRIPTION_ORBITALS_LABEL
                                      : orbitalPopulation == 0 ? UIConst::REMOVE_POPULATION_DESCRIPTION_PLANETS_LABEL
                                                               : UIConst::REMOVE_POPULATION_DESCRIPTION_BOTH_LABEL;
    _subtitle = PopupParts::inGameSubtitle(store, WIDTH, PopupParts::gameText(text, subtitle));
    addChild(_subtitle);

    _dotActive = PopupParts::texture(store, "ui/popup/remove_population/dot_active");
    _dotInactive = PopupParts::texture(store, "ui/popup/remove_population/dot_inactive");
    // The dot's width serves as the step between dots and also as their height above the picture.
    const double dot = _dotActive->width();

    _planet = PopupParts::image(store, "ui/popup/planet_info/planets/universal");
    // The negative scale mirrors the picture, so its position alone does not tell where its left
    // edge is.
    _planet->setScaleX(-0.8);
    _planet->setScaleY(0.8);
    _planet->setAlpha(planetPopulation > 0 ? 1 : EMPTY_ALPHA);
    addChild(_planet);
    // The width is measured after scaling and after adding to the popup, because the right edge is
    // to end up at 550 - 70 = 480.
    const double planetWidth = _planet->getBounds(this).width;
    placeBounds(*_planet, *this, WIDTH - PICTURE_INSET - planetWidth, PICTURES_TOP);

    _orbital = PopupParts::image(store, "ui/popup/planet_info/planets/orbital");
    _orbital->setScaleX(-0.7);
    _orbital->setScaleY(0.7);
    // The quarter turn swaps the drawn width and height, which is why the bounds are used for
    // placing here too.
    _orbital->setRotation(M_PI / 2);
    _orbital->setAlpha(orbitalPopulation > 0 ? 1 : EMPTY_ALPHA);
    addChild(_orbital);
    placeBounds(*_orbital, *this, PICTURE_INSET, PICTURES_TOP);

    const runtime::geom::Rectangle planetBox = _planet->getBounds(this);
    // Dots run leftwards from the picture's right edge at 480: were a dot 20 wide, the first would
    // start at 460 and the second at 440. A count of 0 or less makes none.
    for (int32_t i = 0; i < planetPopulation; ++i) {
        auto image = std::make_shared<engine::displaylist::Image>(_dotActive);
        image->setBlendMode(BlendMode::Add);
        image->setPosition(planetBox.x + planetBox.width - (i + 1) * dot, planetBox.y - dot);
        addChild(image);
        _planetDots.push_back(std::move(image));
    }
    const runtime::geom::Rectangle orbitalBox = _orbital->getBounds(this);
    // These run rightwards from the left edge at 70, mirroring the planet's dots.
    for (int32_t i = 0; i < orbitalPopulation; ++i) {
        auto image = std::make_shared<engine::displaylist::Image>(_dotActive);
        image->setBlendMode(BlendMode::Add);
        image->setPosition(orbitalBox.x + i * dot, orbitalBox.y - dot);
        addChild(image);
        _orbitalDots.push_back(std::move(image));
    }

    _rows = ProductionRows::addTo(*this, store, WIDTH, HEIGHT, ROW_PITCH, ROWS_BOTTOM_INSET, true,
                                  PLUS_TRIGGERED_EVENT, MINUS_TRIGGERED_EVENT);
}

ProductionTrackRow& RemovePopulationPopupDisplay::row(const model::ResourceType& type) const {
    return *_rows.at(static_cast<size_t>(type.index()));
}

void RemovePopulationPopupDisplay::setupProductionLevel(const model::ResourceType& type, int32_t level,
                                                        int32_t value) {
    row(type).setupLevel(level, value);
}

void RemovePopulationPopupDisplay::setResourceProductionLevel(const model::ResourceType& type, int32_t level,
                                                              bool minusEnabled, bool plusEnabled) {
    row(type).showLevel(level, minusEnabled, plusEnabled);
}

void RemovePopulationPopupDisplay::setActive(const engine::displaylist::ImagePtr& picture,
                                             std::vector<engine::displaylist::ImagePtr>& dots, int32_t count) {
    // Checked before anything is touched, so a failing call leaves picture and dots as they were.
    if (count > static_cast<int32_t>(dots.size())) {
        throw runtime::error::ArgumentError("count too big, maximum is: " + std::to_string(dots.size()));
    }
    picture->setAlpha(count > 0 ? 1 : EMPTY_ALPHA);
    for (size_t i = 0; i < dots.size(); ++i) {
        // The comparison is made signed on purpose: a negative count then lights no dot, whereas
        // as unsigned it would light them all. With three dots and a count of 2, dots 0 and 1 are
        // lit and dot 2 is not.
        dots[i]->setTexture(static_cast<int32_t>(i) < count ? _dotActive : _dotInactive);
    }
}

void RemovePopulationPopupDisplay::setActivePlanetPopulation(int32_t count) { setActive(_planet, _planetDots, count); }

void RemovePopulationPopupDisplay::setActiveOrbitalPopulation(int32_t count) {
    setActive(_orbital, _orbitalDots, count);
}

}  // namespace tavimore::display::game::ui::popups
