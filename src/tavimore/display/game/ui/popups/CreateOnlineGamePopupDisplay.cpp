/*
 * Builds the dialog that sets up a new online game and remembers the access choice. The
 * constructor lays out the title, two rows of caption and control, and the confirm and cancel
 * buttons. The player count is kept by its PlayerCountButton, while public or private access is
 * held in _publicAccess and shown by showAccess(). Confirm and cancel get no listener here, so
 * acting on them is left to the holder of the popup.
 */
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"

#include <cmath>
#include <string>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(CreateOnlineGamePopupDisplay, "com.veltrane.display.game.ui.popups::CreateOnlineGamePopupDisplay",
                   PopupDisplay)

using navigation::screens::menu::MenuConst;

CreateOnlineGamePopupDisplay::CreateOnlineGamePopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                           std::shared_ptr<const locale::LocaleService> texts,
                                                           int32_t playerCount, bool publicAccess)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)), _publicAccess(publicAccess) {
    // Uses the member because the parameter was moved from in the initialiser list and is empty by
    // now. The service is kept after construction, as showAccess() looks up a text on each toggle.
    const locale::LocaleService& locale = PopupParts::required(_texts);
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);
    const std::string title = MenuPopupParts::menuText(locale, MenuConst::SETUP_GAME_POPUP_TITLE_TEXT);
    PopupParts::addMenuTitle(*this, store, WIDTH, MenuPopupParts::plain(title));

    // Two rows: a right-aligned caption and its control beside it, the pair
    // centred across the popup.
    const double controlX = std::trunc((WIDTH - TEXT_FIELD_WIDTH - ROW_GAP - PlayerCountButton::WIDTH) / 2) +
                            TEXT_FIELD_WIDTH + ROW_GAP;
    // controlX is the left edge of both controls, so taking off the gap and the field width gives
    // the left edge of the centred pair. The rows start at 95 and at 170 (95 + 75).
    auto caption = [&](std::string_view key, double top) {
        auto field = PopupParts::text(store, PopupParts::LABEL_FONT, TEXT_FIELD_WIDTH, PlayerCountButton::HEIGHT - 8,
                                      MenuPopupParts::menuText(locale, key), PopupParts::WHITE,
                                      engine::text::HAlign::Right);
        field->setPosition(controlX - ROW_GAP - TEXT_FIELD_WIDTH, top);
        field->setTouchable(false);
        addChild(field);
    };
    caption(MenuConst::SETUP_GAME_POPUP_PLAYER_COUNT_TEXT, FIRST_ROW_TOP);
    caption(MenuConst::SETUP_GAME_POPUP_ACCESS_TEXT, FIRST_ROW_TOP + ROW_SPACING);

    _count = std::make_shared<PlayerCountButton>(store, playerCount);
    _count->setPosition(controlX, FIRST_ROW_TOP);
    addChild(_count);
    _access = std::make_shared<components::GlowFrameTextButton>("", store);
    _access->setPosition(controlX, FIRST_ROW_TOP + ROW_SPACING);
    addChild(_access);
    // Fills the caption that was created empty. It reads both _access and _texts, so it can't run
    // before the button exists.
    showAccess();
    _access->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        // The flag must flip before showAccess(), which derives the caption from it.
        _publicAccess = !_publicAccess;
        showAccess();
    });

    // The buttons' lower edge comes to 320 - 40 + 10 = 290, which is 30 above the popup's bottom.
    const double buttonTop = HEIGHT - EDGE_MARGIN - PopupParts::TEXT_BUTTON_HEIGHT + 10;
    _confirm = std::make_shared<components::GlowFrameTextButton>(
        MenuPopupParts::menuText(locale, MenuConst::SETUP_GAME_POPUP_CONFIRM_TEXT), store);
    _confirm->setPosition(BUTTON_EDGE_MARGIN, buttonTop);
    _cancel = std::make_shared<components::GlowFrameTextButton>(
        MenuPopupParts::menuText(locale, MenuConst::SETUP_GAME_POPUP_CANCEL_TEXT), store);
    _cancel->setPosition(WIDTH - BUTTON_EDGE_MARGIN - PopupParts::TEXT_BUTTON_WIDTH, buttonTop);
    addChild(_confirm);
    addChild(_cancel);
}

void CreateOnlineGamePopupDisplay::showAccess() {
    const std::string_view key = _publicAccess ? MenuConst::SETUP_GAME_POPUP_ACCESS_PUBLIC_TEXT
                                               : MenuConst::SETUP_GAME_POPUP_ACCESS_PRIVATE_TEXT;
    _access->textField()->setText(MenuPopupParts::plain(MenuPopupParts::menuText(*_texts, key)));
}

}  // namespace tavimore::display::game::ui::popups
