/*
 * Creates, attaches and fills the pairs of picture and text that planet popups show for their
 * colonies. The class holds no state: callers own the two lists and pass them to each call. create
 * must come first, since show dereferences the entries; setPopulationAt turns two flags into a
 * picture name and a sentence and hands them to show, which makes the slot visible.
 */
#include "tavimore/display/game/ui/popups/ColonySlots.h"

#include <cstddef>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

void ColonySlots::create(const engine::assets::AssetStore& assets, PlanetCallout::Body body, Images& images,
                         Texts& texts) {
    const runtime::geom::Point start = PlanetCallout::ruleStart(body);
    for (size_t i = 0; i < COUNT; ++i) {
        // With a rule starting at y 100 the rows begin at 110 and 144.
        const double top = start.y + 10 + static_cast<double>(i) * ROW_HEIGHT;
        auto image = PopupParts::image(assets, std::string(POPULATION_PICTURES) + "normal_empty", start.x + 6, top);
        image->setBlendMode(engine::render::BlendMode::Add);
        image->setVisible(false);
        // The text's place is measured from the "normal_empty" picture and is not worked out again
        // when show swaps the texture, so the other pictures should have the same size.
        const double textLeft = image->x() + image->texture()->width() + 8;
        auto text = PopupParts::text(assets, PopupParts::SMALL_FONT, TEXT_WIDTH, TEXT_HEIGHT, "", PopupParts::GLOW_BLUE,
                                     engine::text::HAlign::Left);
        // Centres the text on the picture's height. For a picture 20 high the offset is (20 - 30)
        // / 2 = -5, so the text starts above it.
        text->setPosition(textLeft, top + (image->texture()->height() - TEXT_HEIGHT) / 2);
        text->setVisible(false);
        images[i] = std::move(image);
        texts[i] = std::move(text);
    }
}

void ColonySlots::addTo(engine::displaylist::DisplayObjectContainer& parent, const Images& images, const Texts& texts) {
    for (size_t i = 0; i < COUNT; ++i) {
        // Null entries are skipped, so lists that were not filled, or filled in part, can be
        // passed.
        if (images[i]) parent.addChild(images[i]);
        if (texts[i]) parent.addChild(texts[i]);
    }
}

void ColonySlots::setPopulationAt(const engine::assets::AssetStore& assets, const locale::LocaleService& locale,
                                  Images& images, Texts& texts, int32_t index, bool normal, bool colonized) {
    // Checked before any wording is looked up, so a bad index is reported first; show repeats the
    // check for callers that come to it directly.
    if (index < 0 || index >= COUNT) {
        throw runtime::error::ArgumentError("only two populations available");
    }
    // For example normal = false and colonized = true give "advanced_colonized".
    const std::string picture = std::string(normal ? "normal" : "advanced") + "_" + (colonized ? "colonized" : "empty");
    const std::string kind = PopupParts::gameText(
        locale, normal ? UIConst::PLANET_INFO_STANDARD_COLONY_LABEL : UIConst::PLANET_INFO_ADVANCED_COLONY_LABEL);
    const std::string state = PopupParts::gameText(locale, colonized ? UIConst::PLANET_INFO_POPULATED_COLONY_LABEL
                                                                     : UIConst::PLANET_INFO_UNPOPULATED_COLONY_LABEL);
    const std::string text = locale.getString(UIConst::GAME_UI_BUNDLE, UIConst::PLANET_INFO_POPUP_TEMPLATE,
                                              {runtime::Value(kind), runtime::Value(state)});
    show(assets, images, texts, index, picture, text);
}

void ColonySlots::show(const engine::assets::AssetStore& assets, Images& images, Texts& texts, int32_t index,
                       const std::string& picture, const std::string& text) {
    if (index < 0 || index >= COUNT) {
        throw runtime::error::ArgumentError("only two populations available");
    }
    const auto i = static_cast<size_t>(index);
    // The texture is looked up before the slot is touched, so an exception from the lookup leaves
    // the slot as it was. Visibility comes last, once picture and text are both in place.
    images[i]->setTexture(PopupParts::texture(assets, std::string(POPULATION_PICTURES) + picture));
    texts[i]->setText(text);
    images[i]->setVisible(true);
    texts[i]->setVisible(true);
}

}  // namespace tavimore::display::game::ui::popups
