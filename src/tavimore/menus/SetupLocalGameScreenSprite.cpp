/*
 * Draws the three top buttons and a grid of six seat cards, and reports presses on the cards as
 * notices carrying slot and species. A card is never updated in place: setPlayerAvatar replaces
 * it, hooks up its buttons and positions it from the last known size. That size is shared with
 * layoutChildren, which moves everything when it changes. The sprite holds no game rules; its
 * owner decides what each slot shows and when the start button is enabled.
 */
#include "tavimore/menus/SetupLocalGameScreenSprite.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/RequiredTexture.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(SetupLocalGameScreenSprite,
                   "com.veltrane.display.navigation.screens.menu::SetupLocalGameScreenSprite",
                   display::navigation::screens::menu::BaseMenuScreenSprite)

using display::components::PanelButton;
using display::components::SetupGameLargeAvatarDisplay;
using display::navigation::requiredTexture;
using display::navigation::screens::menu::MenuConst;

namespace {
constexpr const char* BUTTON_TEXTURE = "ui/menu/button_normal_background";
constexpr const char* BUTTON_FONT = "hero_glow_18pt";
constexpr double BUTTON_CAPTION_INSET = 6;

// Guards the array accesses that follow it, since a negative index cast to size_t would become a
// huge position. The range in the message is written out, so it must be changed together with
// SLOTS.
void checkIndex(int32_t index) {
    if (index < 0 || index >= SetupLocalGameScreenSprite::SLOTS) {
        throw runtime::error::RangeError("seat slot " + std::to_string(index) + " is not in 0…5");
    }
}
}  // namespace

// Builds the buttons and then an empty card for each slot, so that placeCard, which does not test
// for null, finds a card in every slot from the first layout on.
SetupLocalGameScreenSprite::SetupLocalGameScreenSprite(double maxScale,
                                                       std::shared_ptr<engine::assets::AssetStore> assetManager,
                                                       std::shared_ptr<locale::LocaleService> localeService)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)) {
    // The constructor's parameters have been moved from and hide the accessors of the same name,
    // hence the explicit this.
    const auto& store = *this->assetManager();
    const auto& texts = *this->localeService();
    auto button = [&](std::string_view key) {
        auto b = display::game::ui::popups::MenuPopupParts::sliceButton(
            store, BUTTON_TEXTURE, BUTTON_WIDTH, BUTTON_FONT, BUTTON_CAPTION_INSET,
            texts.getString(MenuConst::MENU_UI_BUNDLE, key));
        addChild(b);
        return b;
    };
    _back = button(MenuConst::BACK_TEXT);
    _settings = button(MenuConst::SETUP_LOCAL_SETTINGS_TEXT);
    _start = button(MenuConst::SETUP_LOCAL_START_TEXT);
    _start->setEnabled(false);
    for (int32_t i = 0; i < SLOTS; ++i) setPlayerAvatar(i, std::nullopt, nullptr);
}

SetupLocalGameScreenSprite::~SetupLocalGameScreenSprite() = default;

const std::shared_ptr<PanelButton>& SetupLocalGameScreenSprite::card(int32_t index) const {
    checkIndex(index);
    return _cards[static_cast<size_t>(index)];
}

const std::shared_ptr<model::Species>& SetupLocalGameScreenSprite::cardSpecies(int32_t index) const {
    checkIndex(index);
    return _species[static_cast<size_t>(index)];
}

const std::shared_ptr<SetupGameLargeAvatarDisplay>& SetupLocalGameScreenSprite::avatar(int32_t index) const {
    checkIndex(index);
    return _avatars[static_cast<size_t>(index)];
}

