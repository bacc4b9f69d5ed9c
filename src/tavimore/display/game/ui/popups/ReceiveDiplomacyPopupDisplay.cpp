/*
 * Builds the popup that answers a proposed ambassador exchange and turns a press on one of its
 * buttons into an event. The constructor creates and places the parts from top to bottom, and each
 * button gets its listener there. Resource buttons and reject share one event name and differ only
 * in the payload, a ResourceType or null, so a listener has to test for null before using it.
 * After construction, setButtonsEnabled changes the resource buttons and leaves reject as it is.
 */
#include "tavimore/display/game/ui/popups/ReceiveDiplomacyPopupDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/ResourceButtonsDisplay.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ReceiveDiplomacyPopupDisplay, "com.veltrane.display.game.ui.popups::ReceiveDiplomacyPopupDisplay",
                   PopupDisplay)

ReceiveDiplomacyPopupDisplay::ReceiveDiplomacyPopupDisplay(const std::string& playerName,
                                                           const model::Species& species,
                                                           std::shared_ptr<engine::assets::AssetStore> assets,
                                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& text = PopupParts::required(texts);
    // The constructor's own pointer was given away with std::move in the base initializer, so the
    // store is read through _assetManager from here on.
    const engine::assets::AssetStore& store = *_assetManager;
    _title = PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(text, UIConst::RECEIVE_DIPLOMACY_TITLE_LABEL));
    addChild(_title);
    _subtitle = PopupParts::inGameSubtitle(store, WIDTH,
                                           PopupParts::gameText(text, UIConst::RECEIVE_DIPLOMACY_DESCRIPTION_LABEL));
    addChild(_subtitle);

    _card = SeatCards::small(store, playerName, species, std::nullopt);
    _card->setPosition(std::trunc((WIDTH - components::NewRoundAvatarDisplay::WIDTH) / 2), CARD_TOP);
    addChild(_card);

    const double size = PopupParts::ICON_BUTTON_SIZE;
    // Centres three buttons and two gaps of 20 in the width of 440. Were size 100, first would be
    // (440 - 300 - 40) / 2 = 50 and the buttons would start at 50, 170 and 290.
    const double first = std::trunc((WIDTH - 3 * size - 2 * BUTTON_SPACING) / 2);
    for (const auto& type : model::ResourceType::all()) {
        // The index, not the order of all(), decides both slot and position. It must stay below 3,
        // as the array access is unchecked.
        const auto i = static_cast<size_t>(type->index());
        auto button = ResourceButtonsDisplay::resourceButton(store, type->color);
        button->setPosition(first + static_cast<double>(i) * (size + BUTTON_SPACING), BUTTONS_TOP);
        // The type is captured by value, so the handler keeps its own copy once the loop has moved
        // on.
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
            PopupNotice notice(RESOURCE_TYPE_TRIGGERED_EVENT, type);
            dispatchNotice(notice);
        });
        addChild(button);
        _buttons[i] = std::move(button);
    }

    _or = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, WIDTH, 24,
                           PopupParts::gameText(text, UIConst::RECEIVE_DIPLOMACY_OR_LABEL), PopupParts::GLOW_BLUE,
                           engine::text::HAlign::Center);
    _or->setY(BUTTONS_TOP + size + 12);
    addChild(_or);

    _reject = std::make_shared<components::GlowFrameTextButton>(
        PopupParts::gameText(text, UIConst::RECEIVE_DIPLOMACY_REJECT_LABEL), store);
    // Placed from the bottom edge: the button ends at 500 - 22 = 478, whatever its height.
    _reject->setPosition(std::trunc((WIDTH - PopupParts::TEXT_BUTTON_WIDTH) / 2),
                         HEIGHT - REJECT_BOTTOM_INSET - PopupParts::TEXT_BUTTON_HEIGHT);
    _reject->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(RESOURCE_TYPE_TRIGGERED_EVENT, nullptr);
        dispatchNotice(notice);
    });
    addChild(_reject);
}

void ReceiveDiplomacyPopupDisplay::setButtonsEnabled(bool moneyEnabled, bool scienceEnabled, bool materialsEnabled) {
    // The order must match the ResourceType indices by which _buttons was filled.
    const bool enabled[] = {moneyEnabled, scienceEnabled, materialsEnabled};
    for (size_t k = 0; k < 3; ++k) _buttons[k]->setEnabled(enabled[k]);
}

}  // namespace tavimore::display::game::ui::popups
