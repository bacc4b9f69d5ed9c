/*
 * Builds the final score display and keeps its cards placed while they arrive one at a time. The
 * constructor makes the title art and the two buttons; the cards come later, through one call for
 * the winner and one for each opponent. Each of those calls lays the cards out again from the last
 * known size, which layoutChildren stores, so cards may be added before or after a resize.
 */
#include "tavimore/menus/GameFinishedScreenSprite.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/GameFinishedLargeAvatarDisplay.h"
#include "tavimore/display/components/GameFinishedSmallAvatarDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/RequiredTexture.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameFinishedScreenSprite, "com.veltrane.display.navigation.screens.menu::GameFinishedScreenSprite",
                   display::navigation::screens::menu::BaseMenuScreenSprite)

using display::navigation::requiredTexture;
using display::navigation::screens::menu::MenuConst;

namespace {
constexpr const char* TITLE_TEXTURE = "ui/menu/game_finished_tavimore";
}  // namespace

GameFinishedScreenSprite::GameFinishedScreenSprite(double maxScale,
                                                   std::shared_ptr<engine::assets::AssetStore> assetManager,
                                                   std::shared_ptr<locale::LocaleService> localeService)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)) {
    // The parameters were moved into the base class just above and are empty now, so both services
    // are read back through the accessors.
    const auto& store = *this->assetManager();
    const auto& texts = *this->localeService();
    _title = std::make_shared<engine::displaylist::Image>(requiredTexture(store, TITLE_TEXTURE));
    // The pivot in the middle of the art makes setPosition place its centre and lets the scale
    // grow it evenly to all sides.
    _title->setPivotX(_title->texture()->width() / 2);
    _title->setPivotY(_title->texture()->height() / 2);
    _title->setScale(TITLE_SCALE);
    // Faded behind the cards; its word parts round the middle, where the
    // winner's card stands.
    _title->setAlpha(TITLE_ALPHA);
    _title->setTouchable(false);
    // Added before the buttons and the cards, so it is drawn behind them.
    addChild(_title);
    // Puts the new button into the display itself; the caller only keeps the pointer and leaves
    // the position to layoutChildren.
    auto button = [&](std::string_view key) {
        auto b = display::game::ui::popups::MenuPopupParts::sliceButton(
            store, "ui/menu/button_normal_background", BUTTON_WIDTH, "hero_glow_18pt", 6,
            texts.getString(MenuConst::MENU_UI_BUNDLE, key));
        addChild(b);
        return b;
    };
    _back = button(MenuConst::GAME_FINISHED_BACK_TEXT);
    _close = button(MenuConst::GAME_FINISHED_CLOSE_TEXT);
}

GameFinishedScreenSprite::~GameFinishedScreenSprite() = default;

// The species must not be null, as its colour and names are read unchecked. The avatar texture
// goes by fullName, the symbol texture by name.
void GameFinishedScreenSprite::setPlayerAvatar(const std::string& playerName,
                                               const std::shared_ptr<model::Species>& species, int32_t vp) {
    const auto& store = *assetManager();
    // The earlier card is taken out of the display before it is disposed, so a repeated call
    // leaves one large card.
    if (_player) {
        _player->removeFromParent();
        _player->dispose();
    }
    _player = std::make_shared<display::components::GameFinishedLargeAvatarDisplay>(
        playerName, species->color, std::to_string(vp),
        requiredTexture(store, "ui/species/avatars/" + species->fullName),
        requiredTexture(store, "ui/popup/button_normal_background"),
        requiredTexture(store, "ui/species/symbols/" + species->name),
        requiredTexture(store, "ui/species/symbol_background_glow"), requiredTexture(store, "ui/popup/new_round/vp_bg"),
        requiredTexture(store, "ui/vp"), store);
    addChild(_player);
    // A card can arrive when no resize follows, so it is placed right away; until the first layout
    // the target size from the header stands in.
    layoutAvatars();
}

void GameFinishedScreenSprite::addOpponentAvatar(const std::string& playerName,
                                                 const std::shared_ptr<model::Species>& species, int32_t vp) {
    const auto& store = *assetManager();
    auto card = std::make_shared<display::components::GameFinishedSmallAvatarDisplay>(
        playerName, species->color, std::to_string(vp),
        requiredTexture(store, "ui/species/avatars/" + species->fullName),
        requiredTexture(store, "ui/popup/button_normal_background"),
        requiredTexture(store, "ui/species/symbols/" + species->name),
        requiredTexture(store, "ui/species/symbol_background_glow"), requiredTexture(store, "ui/popup/new_round/vp_bg"),
        requiredTexture(store, "ui/vp"), store);
    _opponents.push_back(card);
    addChild(card);
    // The whole row is laid out again, because a further card widens it and the earlier ones must
    // move left to keep it centred.
    layoutAvatars();
}

void GameFinishedScreenSprite::layoutChildren(double w, double h) {
    // Remembered for cards that are added after this layout.
    _w = w;
    _h = h;
    _title->setPosition(w * 0.5, h * 0.3);
    _back->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    // Counted back from the right edge and cut to a whole number: a width of 1024 gives 1024 - 180
    // - 40 = 804.
    _close->setPosition(std::trunc(w - BUTTON_WIDTH - BUTTON_EDGE_MARGIN), BUTTON_TOP_MARGIN);
    layoutAvatars();
}

void GameFinishedScreenSprite::layoutAvatars() {
    using Large = display::components::GameFinishedLargeAvatarDisplay;
    using Small = display::components::GameFinishedSmallAvatarDisplay;
    if (_player) {
        // Centres the card across the width and within the upper half: at height 768 a card 300
        // high would start at (384 - 300) / 2 = 42.
        _player->setPosition(std::trunc((_w - Large::WIDTH) / 2), std::trunc((_h / 2 - Large::HEIGHT) / 2));
    }
    const auto n = static_cast<double>(_opponents.size());
    // Five cards stand closer together: their four gaps take 64 instead of 96.
    const double gap = _opponents.size() == 5 ? 16 : 24;
    // The row is n cards and n - 1 gaps wide. At width 1000, three cards 150 wide would take 450 +
    // 48 = 498, so they start at 251, 425 and 599 and leave 251 free on the right too. With no
    // opponents the value goes unused.
    double x = std::trunc((_w - (n * Small::WIDTH + (n - 1) * gap)) / 2);
    // The same centring as the large card's, moved down by half the height.
    const double y = std::trunc(_h / 2 + (_h / 2 - Small::HEIGHT) / 2);
    for (const auto& card : _opponents) {
        card->setPosition(x, y);
        x += Small::WIDTH + gap;
    }
}

}  // namespace tavimore::menus
