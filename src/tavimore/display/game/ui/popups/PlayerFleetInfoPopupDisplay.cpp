/*
 * Builds a two-column ship card popup with a player header and lets its owner dim single cards.
 * The constructor does the layout in one pass: rules between the cards, the centred picture and
 * name, the badge, then one card per ship type. Sizes are read from the picture and the name
 * before anything is placed by them, so the order of the steps matters. Afterwards only the cards'
 * alpha changes, through setEnabled.
 */
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"

#include <cmath>

#include "engine/displaylist/Sprite.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(PlayerFleetInfoPopupDisplay, "com.veltrane.display.game.ui.popups::PlayerFleetInfoPopupDisplay",
                   ShipCardsPopupDisplay)

namespace {

constexpr double kRowStep = ShipCardsPopupDisplay::CARD_HEIGHT + PlayerFleetInfoPopupDisplay::VERTICAL_SPACING;
constexpr double kNameGap = 14;
constexpr double kHeaderRule = 66;

}  // namespace

PlayerFleetInfoPopupDisplay::PlayerFleetInfoPopupDisplay(const std::string& playerName, const model::Species& species,
                                                         std::shared_ptr<engine::assets::AssetStore> assets,
                                                         std::shared_ptr<const locale::LocaleService> texts)
    : ShipCardsPopupDisplay(std::move(assets), std::move(texts), species, WIDTH, HEIGHT) {
    // The parameter was moved into the base constructor, so the store is read from the base's
    // member.
    const engine::assets::AssetStore& store = *_assetManager;
    // The horizontal rule starts at x = (860 − 830) / 2 = 15 and runs through the middle of the 30
    // high gap between the two card rows.
    addRule((WIDTH - HORIZONTAL_RULE) / 2, TOP_MARGIN + kRowStep - VERTICAL_SPACING / 2, HORIZONTAL_RULE, false);
    addRule(WIDTH / 2, TOP_MARGIN + (2 * CARD_HEIGHT + VERTICAL_SPACING - VERTICAL_RULE) / 2, VERTICAL_RULE, true);

    // The header: picture, name right of it, the pair centred.
    _ambassador = PopupParts::image(store, "ui/species/ambassadors/" + species.fullName);
    _name = PopupParts::text(store, PopupParts::TITLE_FONT, 10, _ambassador->height(),
                             orvik::util::DiacriticsRemove::remove(playerName).value_or(""), PopupParts::GLOW_BLUE,
                             engine::text::HAlign::Left);
    // The width of 10 is only a start: the box must follow the text before boxWidth() is read for
    // the centring.
    _name->setAutoSize(engine::text::TextField::AutoSize::Horizontal);
    // Truncated so that the picture starts on a whole coordinate.
    const double left = std::trunc((WIDTH - (_ambassador->width() + kNameGap + _name->boxWidth())) / 2);
    _ambassador->setPosition(left, HEADER_TOP);
    _name->setPosition(left + _ambassador->width() + kNameGap, HEADER_TOP);
    addChild(_ambassador);
    addRule(left + (_ambassador->width() - kHeaderRule) / 2, HEADER_TOP + _ambassador->height() + 6, kHeaderRule,
            false);
    addChild(_name);

    // The species badge over the picture's lower left corner, at half scale.
    auto badge = std::make_shared<engine::displaylist::Sprite>();
    auto disc = PopupParts::image(store, "ui/species/symbol_background");
    disc->setColor(species.color);
    badge->addChild(disc);
    auto symbol = PopupParts::image(store, "ui/species/symbols/" + species.name);
    symbol->setColor(0x000000);
    symbol->setScale(0.9);
    symbol->setPosition((disc->width() - symbol->width()) / 2, (disc->height() - symbol->height()) / 2);
    badge->addChild(symbol);
    // With the pivot at the disc's middle, the position set below is the badge's centre, not its
    // corner.
    badge->setPivotX(disc->width() / 2);
    badge->setPivotY(disc->height() / 2);
    badge->setScale(0.5);
    badge->setPosition(left, HEADER_TOP + _ambassador->height());
    addChild(badge);

    // Even indexes fill the left column and odd ones the right, two to a row: index 3 gives row 1
    // at x = 430 + 10 = 440. The side passed to addShipCard is the opposite of the column.
    for (const auto& type : model::ship::ShipType::all()) {
        const bool leftColumn = type->index() % 2 == 0;
        auto card = addShipCard(leftColumn ? "right" : "left");
        const double row = static_cast<double>(type->index() / 2);
        card->setPosition(leftColumn ? HORIZONTAL_MARGIN : WIDTH / 2 + HORIZONTAL_SPACING / 2,
                          TOP_MARGIN + row * kRowStep);
        addChild(card);
    }
}

void PlayerFleetInfoPopupDisplay::setEnabled(const model::ship::ShipType& type, bool enabled) {
    shipCard(type)->setAlpha(enabled ? 1 : UNAVAILABLE_ALPHA);
}

}  // namespace tavimore::display::game::ui::popups
