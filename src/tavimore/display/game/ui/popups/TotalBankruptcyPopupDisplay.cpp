/*
 * Announces that a player has gone bankrupt, with a title, a description, the player's card, a
 * random flavour line and a closing tap line stacked from top to bottom. The constructor does all
 * the work: it resolves the strings, builds the parts and keeps them for the accessors. The locale
 * service is not stored, so the wording stays as it was when the popup was built.
 */
#include "tavimore/display/game/ui/popups/TotalBankruptcyPopupDisplay.h"

#include "orvik/random/Random.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(TotalBankruptcyPopupDisplay, "com.veltrane.display.game.ui.popups::TotalBankruptcyPopupDisplay",
                   PopupDisplay)

TotalBankruptcyPopupDisplay::TotalBankruptcyPopupDisplay(const std::string& playerName,
                                                         const model::Species& species, bool toPlayer,
                                                         std::shared_ptr<engine::assets::AssetStore> assets,
                                                         std::shared_ptr<const locale::LocaleService> texts,
                                                         std::shared_ptr<orvik::random::Random> flavor)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& text = PopupParts::required(texts);
    const engine::assets::AssetStore& store = *_assetManager;
    const std::string_view bundle = UIConst::GAME_UI_BUNDLE;
    // The player's own name may hold letters that the bitmap fonts lack.
    const std::vector<runtime::Value> name{orvik::util::DiacriticsRemove::remove(playerName).value_or("")};

    // The name fills the opponent's template; the player's own label takes no argument.
    const std::string title =
        toPlayer ? text.getString(bundle, UIConst::TOTAL_BANKRUPTCY_LOST_PLAYER_LABEL)
                 : text.getString(bundle, UIConst::TOTAL_BANKRUPTCY_LOST_OPPONENT_TEMPLATE, name);
    _title = PopupParts::text(store, PopupParts::TITLE_FONT, WIDTH, PopupParts::TITLE_HEIGHT, title,
                              PopupParts::WHITE, engine::text::HAlign::Center);
    _title->setY(PopupParts::TITLE_INSET);
    addChild(_title);

    const std::string description =
        toPlayer ? text.getString(bundle, UIConst::TOTAL_BANKRUPTCY_DESCRIPTION_PLAYER_LABEL)
                 : text.getString(bundle, UIConst::TOTAL_BANKRUPTCY_DESCRIPTION_OPPONENT_TEMPLATE, name);
    // 30 narrower than the popup and placed at x 15, which leaves equal margins on both sides.
    _description = PopupParts::text(store, PopupParts::LABEL_FONT, WIDTH - 30, DESCRIPTION_HEIGHT, description,
                                    PopupParts::WHITE, engine::text::HAlign::Center);
    _description->setWordWrap(true);
    _description->setPosition(15, DESCRIPTION_TOP);
    addChild(_description);

    // The card is handed the name as it came in, not the accent-free form used in the title and
    // description.
    _card = SeatCards::player(store, text, playerName, species);
    SeatCards::standOn(*_card, WIDTH / 2, CARD_BOTTOM);
    addChild(_card);

    if (!flavor) flavor = orvik::random::Random::fromDate();
    const auto& keys = UIConst::TOTAL_BANKRUPTCY_FLAVOR_TEXTS;
    // The remainder keeps the index inside the list, which must not be empty: with 5 keys, a draw
    // of 17 picks key 2. A generator passed in by the caller is advanced by this draw.
    const std::string_view key = keys[flavor->nextUnsignedInteger() % keys.size()];
    _flavor = PopupParts::text(store, PopupParts::LABEL_FONT, WIDTH - 40, FLAVOR_HEIGHT, text.getString(bundle, key),
                               PopupParts::WHITE, engine::text::HAlign::Center);
    _flavor->setWordWrap(true);
    // Starts at 412 + 4 = 416 and is 44 high, so it ends at 460 and leaves 40 for the tap line.
    _flavor->setPosition(20, CARD_BOTTOM + 4);
    addChild(_flavor);

    _tapLine = PopupParts::tapLine(store, text, WIDTH, HEIGHT);
    addChild(_tapLine);
}

}  // namespace tavimore::display::game::ui::popups
