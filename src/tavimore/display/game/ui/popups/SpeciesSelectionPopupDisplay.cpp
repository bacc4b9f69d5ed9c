/*
 * Lays out a card for each known species in a scrolling box and turns taps on cards and info
 * buttons into popup events that carry the species. The constructor builds everything once;
 * afterwards only the scroll position and the touch state change. The touch listener on the box
 * and the tap listeners on the buttons share the _dragging flag: the first sets it when a finger
 * has moved far enough, the others then drop the tap. The scroll range is read from an invisible
 * marker at the end of the content.
 */
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Quad.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(SpeciesSelectionPopupDisplay, "com.veltrane.display.game.ui.popups::SpeciesSelectionPopupDisplay",
                   PopupDisplay)

using components::SetupGameSmallAvatarDisplay;
using navigation::screens::menu::MenuConst;

namespace {
// A drag longer than this scrolls instead of tapping.
constexpr double kDragThreshold = 10;
}  // namespace

SpeciesSelectionPopupDisplay::SpeciesSelectionPopupDisplay(
    bool infoButtons, const std::vector<std::shared_ptr<model::Species>>& available,
    std::shared_ptr<engine::assets::AssetStore> assets, std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);

    _viewport = std::make_shared<components::FixedSizeSprite>(SCROLL_WIDTH, SCROLL_HEIGHT, true);
    _viewport->setPosition(SCROLL_X, SCROLL_Y);
    _content = std::make_shared<engine::displaylist::Sprite>();
    _viewport->addChild(_content);
    addChild(_viewport);

    const std::string info = MenuPopupParts::menuText(locale, MenuConst::SPECIES_INFO_TEXT);
    const std::vector<std::shared_ptr<model::Species>>& all = model::Species::all();
    for (size_t s = 0; s < all.size(); ++s) {
        const std::shared_ptr<model::Species>& species = all[s];
        auto avatar = std::make_shared<SetupGameSmallAvatarDisplay>(
            locale.getString("species_ui", species->fullName), species->color, info,
            PopupParts::texture(store, "ui/species/avatars/" + species->fullName),
            PopupParts::texture(store, "ui/popup/button_normal_background"),
            infoButtons ? PopupParts::texture(store, "ui/species/symbols/" + species->name) : nullptr,
            PopupParts::texture(store, "ui/species/symbol_background_glow"),
            PopupParts::texture(store, "ui/popup/new_round/vp_bg"), store);
        auto card = std::make_shared<components::PanelButton>(avatar);
        // The info button inside stays a touch target of its own.
        card->setHitTestsSkin(true);
        // Integer division fills a column from top to bottom before starting the next: with 6
        // rows, species 7 gets column 1 and row 1.
        const auto column = static_cast<double>(s / ROWS);
        const auto row = static_cast<double>(s % ROWS);
        card->setPosition(FIRST_COLUMN_X + column * (SetupGameSmallAvatarDisplay::WIDTH + COLUMN_GAP),
                          row * (SetupGameSmallAvatarDisplay::HEIGHT + ROW_GAP));
        // Compares pointers, not contents, so the available list must hold the same Species
        // objects as Species::all(); a separate copy of a species would leave its card disabled.
        card->setEnabled(std::find(available.begin(), available.end(), species) != available.end());
        // The notice is stopped before the drag test, so a tap dropped as part of a drag does not
        // travel further up either.
        card->addNoticeListener(engine::ui::Button::TRIGGERED, [this, species](engine::notice::Notice& n) {
            n.stopPropagation();
            // The flag stays set after the finger lifts and is cleared when the next tracked touch
            // begins, so a trigger that arrives after the end of the drag is still ignored.
            if (_dragging) return;
            PopupNotice notice(SPECIES_SELECTED_EVENT, runtime::Value(species));
            dispatchNotice(notice);
        });
        // The avatar may have no info button, as when the popup was built without them and a null
        // symbol texture was passed.
        if (const auto& infoButton = avatar->infoButton()) {
            infoButton->addNoticeListener(engine::ui::Button::TRIGGERED, [this, species](engine::notice::Notice& n) {
                // The card must not take the info button's tap as its own.
                n.stopPropagation();
                if (_dragging) return;
                PopupNotice notice(SPECIES_INFO_EVENT, runtime::Value(species));
                dispatchNotice(notice);
            });
        }
        _cards.push_back(card);
        _avatars.push_back(avatar);
    }
    // Later cards go under earlier ones: a portrait reaches above its card,
    // over the info button of the card above, which must stay on top to be
    // seen and tapped.
    for (size_t s = _cards.size(); s-- > 0;) {
        // The index is lowered in the loop test, so s runs from size - 1 down to 0 without
        // wrapping inside the body. _cards itself stays in species order.
        _content->addChild(_cards[s]);
    }
    // Reaches the scrollable content 20 below the last row.
    auto marker = std::make_shared<engine::displaylist::Quad>(1, 1, 0xFFFFFF);
    // Transparent rather than left out, because maxVerticalScrollPosition() reads its y.
    marker->setAlpha(0);
    marker->setPosition(210, ROWS * (SetupGameSmallAvatarDisplay::HEIGHT + ROW_GAP));
    _content->addChild(marker);
    _marker = marker;

    _viewport->addNoticeListener(engine::input::TouchNotice::TOUCH,
                                 [this](engine::notice::Notice& n) { onTouch(n); });
}

// The 1 is the marker's own height. A marker at y 900 would give 900 + 1 - 678 = 223; content
// shorter than the box gives 0, which also keeps the clamp bounds in order.
double SpeciesSelectionPopupDisplay::maxVerticalScrollPosition() const noexcept {
    return std::max(0.0, _marker->y() + 1 - SCROLL_HEIGHT);
}

// Keeps the exact position in _scroll but draws at a whole unit: 37.6 is stored as such and puts
// the content at y -38.
void SpeciesSelectionPopupDisplay::setVerticalScrollPosition(double position) {
    _scroll = std::clamp(position, 0.0, maxVerticalScrollPosition());
    _content->setY(-std::round(_scroll));
}

// Follows one finger at a time. _touchId is -1 when none is tracked, and a second finger that
// lands during a drag is ignored until the first has ended.
void SpeciesSelectionPopupDisplay::onTouch(engine::notice::Notice& notice) {
    auto* touches = dynamic_cast<engine::input::TouchNotice*>(&notice);
    if (!touches) return;
    engine::input::Touch* touch = touches->touch(*_viewport);
    if (!touch) return;
    // Measured against the fixed box, not the content, which moves while it is dragged and would
    // distort the distance.
    const double y = touch->location(_viewport.get()).y;
    switch (touch->phase()) {
        case engine::input::TouchPhase::Began:
            if (_touchId < 0) {
                _touchId = touch->id();
                _dragging = false;
                _touchStartY = y;
                _scrollStart = _scroll;
            }
            break;
        case engine::input::TouchPhase::Moved:
            if (touch->id() == _touchId) {
                // A move of exactly 10 is still a tap. Once set, the flag stays set even if the
                // finger returns to its starting point.
                if (!_dragging && std::abs(y - _touchStartY) > kDragThreshold) _dragging = true;
                // Works from the start values, not from the last move, so clamping and rounding do
                // not add up. From y 300 at scroll 50, a move to y 280 gives 50 - (280 - 300) =
                // 70.
                if (_dragging) setVerticalScrollPosition(_scrollStart - (y - _touchStartY));
            }
            break;
        case engine::input::TouchPhase::Ended:
            if (touch->id() == _touchId) _touchId = -1;
            break;
        default:
            break;
    }
}

}  // namespace tavimore::display::game::ui::popups
