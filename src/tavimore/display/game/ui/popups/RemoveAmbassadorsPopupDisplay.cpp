/*
 * Shows the cards of lost ambassadors above three production rows and leaves the amounts to its
 * host. The constructor builds the texts and rows, while cards arrive later through addAmbassador,
 * which only marks the card layout as stale. The next render places the whole row of cards before
 * drawing. Level calls are passed to the row picked by the resource type's index.
 */
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/ProductionRows.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(RemoveAmbassadorsPopupDisplay,
                   "com.veltrane.display.game.ui.popups::RemoveAmbassadorsPopupDisplay", PopupDisplay)

RemoveAmbassadorsPopupDisplay::RemoveAmbassadorsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                             std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& text = PopupParts::required(texts);
    const engine::assets::AssetStore& store = *_assetManager;
    _title =
        PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(text, UIConst::REMOVE_AMBASSADORS_TITLE_LABEL));
    addChild(_title);
    _subtitle = PopupParts::inGameSubtitle(store, WIDTH,
                                           PopupParts::gameText(text, UIConst::REMOVE_AMBASSADORS_DESCRIPTION_LABEL));
    addChild(_subtitle);
    _rows = ProductionRows::addTo(*this, store, WIDTH, HEIGHT, ROW_PITCH, ROWS_BOTTOM_INSET, false,
                                  PLUS_TRIGGERED_EVENT, MINUS_TRIGGERED_EVENT);
}

ProductionTrackRow& RemoveAmbassadorsPopupDisplay::row(const model::ResourceType& type) const {
    // An index outside 0 to 2 throws std::out_of_range; a negative one becomes a huge size_t in
    // the cast and is caught the same way.
    return *_rows.at(static_cast<size_t>(type.index()));
}

void RemoveAmbassadorsPopupDisplay::setupProductionLevel(const model::ResourceType& type, int32_t level,
                                                         int32_t value) {
    row(type).setupLevel(level, value);
}

void RemoveAmbassadorsPopupDisplay::setResourceProductionLevel(const model::ResourceType& type, int32_t level,
                                                               bool minusEnabled, bool plusEnabled) {
    row(type).showLevel(level, minusEnabled, plusEnabled);
}

void RemoveAmbassadorsPopupDisplay::addAmbassador(const std::string& playerName, const model::Species& species) {
    auto card = SeatCards::small(*_assetManager, playerName, species, std::nullopt);
    addChild(card);
    _avatars.push_back(std::move(card));
    // One more card shifts the whole centred row, so positions are left to the next render.
    // Several adds in a row then cost a single layout.
    _avatarsValid = false;
}

void RemoveAmbassadorsPopupDisplay::setAmbassadorEnabled(int32_t index, bool enabled) {
    // The index follows the order of the addAmbassador calls. It is checked while still signed, so
    // that a negative value is reported as given.
    if (index < 0 || index >= static_cast<int32_t>(_avatars.size())) {
        throw runtime::error::RangeError("no ambassador at index " + std::to_string(index));
    }
    // Only the alpha changes; the card keeps its place in the row.
    _avatars[static_cast<size_t>(index)]->setAlpha(enabled ? 1 : USED_ALPHA);
}

void RemoveAmbassadorsPopupDisplay::layoutAvatars() {
    _avatarsValid = true;
    const auto n = static_cast<double>(_avatars.size());
    const double width = components::NewRoundAvatarDisplay::WIDTH;
    // With n cards there are n - 1 gaps. Were a card 100 wide, three would take 320 and start at
    // (550 - 320) / 2 = 115. A row wider than the popup gets a negative start and overhangs on
    // both sides.
    double x = std::trunc((WIDTH - (n * width + (n - 1) * AVATAR_SPACING)) / 2);
    for (const auto& card : _avatars) {
        card->setPosition(x, AVATARS_TOP);
        x += width + AVATAR_SPACING;
    }
}

void RemoveAmbassadorsPopupDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // The layout has to precede the base call, or new cards would be drawn once at their old
    // position.
    if (!_avatarsValid) layoutAvatars();
    PopupDisplay::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::ui::popups
