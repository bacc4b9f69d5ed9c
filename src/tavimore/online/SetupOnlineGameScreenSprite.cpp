/*
 * Builds and places the cards and buttons of the online set-up and turns presses on them into
 * notices for whoever listens to the sprite. Cards are not updated in place: a change of name or
 * species disposes the old card and makes a new one through the card template, with its listeners
 * attached again. Opponent slots are numbered by their position in _opponents, and that number
 * travels in the InfoNotice. layoutChildren remembers the size it is given, so that each later
 * card change can run layoutAvatars by itself.
 */
#include "tavimore/online/SetupOnlineGameScreenSprite.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/RequiredTexture.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::online {

ORVIK_DEFINE_CLASS(SetupOnlineGameScreenSprite,
                   "com.veltrane.display.navigation.screens.menu::SetupOnlineGameScreenSprite",
                   display::navigation::screens::menu::BaseMenuScreenSprite)

using display::components::PanelButton;
using display::components::SetupGameLargeAvatarDisplay;
using display::components::SetupGameSmallAvatarDisplay;
using display::navigation::requiredTexture;
using display::navigation::screens::menu::MenuConst;

namespace {
constexpr const char* BUTTON_TEXTURE = "ui/menu/button_normal_background";
constexpr const char* BUTTON_FONT = "hero_glow_18pt";
constexpr double BUTTON_CAPTION_INSET = 6;
// The own card stands a little below the buttons, as on the local set-up.
constexpr double PLAYER_TOP_OFFSET = 20;

// The card's textures: the species' portrait and symbol, or the outline alone.
template <class Card>
std::shared_ptr<Card> card(const engine::assets::AssetStore& store, const locale::LocaleService& texts,
                           const std::string& playerName, const std::shared_ptr<model::Species>& species,
                           const char* background) {
    // A seat without a species gets a white card with an empty info text, and null for the symbol,
    // its glow and the last background. The other branch reads the species and so needs it
    // non-null.
    if (!species) {
        return std::make_shared<Card>(playerName, 0xFFFFFF, "", requiredTexture(store, "ui/species/avatars/outline"),
                                      requiredTexture(store, background), nullptr, nullptr, nullptr, store);
    }
    return std::make_shared<Card>(playerName, species->color,
                                  texts.getString(MenuConst::MENU_UI_BUNDLE, MenuConst::SPECIES_INFO_TEXT),
                                  requiredTexture(store, "ui/species/avatars/" + species->fullName),
                                  requiredTexture(store, background),
                                  requiredTexture(store, "ui/species/symbols/" + species->name),
                                  requiredTexture(store, "ui/species/symbol_background_glow"),
                                  requiredTexture(store, "ui/popup/new_round/vp_bg"), store);
}
}  // namespace

// Makes the three top buttons and no cards. They get their places in layoutChildren, and the cards
// come later through setPlayerAvatar and addOpponentAvatar.
SetupOnlineGameScreenSprite::SetupOnlineGameScreenSprite(double maxScale,
                                                         std::shared_ptr<engine::assets::AssetStore> assetManager,
                                                         std::shared_ptr<locale::LocaleService> localeService)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)) {
    const auto& store = *this->assetManager();
    const auto& texts = *this->localeService();
    // The key picks the caption from the menu bundle; texture, width and font are the same for the
    // three buttons. The button is added as a child here, so the caller just stores it.
    auto button = [&](std::string_view key) {
        auto b = display::game::ui::popups::MenuPopupParts::sliceButton(
            store, BUTTON_TEXTURE, BUTTON_WIDTH, BUTTON_FONT, BUTTON_CAPTION_INSET,
            texts.getString(MenuConst::MENU_UI_BUNDLE, key));
        addChild(b);
        return b;
    };
    _back = button(MenuConst::SETUP_GAME_BACK_TEXT);
    _settings = button(MenuConst::SETUP_ONLINE_SETTINGS_TEXT);
    _ready = button(MenuConst::SETUP_ONLINE_READY_TEXT);
    _ready->setEnabled(false);
}

SetupOnlineGameScreenSprite::~SetupOnlineGameScreenSprite() = default;

bool SetupOnlineGameScreenSprite::playerEnabled() const {
    return !_player || _player->isEnabled();
}

// Without a card there is nothing to hold the state, so the call has no effect and the first card
// starts out enabled.
void SetupOnlineGameScreenSprite::setPlayerEnabled(bool enabled) {
    if (_player) _player->setEnabled(enabled);
}

void SetupOnlineGameScreenSprite::setPlayerAvatar(const std::string& playerName,
                                                  const std::shared_ptr<model::Species>& species) {
    // Read before the old button goes, since the state lives in that button and not in this
    // sprite.
    const bool enabled = playerEnabled();
    if (_player) {
        _player->removeFromParent();
        _player->dispose();
    }
    _playerAvatar = card<SetupGameLargeAvatarDisplay>(*assetManager(), *localeService(), playerName, species,
                                                      "ui/popup/button_big_background");
    _playerSpecies = species;
    _player = std::make_shared<PanelButton>(_playerAvatar);
    // The INFO button inside stays a touch target of its own.
    _player->setHitTestsSkin(true);
    // Carries the state over, so a card that was locked stays locked when its name or species
    // changes.
    _player->setEnabled(enabled);
    _player->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        engine::notice::Notice notice(PLAYER_TRIGGERED_EVENT);
        dispatchNotice(notice);
    });
    // The INFO button is there for some cards and null for others. It reports OWN_AVATAR (-1),
    // which cannot collide with an opponent slot, as those start at 0.
    if (const auto& info = _playerAvatar->infoButton()) {
        info->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
            InfoNotice notice(OWN_AVATAR);
            dispatchNotice(notice);
        });
    }
    addChild(_player);
    layoutAvatars();
}

