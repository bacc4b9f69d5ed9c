/*
 * Lays out six card buttons in a grid of three rows and two columns and turns their triggers into
 * notices of the popup. The slot number drives everything: it gives the row and is the index in
 * _buttons and _costTexts, which the setters use later. Ship types take the slot of their own
 * index, the two structures the fixed slots after them. A tap goes from the button's listener to a
 * PopupNotice that carries the payload stored when the button was made.
 */
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BuildPopupDisplay, "com.veltrane.display.game.ui.popups::BuildPopupDisplay", ShipCardsPopupDisplay)

namespace {

constexpr double kRowStep = ShipCardsPopupDisplay::CARD_HEIGHT + BuildPopupDisplay::VERTICAL_SPACING;
// 430 + 10 = 440. The left column starts at 20, so the gap between the columns is 20 wide when
// CARD_WIDTH is 400.
constexpr double kRightColumn = BuildPopupDisplay::WIDTH / 2 + BuildPopupDisplay::HORIZONTAL_SPACING / 2;
// The cost shares the card's name line (which rises above the card) at its outer edge.
constexpr double kNameLineTop = -16;
constexpr double kTextInset = 10;

}  // namespace

BuildPopupDisplay::BuildPopupDisplay(const model::Species& species, std::shared_ptr<engine::assets::AssetStore> assets,
                                     std::shared_ptr<const locale::LocaleService> texts)
    : ShipCardsPopupDisplay(std::move(assets), std::move(texts), species, WIDTH, HEIGHT) {
    // Each rule lies in the middle of the gap between two rows: row 0 ends at 30 + CARD_HEIGHT,
    // row 1 starts 30 lower, and the rule stands 15 above that start.
    for (double y : {TOP_MARGIN + kRowStep - VERTICAL_SPACING / 2, TOP_MARGIN + 2 * kRowStep - VERTICAL_SPACING / 2}) {
        addRule((WIDTH - HORIZONTAL_RULE) / 2, y, HORIZONTAL_RULE, false);
    }
    addRule(WIDTH / 2, (HEIGHT - VERTICAL_RULE) / 2, VERTICAL_RULE, true);

    for (const auto& type : model::ship::ShipType::all()) {
        // Even indexes go left and odd ones right, which must agree with the row taken from slot /
        // 2: types 2 and 3 share row 1. An index above 3 would run into the structures' slots.
        const bool left = type->index() % 2 == 0;
        addButton(static_cast<size_t>(type->index()), addShipCard(left ? "right" : "left"), left, SHIP_SELECTED_EVENT,
                  type);
    }
    // The constructor's parameter texts hides the accessor of the same name and has already been
    // moved from, hence this->texts().
    auto structureCard = [this](std::string_view hAlign, std::string_view nameKey, const char* picture) {
        auto card = std::make_shared<components::GenericDataDisplay>(hAlign, *_assetManager);
        card->setName(PopupParts::capitalized(this->texts().getString(ShipConsts::SHIP_UI_BUNDLE, nameKey)));
        card->setCount(PopupParts::gameText(this->texts(), UIConst::BUILD_POPUP_STRUCTURE_LABEL));
        card->setImage(PopupParts::texture(*_assetManager, picture));
        return card;
    };
    _orbitalCard = structureCard("right", ShipConsts::ORBITAL_NAME, "ui/popup/build/orbital");
    _monolithCard = structureCard("left", ShipConsts::MONOLITH_NAME, "ui/popup/build/monolith");
    addButton(ORBITAL, _orbitalCard, true, STRUCTURE_SELECTED_EVENT, model::structure::SpaceStructureType::Orbital());
    addButton(MONOLITH, _monolithCard, false, STRUCTURE_SELECTED_EVENT,
              model::structure::SpaceStructureType::Monolith());
}

void BuildPopupDisplay::addButton(size_t slot, const std::shared_ptr<components::GenericDataDisplay>& card,
                                  bool leftColumn, const char* eventType, runtime::Value payload) {
    // The skin is the card's box: the cost fades with the card.
    auto skin = std::make_shared<components::FixedSizeSprite>(CARD_WIDTH, CARD_HEIGHT, false);
    skin->addChild(card);
    // "5" is a placeholder that stands until setCost or one of the structure setters replaces it.
    auto cost = PopupParts::text(*_assetManager, PopupParts::TITLE_FONT, CARD_WIDTH, PopupParts::TITLE_HEIGHT, "5",
                                 model::ResourceType::Materials()->color,
                                 leftColumn ? engine::text::HAlign::Left : engine::text::HAlign::Right);
    // The field is as wide as the card, so shifting it by 10 to the right or left insets the text
    // at the outer edge on either side.
    cost->setPosition(leftColumn ? kTextInset : -kTextInset, kNameLineTop);
    skin->addChild(cost);
    auto button = std::make_shared<components::PanelButton>(skin);
    // Integer division pairs the slots: 0 and 1 give row 0, 4 and 5 give row 2.
    const double row = static_cast<double>(slot / 2);
    button->setPosition(leftColumn ? HORIZONTAL_MARGIN : kRightColumn, TOP_MARGIN + row * kRowStep);
    // The popup owns its buttons, so it outlives every trigger.
    button->addNoticeListener(engine::ui::Button::TRIGGERED,
                              [this, eventType, payload = std::move(payload)](engine::notice::Notice&) {
                                  // The payload is copied out of the capture, not moved, because
                                  // the same button can trigger again.
                                  PopupNotice notice(eventType, payload);
                                  dispatchNotice(notice);
                              });
    addChild(button);
    // Moved last: both pointers are still needed above for the listener and the child lists.
    _buttons[slot] = std::move(button);
    _costTexts[slot] = std::move(cost);
}

void BuildPopupDisplay::setEnabled(const model::ship::ShipType& type, bool enabled) {
    // cardIndex must give the slot the constructor filled, which is the type's own index.
    _buttons[cardIndex(type)]->setEnabled(enabled);
}

void BuildPopupDisplay::setCost(const model::ship::ShipType& type, std::string text) {
    _costTexts[cardIndex(type)]->setText(std::move(text));
}

}  // namespace tavimore::display::game::ui::popups