// The species alone decides between a filled and an empty card: with a null species the outline is
// shown and a given name is ignored.
void SetupLocalGameScreenSprite::setPlayerAvatar(int32_t index, const std::optional<std::string>& playerName,
                                                 const std::shared_ptr<model::Species>& species) {
    checkIndex(index);
    const auto slot = static_cast<size_t>(index);
    // The slot is empty only on the first call, made from the constructor; later calls take the
    // old card off the display and dispose of it before its pointer is replaced.
    if (_cards[slot]) {
        _cards[slot]->removeFromParent();
        _cards[slot]->dispose();
    }
    const auto& store = *assetManager();
    const auto& texts = *localeService();
    std::shared_ptr<SetupGameLargeAvatarDisplay> avatar;
    if (species) {
        // The portrait is looked up by the species' fullName but the symbol by its name, so both
        // textures must exist for every species that can be seated.
        avatar = std::make_shared<SetupGameLargeAvatarDisplay>(
            playerName.value_or(""), species->color,
            texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::SPECIES_INFO_TEXT),
            requiredTexture(store, "ui/species/avatars/" + species->fullName),
            requiredTexture(store, "ui/popup/button_big_background"),
            requiredTexture(store, "ui/species/symbols/" + species->name),
            requiredTexture(store, "ui/species/symbol_background_glow"),
            requiredTexture(store, "ui/popup/new_round/vp_bg"), store);
    } else {
        avatar = std::make_shared<SetupGameLargeAvatarDisplay>(
            "", 0xFFFFFF, "", requiredTexture(store, "ui/species/avatars/outline"),
            requiredTexture(store, "ui/popup/button_big_background"), nullptr, nullptr, nullptr, store);
    }
    auto card = std::make_shared<PanelButton>(avatar);
    // The INFO button inside stays a touch target of its own.
    card->setHitTestsSkin(true);
    // The listener captures the slot number and reads the species when pressed, so the notice
    // matches what the slot holds at that moment.
    card->addNoticeListener(engine::ui::Button::TRIGGERED, [this, index](engine::notice::Notice&) {
        SeatNotice notice(PLAYER_TRIGGERED_EVENT, index, _species[static_cast<size_t>(index)]);
        dispatchNotice(notice);
    });
    // The avatar may come without an info button, and then there is nothing to listen to.
    if (const auto& info = avatar->infoButton()) {
        info->addNoticeListener(engine::ui::Button::TRIGGERED, [this, index](engine::notice::Notice&) {
            SeatNotice notice(INFO_TRIGGERED_EVENT, index, _species[static_cast<size_t>(index)]);
            dispatchNotice(notice);
        });
    }
    // Stored before placeCard runs, because that method finds the card through the array.
    _cards[slot] = card;
    _avatars[slot] = avatar;
    _species[slot] = species;
    addChild(card);
    placeCard(index);
}

// Centres three columns and sets one row in each half of the height. The columns take 3 * 240 + 2
// * 40 = 800, so a width of 1000 gives left = 100 and columns at 100, 380 and 660. A height of
// 1000 gives top = (500 - 380) / 2 + 20 = 80 and a second row at 80 + 450 = 530, so slot 4 lands
// at (380, 530).
void SetupLocalGameScreenSprite::placeCard(int32_t index) {
    const double left = std::trunc((_w - (3 * CARD_WIDTH + 2 * CARD_GAP)) / 2);
    const double top = std::trunc((_h / 2 - CARD_HEIGHT) / 2) + 20;
    const int32_t column = index % 3;
    const double y = index < 3 ? top : top + std::trunc(_h / 2 - 50);
    _cards[static_cast<size_t>(index)]->setPosition(left + column * (CARD_WIDTH + CARD_GAP), y);
}

// The size is stored first because placeCard reads it from the fields, both here and when a card
// is rebuilt between layouts. Truncating keeps the computed positions at whole numbers: a width of
// 1000 puts the start button at 740 and settings at 390.
void SetupLocalGameScreenSprite::layoutChildren(double w, double h) {
    _w = w;
    _h = h;
    _back->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    _start->setPosition(std::trunc(w - BUTTON_WIDTH - BUTTON_EDGE_MARGIN), BUTTON_TOP_MARGIN);
    _settings->setPosition(std::trunc((w - BUTTON_WIDTH) / 2), BUTTON_TOP_MARGIN);
    for (int32_t i = 0; i < SLOTS; ++i) placeCard(i);
}

}  // namespace tavimore::menus
