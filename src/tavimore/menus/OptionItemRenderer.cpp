/*
 * Lays out and draws one option row, whose height follows from its width and texts. setData and
 * setRowWidth each end in layout, which places the parts, measures the wrapped description and
 * then lets redrawBackground fit the window to the result. An owner therefore sets the width and
 * data first and reads rowHeight afterwards. Until a positive width is set there is no window.
 */
#include "tavimore/menus/OptionItemRenderer.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/RequiredTexture.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/menus/OptionSettings.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(OptionItemRenderer, "com.veltrane.display.navigation.screens.menu::OptionItemRenderer",
                   engine::displaylist::Sprite)

using display::navigation::requiredTexture;

namespace {
constexpr double FRAME_ANCHOR_X = 4.33;
constexpr double FRAME_ANCHOR_Y = 6;
constexpr double TITLE_TOP = 36;
constexpr double TITLE_RIGHT = 85;
constexpr double DESCRIPTION_TOP = 84;
constexpr double TITLE_HEIGHT = 44;
}  // namespace

// The window's outline as "x,y" points at its unstretched size. The region sizes given to
// scale9Both go with these coordinates, so the two must be changed together.
const char* OptionItemRenderer::standardPolygonData() {
    return "463.655,482.267 413.939,482.267 408.675,471.719 121.545,471.719 116.582,482.267 54.939,482.267 "
           "52.109,471.719 33.188,471.719 29.582,482.267 14.326,482.267 9.749,473.104 9.745,27.962 14.338,18.765 "
           "29.333,18.765 34.816,9.750 98.050,9.750 103.187,18.765 422.388,18.765 426.477,9.729 446.421,9.729 "
           "449.762,18.765 463.667,18.765 468.261,27.962 468.231,473.104";
}

OptionItemRenderer::OptionItemRenderer(std::shared_ptr<engine::assets::AssetStore> assets,
                                       std::shared_ptr<const locale::LocaleService>)
    : _assets(std::move(assets)) {
    // Read through the member, because the parameter of nearly the same name has been moved from.
    // The widths of 100 below are placeholders that layout replaces.
    const auto& store = *_assets;
    _title = std::make_shared<engine::text::TextField>(100, TITLE_HEIGHT, "", store.font("hero_glow_30pt"), 0,
                                                       0xFFFFFF);
    _title->setHAlign(engine::text::HAlign::Left);
    _title->setVAlign(engine::text::VAlign::Top);
    _description =
        std::make_shared<engine::text::TextField>(100, 20, "", store.font("hero_glow_18pt"), 0, 0xFFFFFF);
    _description->setHAlign(engine::text::HAlign::Left);
    _description->setVAlign(engine::text::VAlign::Top);
    _description->setWordWrap(true);
    // The field grows downwards to fit its wrapped text; layout relies on this to get the row's
    // height.
    _description->setAutoSize(engine::text::TextField::AutoSize::Vertical);
    _button = display::game::ui::popups::MenuPopupParts::textButton(store, "", VALUE_WIDTH, VALUE_HEIGHT);
    addChild(_title);
    addChild(_description);
    addChild(_button);
}

OptionItemRenderer::~OptionItemRenderer() = default;

void OptionItemRenderer::setData(std::shared_ptr<OptionSettings> data) {
    _data = std::move(data);
    if (_data) {
        _title->setText(_data->name.value_or(""));
        _description->setText(_data->description.value_or(""));
        // A negative index turns into a huge unsigned number, so the single test below catches
        // both ends and shows an empty value.
        const auto i = static_cast<size_t>(_data->currentValueIndex);
        _button->textField()->setText(i < _data->availableValues.size() ? _data->availableValues[i] : "");
    } else {
        _title->setText("");
        _description->setText("");
        _button->textField()->setText("");
    }
    // A new description may wrap to another number of lines, so the height and window are worked
    // out again.
    layout();
}

void OptionItemRenderer::setRowWidth(double width) {
    _width = width;
    layout();
}

void OptionItemRenderer::layout() {
    _title->setPosition(EDGE_OFFSET, TITLE_TOP);
    // The maximum keeps narrow rows from giving a negative width. At a row width of 1000 the title
    // gets 1000 - 25 - 85 - 200 = 690 and ends at 715, which leaves 60 before the button at 775.
    _title->setWidth(std::max(0.0, _width - EDGE_OFFSET - TITLE_RIGHT - VALUE_WIDTH));
    _description->setPosition(EDGE_OFFSET, DESCRIPTION_TOP);
    _description->setWidth(std::max(0.0, _width - 2 * EDGE_OFFSET));
    _button->setPosition(_width - EDGE_OFFSET - VALUE_WIDTH, TOP_OFFSET);
    // Must follow the setting of the description's width, which decides its height. A description
    // 60.4 high gives 84 + 60.4 + 30 = 174.4, rounded up to 175.
    _height = std::ceil(DESCRIPTION_TOP + _description->height() + BOTTOM_OFFSET);
    redrawBackground();
}

void OptionItemRenderer::redrawBackground() {
    if (_width <= 0 || _height <= 0) return;
    // Compares with the size the window was built for, not with the last layout, so small changes
    // add up until they reach 1 and cause a rebuild. Both directions must be within the limit to
    // keep the old window.
    if (_background && std::abs(_backgroundWidth - _width) < 1 && std::abs(_backgroundHeight - _height) < 1) return;
    if (_background) {
        removeChild(_background);
        _background->dispose();
        _background.reset();
    }
    const auto& store = *_assets;
    const auto outline = display::util::PolygonUtil::parse(standardPolygonData());
    // The polygon is smaller than the row to leave room for the offset set below: a row of 1000 by
    // 175 gives 987.67 by 169.
    auto polygon = display::util::PolygonUtil::scale9Both(
        *outline, _width - FRAME_ANCHOR_X - 2 * 4, _height - FRAME_ANCHOR_Y, FIRST_HORIZONTAL_REGION_SIZE,
        SECOND_HORIZONTAL_REGION_SIZE, FIRST_VERTICAL_REGION_SIZE, SECOND_VERTICAL_REGION_SIZE);
    _background = std::make_shared<display::components::GlowPanel>(
        display::components::GlowPanel::EdgeTexture{requiredTexture(store, "ui/thick_window_edge"), 6, 2},
        runtime::geom::Point(FRAME_ANCHOR_X, FRAME_ANCHOR_Y), requiredTexture(store, "ui/window_gradient"),
        requiredTexture(store, "ui/window_pattern"), polygon);
    _background->setPosition(4 + FRAME_ANCHOR_X / 2, FRAME_ANCHOR_Y / 2);
    // Beneath the row's texts and button, which take the touches.
    _background->setTouchable(false);
    // Index 0 puts a rebuilt window behind the texts and button again; adding it at the end would
    // cover them.
    addChildAt(_background, 0);
    // Stored only once the new window is in place, as the measure for the next comparison.
    _backgroundWidth = _width;
    _backgroundHeight = _height;
}

}  // namespace tavimore::menus
