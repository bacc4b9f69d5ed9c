/*
 * Builds the turn popup from top to bottom in the constructor: the player's card, the title text
 * under it, then the tap line. The parts are kept in fields that the getters hand out, and no
 * listener is registered here, so closing is left to the host.
 */
#include "tavimore/display/game/ui/popups/BeginTurnPopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BeginTurnPopupDisplay, "com.veltrane.display.game.ui.popups::BeginTurnPopupDisplay", PopupDisplay)

BeginTurnPopupDisplay::BeginTurnPopupDisplay(const std::string& playerName, const model::Species& species,
                                             std::shared_ptr<engine::assets::AssetStore> assets,
                                             std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& text = PopupParts::required(texts);
    // The parameter assets was moved into the base, so the store is reached through _assetManager
    // from here on.
    const engine::assets::AssetStore& store = *_assetManager;
    _card = SeatCards::player(store, text, playerName, species);
    SeatCards::standOn(*_card, WIDTH / 2, CARD_BOTTOM);
    addChild(_card);
    _yourTurn = PopupParts::text(store, PopupParts::TITLE_FONT, WIDTH, PopupParts::TITLE_HEIGHT,
                                 PopupParts::gameText(text, UIConst::BEGIN_TURN_YOUR_TURN_LABEL), PopupParts::WHITE,
                                 engine::text::HAlign::Center);
    // Hangs from the card's bottom edge: 326 + 2 puts the text at y 328.
    _yourTurn->setY(CARD_BOTTOM + 2);
    addChild(_yourTurn);
    _tapLine = PopupParts::tapLine(store, text, WIDTH, HEIGHT);
    addChild(_tapLine);
}

}  // namespace tavimore::display::game::ui::popups
