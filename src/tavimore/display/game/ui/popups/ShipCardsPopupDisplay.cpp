/*
 * Keeps a popup's ship cards in a vector whose positions stand for ship type indices. A subclass
 * creates the cards in order, adds them to the display itself and may draw rules between them.
 * Every setter finds its card through the same range check and passes the values on, so a type
 * without a card throws before anything is changed.
 */
#include "tavimore/display/game/ui/popups/ShipCardsPopupDisplay.h"

#include <numbers>
#include <string>

#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ShipCardsPopupDisplay, "com.veltrane.display.game.ui.popups::ShipCardsPopupDisplay", PopupDisplay)

ShipCardsPopupDisplay::ShipCardsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                             std::shared_ptr<const locale::LocaleService> texts,
                                             const model::Species& species, double width, double height)
    : PopupDisplay(std::move(assets), width, height), _texts(std::move(texts)), _species(&species) {
    // Checks the member because the argument was moved into it. The species is kept as a plain
    // pointer, so it must outlive the popup.
    PopupParts::required(_texts);
}

std::string ShipCardsPopupDisplay::shipName(const locale::LocaleService& texts, const model::ship::ShipType& type) {
    return PopupParts::capitalized(texts.getString(ShipConsts::SHIP_UI_BUNDLE, type.name));
}

std::shared_ptr<components::ShipDataDisplay> ShipCardsPopupDisplay::addShipCard(std::string_view hAlign) {
    // The number of cards so far selects the type: the first call takes entry 0, the second entry
    // 1. Lookups by type.index() rely on this matching order, so cards can't be skipped or added
    // out of turn.
    const auto& type = *model::ship::ShipType::all().at(_cards.size());
    auto card =
        std::make_shared<components::ShipDataDisplay>(hAlign, shipName(*_texts, type), "x1/4", *_assetManager, *_texts);
    card->setShipIcon(type, *_species);
    _cards.push_back(card);
    return card;
}

// A rule of length 100 is made 108 wide with its pivot 4 in, so its ends reach 4 beyond both end
// points. The quarter turn about that pivot makes the strip run down from (x, y).
void ShipCardsPopupDisplay::addRule(double x, double y, double length, bool vertical) {
    using board::BoardGeometry;
    auto rule = std::make_shared<engine::ui::ThreeSliceImage>(PopupParts::texture(*_assetManager, RULE_TEXTURE), 6, 2);
    rule->setWidth(length + 2 * BoardGeometry::ANCHOR_X);
    rule->setPivotX(BoardGeometry::ANCHOR_X);
    rule->setPivotY(BoardGeometry::ANCHOR_Y);
    rule->setPosition(x, y);
    rule->setRotation(vertical ? std::numbers::pi / 2 : 0);
    rule->setColor(PopupParts::GLOW_BLUE);
    rule->setAlpha(RULE_ALPHA);
    rule->setBlendMode(engine::render::BlendMode::Add);
    addChild(rule);
}

size_t ShipCardsPopupDisplay::cardIndex(const model::ship::ShipType& type) const {
    const int32_t index = type.index();
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    // With three cards, index 3 is the first one refused, with "Index: 3, Size: 3".
    if (index < 0 || static_cast<size_t>(index) >= _cards.size()) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) +
                                         ", Size: " + std::to_string(_cards.size()));
    }
    return static_cast<size_t>(index);
}

// The reference points into the vector, so a later addShipCard may invalidate it; copy the pointer
// to keep a card for longer.
const std::shared_ptr<components::ShipDataDisplay>& ShipCardsPopupDisplay::shipCard(
    const model::ship::ShipType& type) const {
    return _cards[cardIndex(type)];
}

void ShipCardsPopupDisplay::setCount(const model::ship::ShipType& type, std::string text) {
    shipCard(type)->setCount(std::move(text));
}

void ShipCardsPopupDisplay::setStat(const model::ship::ShipType& type, std::string_view statName, std::string value,
                                    bool enabled) {
    shipCard(type)->setStat(statName, std::move(value), enabled);
}

void ShipCardsPopupDisplay::setDefaultInitiative(const model::ship::ShipType& type, int32_t initiative) {
    shipCard(type)->setDefaultInitaitive(initiative);
}

void ShipCardsPopupDisplay::addPredefinedShipPart(const model::ship::ShipType& type, const std::string& partName) {
    shipCard(type)->addPredefinedShipPart(partName);
}

void ShipCardsPopupDisplay::addShipPart(const model::ship::ShipType& type, const std::string& partName,
                                        bool defaultPart) {
    shipCard(type)->addShipPart(partName, defaultPart);
}

}  // namespace tavimore::display::game::ui::popups
