/*
 * Offers a choice of ambassadors and, in the place of a chosen one, a group of resource buttons,
 * and reports taps as events with the ambassador's index. Buttons and groups live in two parallel
 * vectors, so one index names both, and the two share a position with one of them visible. The
 * popup's size is fixed from the count given to the constructor, while the rows are laid out from
 * the number actually added, so the host must add as many as it announced. Adding marks the layout
 * stale, and the next render() brings it up to date.
 */
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(StartDiplomacyPopupDisplay, "com.veltrane.display.game.ui.popups::StartDiplomacyPopupDisplay",
                   PopupDisplay)

namespace {

// One gap fewer than buttons: 3 take 3 × 180 + 2 × 20 = 580.
double rowWidth(double count) {
    return count * StartDiplomacyPopupDisplay::AMBASSADOR_WIDTH +
           (count - 1) * StartDiplomacyPopupDisplay::HORIZONTAL_SPACING;
}

}  // namespace

// Adding 1 before halving gives the odd one to the first row: 5 split into 3 and 2, 4 into 2 and
// 2.
int32_t StartDiplomacyPopupDisplay::firstRowCount(int32_t ambassadorCount) noexcept {
    return ambassadorCount <= ONE_ROW_MAX ? ambassadorCount : (ambassadorCount + 1) / 2;
}

// The first row is the longest, so it alone decides the width: 3 or 5 ambassadors need 60 + 580 =
// 640, 2 or 4 need 440, and 1 would need 240 and is raised to 420.
double StartDiplomacyPopupDisplay::getWidth(int32_t ambassadorCount) noexcept {
    return std::max(MIN_WIDTH, 2 * HORIZONTAL_MARGIN + rowWidth(firstRowCount(ambassadorCount)));
}

// From 4 ambassadors on the height is 320 + 200 + 20 = 540.
double StartDiplomacyPopupDisplay::getHeight(int32_t ambassadorCount) noexcept {
    return ambassadorCount <= ONE_ROW_MAX ? HEIGHT : HEIGHT + AMBASSADOR_HEIGHT + VERTICAL_SPACING;
}

StartDiplomacyPopupDisplay::StartDiplomacyPopupDisplay(int32_t ambassadorCount,
                                                       std::shared_ptr<engine::assets::AssetStore> assets,
                                                       std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), getWidth(ambassadorCount), getHeight(ambassadorCount)),
      _width(getWidth(ambassadorCount)),
      _texts(std::move(texts)) {
    const locale::LocaleService& text = PopupParts::required(_texts);
    // The assets argument has been moved into the base class, so the store is read back from
    // there.
    const engine::assets::AssetStore& store = *_assetManager;
    _title = PopupParts::inGameTitle(store, _width, PopupParts::gameText(text, UIConst::START_DIPLOMACY_TITLE_LABEL));
    addChild(_title);
    _subtitle =
        PopupParts::inGameSubtitle(store, _width, PopupParts::gameText(text, UIConst::START_DIPLOMACY_STEP_1_LABEL));
    addChild(_subtitle);
}

void StartDiplomacyPopupDisplay::addAmbassador(const std::string& name, const model::Species& species) {
    const engine::assets::AssetStore& store = *_assetManager;
    // Taken before the push_back below, so it is the position this button is about to get. The
    // listeners copy it, which holds as long as buttons are not removed or reordered.
    const auto index = static_cast<int32_t>(_ambassadors.size());
    auto button = std::make_shared<components::GlowFrameAmbassadorButton>(name, species, store);
    button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, index](engine::notice::Notice&) {
        PopupNotice notice(AMBASSADOR_TRIGGERED_EVENT, index);
        dispatchNotice(notice);
    });
    auto group = std::make_shared<ResourceButtonsDisplay>(store);
    // Starts hidden behind its ambassador button until setResourceButtonsVisible() swaps the two.
    group->setVisible(false);
    // The button is looked up by the type's own index, so the order of all() does not matter, but
    // each index must have a button in the group.
    for (const auto& type : model::ResourceType::all()) {
        group->buttons()[static_cast<size_t>(type->index())]->addNoticeListener(
            engine::ui::Button::TRIGGERED, [this, index, type](engine::notice::Notice&) {
                auto record = std::make_shared<runtime::PlainObject>(
                    std::initializer_list<std::pair<std::string, runtime::Value>>{{"resourceType", type},
                                                                                  {"ambassadorIndex", index}});
                PopupNotice notice(RESOURCE_TYPE_TRIGGERED_EVENT, record);
                dispatchNotice(notice);
            });
    }
    addChild(button);
    addChild(group);
    _ambassadors.push_back(std::move(button));
    _groups.push_back(std::move(group));
    _layoutValid = false;
}

void StartDiplomacyPopupDisplay::setResourceButtonsVisible(int32_t index, bool visible, bool moneyEnabled,
                                                           bool scienceEnabled, bool materialsEnabled) {
    // Checked before the cast to size_t, which would turn a negative index into a huge one, and
    // before anything has changed.
    if (index < 0 || index >= static_cast<int32_t>(_ambassadors.size())) {
        throw runtime::error::RangeError("no ambassador at index " + std::to_string(index));
    }
    const auto i = static_cast<size_t>(index);
    _ambassadors[i]->setVisible(!visible);
    _groups[i]->setVisible(visible);
    // This order must match the group's buttons: 0 money, 1 science, 2 materials.
    const bool enabled[] = {moneyEnabled, scienceEnabled, materialsEnabled};
    for (size_t k = 0; k < 3; ++k) _groups[i]->buttons()[k]->setEnabled(enabled[k]);
}

// Changes the subtitle alone; swapping buttons for resource groups is a separate call.
void StartDiplomacyPopupDisplay::showStep1Description() {
    _subtitle->setText(PopupParts::gameText(*_texts, UIConst::START_DIPLOMACY_STEP_1_LABEL));
}

void StartDiplomacyPopupDisplay::showStep2Description() {
    _subtitle->setText(PopupParts::gameText(*_texts, UIConst::START_DIPLOMACY_STEP_2_LABEL));
}

// Centres each row by its own length. With 5 ambassadors and a width of 640, number 3 opens the
// second row: inRow is 2, column 0, x = (640 - 380) / 2 - 4 = 126 and y = 84 + 220 = 304.
void StartDiplomacyPopupDisplay::layout() {
    _layoutValid = true;
    const auto count = static_cast<int32_t>(_ambassadors.size());
    const int32_t rowLength = firstRowCount(count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = i < rowLength ? 0 : 1;
        const int32_t inRow = row == 0 ? rowLength : count - rowLength;
        const int32_t column = i - row * rowLength;
        const double first = std::trunc((w() - rowWidth(inRow)) / 2) - 4;
        const double x = first + static_cast<double>(column) * (AMBASSADOR_WIDTH + HORIZONTAL_SPACING);
        const double y = BUTTONS_TOP + static_cast<double>(row) * (AMBASSADOR_HEIGHT + VERTICAL_SPACING);
        const auto at = static_cast<size_t>(i);
        _ambassadors[at]->setPosition(x, y);
        // Same spot as the button, so the group appears exactly in its place.
        _groups[at]->setPosition(x, y);
    }
}

void StartDiplomacyPopupDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Must come before the base class draws, or new buttons would show at their old position for a
    // frame.
    if (!_layoutValid) layout();
    PopupDisplay::render(state, parentAlpha);
}

}  // namespace tavimore::display::game::ui::popups
