/*
 * Builds one column of three ship cards, wraps each in a button and reports a press as a notice
 * carrying the ship type. The slot number ties everything together: the constructor fills buttons
 * and distance texts by position in ShipType::all(), and the later setters find the same slot
 * through cardIndex.
 */
#include "tavimore/display/game/ui/popups/MovePopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(MovePopupDisplay, "com.veltrane.display.game.ui.popups::MovePopupDisplay", ShipCardsPopupDisplay)

namespace {

// Distance from one card's top to the next one's, used for both the buttons and the rules between
// them.
constexpr double kRowStep = ShipCardsPopupDisplay::CARD_HEIGHT + MovePopupDisplay::VERTICAL_SPACING;
// One line under the card's count line; it ends where the card's stat column
// begins, since the column's first row lies on that line.
constexpr double kMoveTextTop = 30;
constexpr double kMoveTextInset = components::ShipDataDisplay::STATS_WIDTH + 12;

}  // namespace

MovePopupDisplay::MovePopupDisplay(const model::Species& species, std::shared_ptr<engine::assets::AssetStore> assets,
                                   std::shared_ptr<const locale::LocaleService> texts)
    : ShipCardsPopupDisplay(std::move(assets), std::move(texts), species, WIDTH, HEIGHT) {
    // Each rule runs through the middle of a gap: with a spacing of 30 it lies 15 below one card
    // and 15 above the next. Across, (440 − 410) / 2 leaves 15 on both sides.
    for (double y : {TOP_MARGIN + kRowStep - VERTICAL_SPACING / 2, TOP_MARGIN + 2 * kRowStep - VERTICAL_SPACING / 2}) {
        addRule((WIDTH - RULE_LENGTH) / 2, y, RULE_LENGTH, false);
    }
    for (size_t i = 0; i < _buttons.size(); ++i) {
        // The order of ShipType::all() must agree with cardIndex, or the setters would change
        // another type's card than the one whose button reports it.
        const auto& type = model::ship::ShipType::all()[i];
        auto skin = std::make_shared<components::FixedSizeSprite>(CARD_WIDTH, CARD_HEIGHT, false);
        skin->addChild(addShipCard("right"));
        auto move = PopupParts::text(*_assetManager, PopupParts::DESCRIPTION_FONT, CARD_WIDTH, 30,
                                     PopupParts::gameText(this->texts(), UIConst::MOVE_POPUP_MOVE_DISTANCE_TEMPLATE_1),
                                     PopupParts::GLOW_BLUE, engine::text::HAlign::Right);
        // The field is as wide as the card and right-aligned, so a negative x pulls the end of its
        // text left by the inset.
        move->setPosition(-kMoveTextInset, kMoveTextTop);
        skin->addChild(move);
        auto button = std::make_shared<components::PanelButton>(skin);
        button->setPosition(HORIZONTAL_MARGIN, TOP_MARGIN + static_cast<double>(i) * kRowStep);
        // The popup owns its buttons, so it outlives every trigger.
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
            // The notice lives on the stack and is gone after the dispatch, so a listener that
            // needs the ship type later must copy it.
            PopupNotice notice(SHIP_TRIGGERED_EVENT, type);
            dispatchNotice(notice);
        });
        addChild(button);
        // Moved into the arrays last, since the pointers are still needed above to add the
        // children.
        _buttons[i] = std::move(button);
        _moveTexts[i] = std::move(move);
    }
}

void MovePopupDisplay::setEnabled(const model::ship::ShipType& type, bool enabled) {
    _buttons[cardIndex(type)]->setEnabled(enabled);
}

void MovePopupDisplay::setMoveDistance(const model::ship::ShipType& type, int32_t distance) {
    const size_t i = cardIndex(type);
    // Zero and negative distances also get the fixed singular text: 1 and 0 read alike, while 3
    // fills the plural template with 3. The constructor sets that singular text too, so a card
    // shows it until a distance is given.
    _moveTexts[i]->setText(distance < 2 ? PopupParts::gameText(texts(), UIConst::MOVE_POPUP_MOVE_DISTANCE_TEMPLATE_1)
                                        : texts().getString(UIConst::GAME_UI_BUNDLE,
                                                            UIConst::MOVE_POPUP_MOVE_DISTANCE_TEMPLATE_N,
                                                            {runtime::Value(distance)}));
}

}  // namespace tavimore::display::game::ui::popups
