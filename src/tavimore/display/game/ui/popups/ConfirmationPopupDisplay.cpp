/*
 * Builds a question popup with a title, a wrapped text and two buttons, laid out from the bottom
 * edge upwards: the button row is placed first and the text gets the height left above it. Each
 * button's trigger is passed on as a notice of the popup itself, so hosts listen to the popup and
 * not to the buttons. Neither listener closes the popup.
 */
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"

#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ConfirmationPopupDisplay, "com.veltrane.display.game.ui.popups::ConfirmationPopupDisplay",
                   PopupDisplay)

ConfirmationPopupDisplay::ConfirmationPopupDisplay(const std::string& title, const std::string& text,
                                                   const std::string& confirmCaption,
                                                   const std::string& cancelCaption,
                                                   std::shared_ptr<engine::assets::AssetStore> assets)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);
    _title = PopupParts::addMenuTitle(*this, store, WIDTH, MenuPopupParts::plain(title));

    // The + 10 lets the buttons reach 10 into the bottom margin: their lower edge lies at HEIGHT -
    // EDGE_MARGIN + 10.
    const double buttonTop = HEIGHT - EDGE_MARGIN - BUTTON_HEIGHT + 10;
    // The height ends the text box 10 above the buttons, as its top is TEXT_TOP. It must stay
    // positive when the sizes change.
    _text = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, WIDTH - 2 * EDGE_MARGIN, buttonTop - TEXT_TOP - 10,
                             MenuPopupParts::plain(text), PopupParts::GLOW_BLUE, engine::text::HAlign::Center);
    _text->setWordWrap(true);
    _text->setVAlign(engine::text::VAlign::Top);
    _text->setPosition(EDGE_MARGIN, TEXT_TOP);
    addChild(_text);

    _confirm = MenuPopupParts::textButton(store, confirmCaption, BUTTON_WIDTH, BUTTON_HEIGHT);
    _confirm->setPosition(BUTTON_EDGE_MARGIN, buttonTop);
    _cancel = MenuPopupParts::textButton(store, cancelCaption, BUTTON_WIDTH, BUTTON_HEIGHT);
    // Mirrors the confirm button: the right edge lies BUTTON_EDGE_MARGIN from the popup's right
    // side.
    _cancel->setPosition(WIDTH - BUTTON_EDGE_MARGIN - BUTTON_WIDTH, buttonTop);
    addChild(_confirm);
    addChild(_cancel);
    // The popup owns both buttons, so it outlives every trigger.
    _confirm->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(CONFIRM_TRIGGERED_EVENT);
        dispatchNotice(notice);
    });
    _cancel->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(CANCEL_TRIGGERED_EVENT);
        dispatchNotice(notice);
    });
}

}  // namespace tavimore::display::game::ui::popups