// Makes a slot's card and its species together but adds nothing to the display; the callers choose
// the child position. The index is fixed in the listener, which holds because slots are appended
// or replaced and not removed or reordered.
SetupOnlineGameScreenSprite::Opponent SetupOnlineGameScreenSprite::makeOpponent(
    int32_t index, const std::string& playerName, const std::shared_ptr<model::Species>& species) {
    Opponent slot{card<SetupGameSmallAvatarDisplay>(*assetManager(), *localeService(), playerName, species,
                                                    "ui/popup/button_normal_background"),
                  species};
    if (const auto& info = slot.avatar->infoButton()) {
        info->addNoticeListener(engine::ui::Button::TRIGGERED, [this, index](engine::notice::Notice&) {
            InfoNotice notice(index);
            dispatchNotice(notice);
        });
    }
    return slot;
}

void SetupOnlineGameScreenSprite::addOpponentAvatar(const std::string& playerName,
                                                    const std::shared_ptr<model::Species>& species) {
    // The count before the push is the new slot's index: with two opponents present the new card
    // gets 2.
    _opponents.push_back(makeOpponent(opponentCount(), playerName, species));
    addChild(_opponents.back().avatar);
    layoutAvatars();
}

void SetupOnlineGameScreenSprite::setOpponentAvatar(int32_t index, const std::string& playerName,
                                                    const std::shared_ptr<model::Species>& species) {
    checkIndex(index);
    Opponent& slot = _opponents[static_cast<size_t>(index)];
    // The display position is read while the old card is still a child, so the new one can take
    // the same place among the children.
    const int32_t at = getChildIndex(slot.avatar.get());
    slot.avatar->removeFromParent();
    slot.avatar->dispose();
    slot = makeOpponent(index, playerName, species);
    addChildAt(slot.avatar, at);
    layoutAvatars();
}

// Guards the slot accessors before their cast to size_t, where a negative index would turn into a
// huge one. With three opponents 0 to 2 pass, and -1 and 3 throw.
void SetupOnlineGameScreenSprite::checkIndex(int32_t index) const {
    if (index < 0 || index >= opponentCount()) {
        throw runtime::error::RangeError("index outside bounds: " + std::to_string(index));
    }
}

const std::shared_ptr<SetupGameSmallAvatarDisplay>& SetupOnlineGameScreenSprite::opponentAvatar(int32_t index) const {
    checkIndex(index);
    return _opponents[static_cast<size_t>(index)].avatar;
}

const std::shared_ptr<model::Species>& SetupOnlineGameScreenSprite::opponentSpecies(int32_t index) const {
    checkIndex(index);
    return _opponents[static_cast<size_t>(index)].species;
}

// Called with the size to fill. For a width of 1024 SETTINGS lands at (1024 - 220) / 2 = 402 and
// READY at 1024 - 220 - 40 = 764; truncation keeps the positions on whole units.
void SetupOnlineGameScreenSprite::layoutChildren(double w, double h) {
    _w = w;
    _h = h;
    _back->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    _settings->setPosition(std::trunc((w - BUTTON_WIDTH) / 2), BUTTON_TOP_MARGIN);
    _ready->setPosition(std::trunc(w - BUTTON_WIDTH - BUTTON_EDGE_MARGIN), BUTTON_TOP_MARGIN);
    layoutAvatars();
}

// Works from the stored size, which is the target size until the first layout, so cards may be
// added before that.
void SetupOnlineGameScreenSprite::layoutAvatars() {
    using Large = SetupGameLargeAvatarDisplay;
    using Small = SetupGameSmallAvatarDisplay;
    if (_player) {
        // Centred in the upper half of the screen and then moved down by the offset.
        _player->setPosition(std::trunc((_w - Large::WIDTH) / 2),
                             std::trunc((_h / 2 - Large::HEIGHT) / 2) + PLAYER_TOP_OFFSET);
    }
    // Five opponents need the narrower gap to fit the design width.
    const auto n = static_cast<double>(_opponents.size());
    const double gap = _opponents.size() == 5 ? 16 : 24;
    // The row is n card widths plus n - 1 gaps, centred as a whole. Three cards have 2 * 24 = 48
    // of gaps; five have 4 * 16 = 64 where the wider gap would take 96. With no opponents the loop
    // below places nothing.
    double x = std::trunc((_w - (n * Small::WIDTH + (n - 1) * gap)) / 2);
    const double y = std::trunc(_h / 2 + (_h / 2 - Small::HEIGHT) / 2);
    for (const auto& slot : _opponents) {
        slot.avatar->setPosition(x, y);
        x += Small::WIDTH + gap;
    }
}

}  // namespace tavimore::online
