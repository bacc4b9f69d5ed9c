/*
 * Builds a wide status bar: three resource blocks, an influence track, four buttons with a dot
 * each, and glowing panels behind them. The constructor creates the whole tree once and ends with
 * scaleToFit, which gives most horizontal positions and can be called again for a new width. The
 * track and the resource blocks live inside one cached sprite, so a method that changes them must
 * end by discarding its cache, while the buttons and dots sit outside it and need no such step.
 * The setters only change what is drawn; button presses leave the display as its own notices.
 * Per-level arrays are indexed by level, although the levels are laid out from right to left.
 */
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::resources {

ORVIK_DEFINE_CLASS(ResourcesDisplay, "com.veltrane.display.game.ui.resources::ResourcesDisplay",
                   engine::displaylist::Sprite)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::text::TextField;
using engine::ui::ThreeSliceImage;
using tavimore::display::components::GlowPanel;
using tavimore::display::components::PanelButton;
using tavimore::display::components::PulseDotImage;
using tavimore::display::util::PolygonUtil;
using tavimore::model::ResourceType;

namespace {

constexpr uint32_t kGlowBlue = UIConst::STANDARD_UI_COLOR;
// Alpha of the numbers and influence fills that do not belong to the current state.
constexpr double kDim = 0.35;

// Turns a missing texture into an ArgumentError that names it, so callers can use the result
// without a null check. It also runs after construction, because setters that swap textures and
// scaleToFit look them up again.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

std::shared_ptr<TextField> text(const engine::assets::AssetStore& assets, double w, double h, const std::string& value,
                                const char* font, uint32_t color) {
    auto field = std::make_shared<TextField>(w, h, value, assets.font(font), 0, color);
    field->setBlendMode(BlendMode::Add);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<Image> image(const engine::assets::AssetStore& assets, const std::string& name) {
    auto picture = std::make_shared<Image>(required(assets, name));
    picture->setBlendMode(BlendMode::Add);
    picture->setTouchable(false);
    return picture;
}

std::shared_ptr<ThreeSliceImage> line(const engine::assets::AssetStore& assets, double width) {
    auto slices = std::make_shared<ThreeSliceImage>(required(assets, "ui/thin_edge"), 6, 2);
    slices->setWidth(width);
    slices->setBlendMode(BlendMode::Add);
    return slices;
}

// Index 0 is money and 1 is science; every other index falls through to the materials label.
std::string_view labelKey(const ResourceType& type) {
    switch (type.index()) {
        case 0:
            return UIConst::MONEY_LABEL;
        case 1:
            return UIConst::SCIENCE_LABEL;
        default:
            return UIConst::MATERIALS_LABEL;
    }
}

// The bankruptcy threshold is tested first, so red wins where both thresholds are reached. With
// bankruptcy 10 and warning 7, level 10 is red, 7 to 9 are yellow and 6 is blue.
uint32_t thresholdColor(int32_t i, int32_t bankruptcy, int32_t warning) {
    if (i >= bankruptcy) {
        return UIConst::RED_UI_COLOR;
    }
    if (i >= warning) {
        return UIConst::YELLOW_UI_COLOR;
    }
    return kGlowBlue;
}

// Bounds-checked access shared by the getters and the setters that take a level. The result refers
// to the element inside the array, so it lasts only as long as that array.
template <typename Array>
const typename Array::value_type& checked(const Array& array, int32_t index) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= array.size()) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(array.size()));
    }
    return array[static_cast<size_t>(index)];
}

}  // namespace

// Parsed on the first call and then shared by all displays, as in the three functions below. This
// outline alone goes through parseSVGPath first, and scaleToFit stretches a copy of it instead of
// handing it to a panel directly.
const orvik::geom::Polygon2DPtr& ResourcesDisplay::resourcesPolygon() {
    static const orvik::geom::Polygon2DPtr polygon =
        PolygonUtil::parse(PolygonUtil::parseSVGPath(RESOURCES_POLYGON_DATA));
    return polygon;
}

const orvik::geom::Polygon2DPtr& ResourcesDisplay::influencePolygon() {
    static const orvik::geom::Polygon2DPtr polygon = PolygonUtil::parse(INFLUENCE_POLYGON_DATA);
    return polygon;
}

const orvik::geom::Polygon2DPtr& ResourcesDisplay::leftButtonPolygon() {
    static const orvik::geom::Polygon2DPtr polygon = PolygonUtil::parse(LEFT_BUTTON_DATA);
    return polygon;
}

const orvik::geom::Polygon2DPtr& ResourcesDisplay::rightButtonPolygon() {
    static const orvik::geom::Polygon2DPtr polygon = PolygonUtil::parse(RIGHT_BUTTON_DATA);
    return polygon;
}

// Assets and texts are kept as plain pointers and read again by later calls such as
// setChatButtonVisible and scaleToFit, so the caller must keep both alive as long as this display
// is used. The order of addChild calls is the drawing order: panels first, then the cached
// content, the buttons and the dots.
ResourcesDisplay::ResourcesDisplay(const engine::assets::AssetStore& assets,
                                   const tavimore::locale::LocaleService& texts, bool drawBackground)
    : _assets(&assets), _texts(&texts), _drawBackground(drawBackground) {
    const auto label = [&](std::string_view key) { return texts.getString(UIConst::GAME_UI_BUNDLE, key); };

    // Only y is given here; the x of this panel and of the right one depends on the bar's width
    // and comes from scaleToFit.
    _influenceBackground = panel(influencePolygon());
    _influenceBackground->setY(47);
    addChild(_influenceBackground);
    _leftBackground = panel(leftButtonPolygon());
    _leftBackground->setPosition(-2, 47);
    addChild(_leftBackground);
    _rightBackground = panel(rightButtonPolygon());
    _rightBackground->setY(47);
    addChild(_rightBackground);

    _cachedSprite = std::make_shared<CachedSprite>();
    _cachedSprite->setTouchable(false);
    addChild(_cachedSprite);
    buildInfluenceTrack(label(UIConst::INFLUENCE_LABEL));
    for (const auto& type : ResourceType::all()) {
        buildResourceBlock(*type, label(labelKey(*type)));
    }

    // Exchange: a line along the tab, the trade picture between the two numbers.
    auto exchangeSkin = std::make_shared<components::FixedSizeSprite>(92, 30, false);
    exchangeSkin->addChild(line(assets, 92));
    auto trade = image(assets, "ui/resources/trade_button");
    // Centres the picture in the 92-point skin on a whole point. For a picture 40 wide, x is 26,
    // and the two numbers below then start at 24 and 44, overlapping its ends.
    trade->setPosition(std::round((92 - trade->width()) / 2), 6);
    exchangeSkin->addChild(trade);
    _exchangeFrom = text(assets, 24, 24, "3", "hero_glow_14pt", kGlowBlue);
    _exchangeFrom->setPosition(trade->x() - 2, 5);
    exchangeSkin->addChild(_exchangeFrom);
    _exchangeTo = text(assets, 24, 24, "1", "hero_glow_14pt", kGlowBlue);
    _exchangeTo->setPosition(trade->x() + trade->width() - 22, 5);
    exchangeSkin->addChild(_exchangeTo);
    _exchangeButton = std::make_shared<PanelButton>(exchangeSkin, false);
    _exchangeButton->setPosition(126, 44);
    addChild(_exchangeButton);

    auto colonySkin = std::make_shared<components::FixedSizeSprite>(188, 32, true);
    colonySkin->addChild(line(assets, 180));
    // The icons get no position here; setMaxColonyShips at the end of the constructor places them.
    for (auto& ship : _colonyShips) {
        ship = image(assets, "ui/resources/colonization_ship");
        colonySkin->addChild(ship);
    }
    _colonizationButton = std::make_shared<PanelButton>(colonySkin, false);
    _colonizationButton->setPosition(250, 44);
    addChild(_colonizationButton);

    // No image pointer is asked for, because the left button's icon is not swapped later, unlike
    // the right one's.
    _leftButton = iconButton("ui/menu_button", label(UIConst::MENU_BUTTON_LABEL), nullptr, &_leftButtonTextField);
    _leftButton->setPosition(0, 46);
    addChild(_leftButton);
    _rightButton = iconButton("ui/undo_button", label(UIConst::UNDO_BUTTON_LABEL), &_rightButtonImage,
                              &_rightButtonTextField);
    _rightButton->setY(46);
    addChild(_rightButton);

    // The order is left button, exchange, colonization, right button, which is the dot number the
    // enable setters pass. The last x is a placeholder that scaleToFit replaces.
    const std::array<std::pair<double, double>, 4> dotAt{{{20, 90.5}, {174, 72.5}, {341, 72.5}, {0, 103.5}}};
    for (size_t i = 0; i < _dots.size(); ++i) {
        auto dot = std::make_shared<PulseDotImage>(required(assets, "ui/dot"));
        // With the pivot in the middle of the texture, the positions above name the centre of each
        // dot.
        dot->setPivotX(dot->texture()->width() / 2);
        dot->setPivotY(dot->texture()->height() / 2);
        dot->setPosition(dotAt[i].first, dotAt[i].second);
        dot->setBlendMode(BlendMode::Add);
        dot->setTouchable(false);
        addChild(dot);
        _dots[i] = std::move(dot);
    }

    // These numbers select the notice in listen and are not the dot numbers: the right button is 1
    // here but owns dot 3.
    listen(*_leftButton, 0);
    listen(*_rightButton, 1);
    listen(*_exchangeButton, 2);
    listen(*_colonizationButton, 3);

    // Both calls need the finished tree: the first places the ship icons, the second moves the
    // blocks, the track, the right button and its dot. At 1024, the smallest width allowed, no
    // extra space is shared out.
    setMaxColonyShips(3);
    scaleToFit(1024, 0);
}

ResourcesDisplay::~ResourcesDisplay() = default;

// Reads _assets and _drawBackground, so those must be set before the first call; the constructor's
// initializer list does that. Each call makes a new panel that takes no touches.
components::GlowPanelPtr ResourcesDisplay::panel(orvik::geom::Polygon2DPtr polygon) const {
    auto glow = std::make_shared<GlowPanel>(
        GlowPanel::EdgeTexture{required(*_assets, "ui/thin_window_edge"), 6, 2},
        runtime::geom::Point(FRAME_ANCHOR_X, FRAME_ANCHOR_Y), required(*_assets, "ui/window_gradient"),
        required(*_assets, "ui/window_pattern"), std::move(polygon), kGlowBlue, false, _drawBackground);
    glow->setTouchable(false);
    return glow;
}

// Builds a 50 by 40 skin with the icon above its caption. iconOut may be null when the caller does
// not need the picture; labelOut is written without a check and must point to a variable.
std::shared_ptr<PanelButton> ResourcesDisplay::iconButton(const char* icon, const std::string& label,
                                                          std::shared_ptr<Image>* iconOut,
                                                          std::shared_ptr<TextField>* labelOut) {
    auto skin = std::make_shared<components::FixedSizeSprite>(50, 40, false);
    auto picture = image(*_assets, icon);
    picture->setPosition(std::round((50 - picture->width()) / 2), 3);
    skin->addChild(picture);
    auto caption = text(*_assets, 50, 24, label, "hero_glow_9pt", kGlowBlue);
    caption->setY(18);
    skin->addChild(caption);
    if (iconOut) {
        *iconOut = picture;
    }
    *labelOut = caption;
    return std::make_shared<PanelButton>(skin);
}

// Builds the track from the highest level on the left down to level 0 on the right. The sprite's x
// is left to scaleToFit.
void ResourcesDisplay::buildInfluenceTrack(const std::string& label) {
    _influenceSprite = std::make_shared<engine::displaylist::Sprite>();
    _influenceSprite->setY(48);
    _cachedSprite->addChild(_influenceSprite);
    auto caption = text(*_assets, 70, 16, label, "hero_9pt", kGlowBlue);
    caption->setHAlign(engine::text::HAlign::Left);
    caption->setPosition(358, 38);
    _influenceSprite->addChild(caption);
    const auto frameEmpty = required(*_assets, "ui/resources/influence_indicator_frame_empty");
    const auto fillEmpty = required(*_assets, "ui/resources/influence_indicator_fill_empty");
    const double u = frameEmpty->width();
    const double v = fillEmpty->width();
    // k counts places from the left and level is the array index. Neighbours overlap by 16 points:
    // with a fill 40 wide, they start at 16, 40, 64 and so on.
    for (int32_t k = 0; k < INFLUENCE_LEVELS; ++k) {
        const size_t level = static_cast<size_t>(INFLUENCE_LEVELS - 1 - k);
        auto fill = std::make_shared<Image>(fillEmpty);
        fill->setBlendMode(BlendMode::Add);
        fill->setColor(kGlowBlue);
        fill->setAlpha(0.3);
        fill->setPosition(16 + k * (v - 16), 18);
        auto frame = std::make_shared<Image>(frameEmpty);
        frame->setBlendMode(BlendMode::Add);
        frame->setColor(kGlowBlue);
        frame->setPosition(16 + k * (u - 16), 18);
        // Starting text only, for example -6 at level 3 and 0 at level 0, until
        // setInfluenceLevelValue replaces it.
        auto value =
            text(*_assets, v, v, std::to_string(-2 * static_cast<int32_t>(level)), "hero_glow_14pt", kGlowBlue);
        value->setPosition(13 + k * (v - 16), -14);
        _influenceSprite->addChild(fill);
        _influenceSprite->addChild(frame);
        _influenceSprite->addChild(value);
        _influenceFills[level] = std::move(fill);
        _influenceFrames[level] = std::move(frame);
        _influenceTexts[level] = std::move(value);
    }
}

// Fills the block stored at the type's index, which is used here without a range check. Everything
// is created with y values only, because the x positions depend on the width and are set in
// scaleToFit.
void ResourcesDisplay::buildResourceBlock(const ResourceType& type, const std::string& label) {
    ResourceBlock& b = _blocks[static_cast<size_t>(type.index())];
    b.sprite = std::make_shared<engine::displaylist::Sprite>();
    b.sprite->setY(-1);
    _cachedSprite->addChild(b.sprite);
    b.label = text(*_assets, 180, 16, label, "hero_9pt", type.color);
    b.label->setHAlign(engine::text::HAlign::Left);
    b.label->setPosition(8, 30);
    b.sprite->addChild(b.label);
    const auto full = required(*_assets, "ui/resources/resources_indicator_full");
    const auto empty = required(*_assets, "ui/resources/resources_indicator_empty");
    // Each level gets two bars in the same place, an empty one and a full one above it. The block
    // starts with all the empty ones showing, and setResourceProductionLevel later switches
    // visibility instead of textures.
    for (int32_t j = 0; j < PRODUCTION_LEVELS; ++j) {
        for (bool isFull : {false, true}) {
            auto indicator = std::make_shared<ThreeSliceImage>(isFull ? full : empty, 10, 10);
            indicator->setBlendMode(BlendMode::Add);
            indicator->setColor(type.color);
            indicator->setY(22);
            indicator->setTouchable(false);
            indicator->setVisible(!isFull);
            b.sprite->addChild(indicator);
            (isFull ? b.indicators : b.emptyIndicators)[static_cast<size_t>(j)] = std::move(indicator);
        }
    }
    // A second loop, so that the numbers are drawn above all the bars. Neighbouring bars overlap
    // slightly, and a number added along with its own bar could be covered by the next one.
    for (int32_t j = 0; j < PRODUCTION_LEVELS; ++j) {
        auto income = text(*_assets, 28, 20, std::to_string(2 * (j + 1)), "hero_glow_11pt", type.color);
        income->setY(-2);
        b.sprite->addChild(income);
        b.incomes[static_cast<size_t>(j)] = std::move(income);
    }
    b.storageImage = image(*_assets, "ui/resources/resources_total_frame");
    b.storageImage->setColor(type.color);
    b.storageImage->setY(6);
    b.sprite->addChild(b.storageImage);
    b.storage = text(*_assets, b.storageImage->width(), b.storageImage->height(), "32", "hero_18pt", type.color);
    b.storage->setY(1);
    b.sprite->addChild(b.storage);
}

// Replaces a button's own TRIGGERED notice with one of this display's notices. The handler holds a
// plain pointer to this display, so it is valid only while the display exists.
void ResourcesDisplay::listen(PanelButton& button, int32_t which) {
    button.addNoticeListener(engine::ui::Button::TRIGGERED, [this, which](engine::notice::Notice& n) {
        // Keeps the button's notice from travelling on to the parents, which would otherwise get
        // it as well as the notice sent below.
        n.stopPropagation();
        // The chat flag is read at the moment of the press, so setChatButtonVisible can change the
        // right button's meaning without registering a new listener.
        const char* type = which == 0   ? MENU_TRIGGERED_EVENT
                           : which == 1 ? (_chatButtonVisible ? CHAT_TRIGGERED_EVENT : UNDO_TRIGGERED_EVENT)
                           : which == 2 ? EXCHANGE_TRIGGERED_EVENT
                                        : COLONIZATION_TRIGGERED_EVENT;
        engine::notice::Notice event(type);
        dispatchNotice(event);
    });
}

const ResourcesDisplay::ResourceBlock& ResourcesDisplay::block(const ResourceType& type) const {
    return checked(_blocks, type.index());
}

// The first line is there only for its RangeError. checked returns a const reference, so the
// element is fetched again for a caller that changes it.
ResourcesDisplay::ResourceBlock& ResourcesDisplay::block(const ResourceType& type) {
    checked(_blocks, type.index());
    return _blocks[static_cast<size_t>(type.index())];
}

// The right button serves as either chat or undo. This swaps its caption and icon, and the flag
// also decides which notice a press sends; whether the button is enabled does not change.
void ResourcesDisplay::setChatButtonVisible(bool value) {
    if (value == _chatButtonVisible) {
        return;
    }
    _chatButtonVisible = value;
    _rightButtonTextField->setText(
        _texts->getString(UIConst::GAME_UI_BUNDLE, value ? UIConst::CHAT_BUTTON_LABEL : UIConst::UNDO_BUTTON_LABEL));
    _rightButtonImage->setTexture(required(*_assets, value ? "ui/chat_button" : "ui/undo_button"));
    // The image would otherwise keep the size of the previous icon and stretch the new one to it.
    _rightButtonImage->readjustSize();
}

void ResourcesDisplay::setExchangeRatio(int32_t from, int32_t to) {
    _exchangeFrom->setText(std::to_string(from));
    _exchangeTo->setText(std::to_string(to));
}

// Shows the first maxCount icons, and none for zero or less. Spacing is defined for 3 and 4: with
// icons 40 wide, three start at 18, 75 and 132, and four at 12, 56, 100 and 144. For another count
// the visible icons keep the x they had.
void ResourcesDisplay::setMaxColonyShips(int32_t maxCount) {
    for (int32_t i = 0; i < COLONY_SHIP_ICONS; ++i) {
        Image& ship = *_colonyShips[static_cast<size_t>(i)];
        ship.setVisible(i <= maxCount - 1);
        if (!ship.visible()) {
            continue;
        }
        const double w = ship.texture()->width();
        ship.setY(5);
        if (maxCount == 3) {
            ship.setX(18 + i * (17 + w));
        } else if (maxCount == 4) {
            ship.setX(12 + i * (4 + w));
        }
    }
}

// Only changes alpha, counting from the left, and leaves visibility to setMaxColonyShips. The two
// can be called in either order.
void ResourcesDisplay::setActiveColonyShips(int32_t activeCount) {
    for (int32_t i = 0; i < COLONY_SHIP_ICONS; ++i) {
        _colonyShips[static_cast<size_t>(i)]->setAlpha(i < activeCount ? COLONY_SHIP_ACTIVE_ALPHA
                                                                        : COLONY_SHIP_INACTIVE_ALPHA);
    }
}

// Levels up to influenceLevel get full art and the rest empty art. With bankruptcy 10, warning 7
// and level 8, levels 0 to 6 are filled blue and 7 and 8 yellow; level 9 has a yellow frame and
// level 10 a red one, both around a dim blue fill. A negative level leaves the whole track empty
// with no number highlighted.
void ResourcesDisplay::setInfluenceLevels(int32_t bankruptcyThreshold, int32_t warningThreshold,
                                          int32_t influenceLevel) {
    for (int32_t i = 0; i < INFLUENCE_LEVELS; ++i) {
        const size_t s = static_cast<size_t>(i);
        Image& frame = *_influenceFrames[s];
        Image& fill = *_influenceFills[s];
        _influenceTexts[s]->setAlpha(i == influenceLevel ? 1 : kDim);
        const uint32_t color = thresholdColor(i, bankruptcyThreshold, warningThreshold);
        if (i <= influenceLevel) {
            frame.setTexture(required(*_assets, "ui/resources/influence_indicator_frame_full"));
            fill.setTexture(required(*_assets, "ui/resources/influence_indicator_fill_full"));
            fill.setAlpha(1);
            fill.setColor(color);
        } else {
            frame.setTexture(required(*_assets, "ui/resources/influence_indicator_frame_empty"));
            fill.setTexture(required(*_assets, "ui/resources/influence_indicator_fill_empty"));
            fill.setAlpha(kDim);
            fill.setColor(kGlowBlue);
        }
        // The frame takes the threshold colour in both cases, so the danger zones stay visible
        // before they are reached.
        frame.setColor(color);
    }
    _cachedSprite->discardCache();
}

// An out-of-range level throws RangeError before anything changes. Only the text is set; the
// highlight belongs to setInfluenceLevels.
void ResourcesDisplay::setInfluenceLevelValue(int32_t influenceLevel, int32_t value) {
    checked(_influenceTexts, influenceLevel)->setText(std::to_string(value));
    _cachedSprite->discardCache();
}

void ResourcesDisplay::setResourceStorage(const ResourceType& resourceType, int32_t count) {
    block(resourceType).storage->setText(std::to_string(count));
    _cachedSprite->discardCache();
}

// The level is a zero-based index: level 2 shows bars 0 to 2 as full and brightens only the third
// number. With -1 all bars are empty and all numbers dim.
void ResourcesDisplay::setResourceProductionLevel(const ResourceType& resourceType, int32_t level) {
    const ResourceBlock& b = block(resourceType);
    for (int32_t j = 0; j < PRODUCTION_LEVELS; ++j) {
        const size_t s = static_cast<size_t>(j);
        b.incomes[s]->setAlpha(j == level ? 1 : kDim);
        b.indicators[s]->setVisible(j <= level);
        b.emptyIndicators[s]->setVisible(j > level);
    }
    _cachedSprite->discardCache();
}

void ResourcesDisplay::setResourceProductionLevelValue(const ResourceType& resourceType, int32_t level,
                                                       int32_t value) {
    checked(block(resourceType).incomes, level)->setText("+" + std::to_string(value));
    _cachedSprite->discardCache();
}

bool ResourcesDisplay::leftButtonEnabled() const noexcept {
    return _leftButton->isEnabled();
}
bool ResourcesDisplay::rightButtonEnabled() const noexcept {
    return _rightButton->isEnabled();
}
bool ResourcesDisplay::resourcesExchangeEnabled() const noexcept {
    return _exchangeButton->isEnabled();
}
bool ResourcesDisplay::colonizationEnabled() const noexcept {
    return _colonizationButton->isEnabled();
}

// Keeps a button and its dot in step. Asking for the state the button already has returns early
// and leaves the dot's visibility as it is.
void ResourcesDisplay::setButtonEnabled(PanelButton& button, int32_t dot, bool value) {
    if (button.isEnabled() == value) {
        return;
    }
    button.setEnabled(value);
    _dots[static_cast<size_t>(dot)]->setVisible(value);
}

void ResourcesDisplay::setLeftButtonEnabled(bool value) {
    setButtonEnabled(*_leftButton, 0, value);
}
// Dot 3, not 1, because the dots are stored in the order of the constructor's position table.
void ResourcesDisplay::setRightButtonEnabled(bool value) {
    setButtonEnabled(*_rightButton, 3, value);
}
void ResourcesDisplay::setResourcesExchangeEnabled(bool value) {
    setButtonEnabled(*_exchangeButton, 1, value);
}
void ResourcesDisplay::setColonizationEnabled(bool value) {
    setButtonEnabled(*_colonizationButton, 2, value);
}

// Lays the bar out for a new width; the height is ignored. A width below 1024 throws before
// anything has been changed, so the old layout stays intact.
void ResourcesDisplay::scaleToFit(double newWidth, double /*newHeight*/) {
    const double extra = newWidth - 1024;
    if (extra < 0) {
        throw runtime::error::Error("ResourceDisplay has to be at least 1024 points wide");
    }
    _internalWidth = newWidth;
    // The outline depends on the width, so the panel is rebuilt on each call. The old one is taken
    // off the display and disposed; on the constructor's call there is none yet.
    if (_resourcesBackground) {
        removeChild(_resourcesBackground.get());
        _resourcesBackground->dispose();
    }
    // Four points wider than the bar and shifted by -2, so it reaches two points past each side.
    _resourcesBackground = panel(PolygonUtil::scale3Horizontal(*resourcesPolygon(), newWidth + 4, 700, 100));
    _resourcesBackground->setPosition(-2, -3);
    // Index 0 puts the new panel behind all the other children, which are already in place on
    // every call.
    addChildAt(_resourcesBackground, 0);

    // These parts keep a fixed distance from the right edge.
    _rightButton->setX(newWidth - 64);
    _dots[3]->setX(newWidth - 13);
    _influenceBackground->setX(newWidth - 509);
    _influenceSprite->setX(newWidth - 506);
    _rightBackground->setX(newWidth - 69);

    // Shares the extra whole points out in order: wider bars first, then a gap between them, then
    // outer margins. Width 1124 leaves 100, giving widen 2, gap 0 and margin 9, as 28 points
    // remain after 72. Width 1366 leaves 342 and reaches the limits 6, 1 and 12. The gap can only
    // become 1 once widen has reached 6, because otherwise fewer than 36 points remain.
    const int32_t e = static_cast<int32_t>(std::floor(extra));
    const int32_t widen = std::min(6, e / 36);
    const int32_t gap = std::min(1, (e - 36 * widen) / 36);
    const int32_t margin = std::min(12, (e - 36 * (widen + gap)) / 3);
    const double t = required(*_assets, "ui/resources/resources_indicator_full")->width();
    const double f = t;
    // Less than the bar width f + widen by 3 - gap, so neighbouring bars overlap by 3 points, or
    // by 2 with the gap.
    const double step = t - 3 + widen + gap;
    const double half = margin / 2;  // whole points: margin is an int
    for (ResourceBlock& b : _blocks) {
        for (int32_t k = 0; k < PRODUCTION_LEVELS; ++k) {
            // As on the influence track, the highest level stands on the left and level 0 next to
            // the storage frame. Both looks of a level are moved together so that switching
            // between them never shifts the bar.
            const size_t level = static_cast<size_t>(PRODUCTION_LEVELS - 1 - k);
            for (const auto* look : {&b.indicators[level], &b.emptyIndicators[level]}) {
                (*look)->setWidth(f + widen);
                (*look)->setX(half + 4 + k * step);
            }
            b.incomes[level]->setX(half + 1 + k * step + widen / 2);  // int division: the whole part
        }
        b.storageImage->setX(half + 5 + PRODUCTION_LEVELS * step);
        b.storage->setX(b.storageImage->x() + 6);
    }
    // Measured after the loop, since it needs the new positions. The blocks share one layout, so
    // the middle one stands for all three.
    const double blockWidth = _blocks[1].storageImage->x() + _blocks[1].storageImage->width();
    // Left, centre and right placement. For width 1124, margin 9 and a block 300 wide, the blocks
    // go to 9, 414 and 819.
    _blocks[0].sprite->setX(margin);
    _blocks[1].sprite->setX(std::round(newWidth / 2 - blockWidth / 2) + 2);
    _blocks[2].sprite->setX(newWidth - blockWidth - margin + 4);
    // The track and the blocks have moved inside the cached sprite, so its stored picture is out
    // of date.
    _cachedSprite->discardCache();
}

// Here and in the getters below, an index or level outside the array throws RangeError. They
// return the live child, so a caller that changes a part of the track or of a block does so
// without the cache being discarded.
const std::shared_ptr<Image>& ResourcesDisplay::colonyShipImage(int32_t i) const {
    return checked(_colonyShips, i);
}
const std::shared_ptr<PulseDotImage>& ResourcesDisplay::dotImage(int32_t i) const {
    return checked(_dots, i);
}
const std::shared_ptr<Image>& ResourcesDisplay::influenceFrame(int32_t level) const {
    return checked(_influenceFrames, level);
}
const std::shared_ptr<Image>& ResourcesDisplay::influenceFill(int32_t level) const {
    return checked(_influenceFills, level);
}
const std::shared_ptr<TextField>& ResourcesDisplay::influenceText(int32_t level) const {
    return checked(_influenceTexts, level);
}
const std::shared_ptr<engine::displaylist::Sprite>& ResourcesDisplay::resourceBlock(const ResourceType& type) const {
    return block(type).sprite;
}
// Returns the full bar of the level, not the empty one behind it; it is hidden while the level is
// not reached.
const std::shared_ptr<ThreeSliceImage>& ResourcesDisplay::resourceIndicator(const ResourceType& type,
                                                                            int32_t level) const {
    return checked(block(type).indicators, level);
}
const std::shared_ptr<TextField>& ResourcesDisplay::resourceIncomeText(const ResourceType& type, int32_t level) const {
    return checked(block(type).incomes, level);
}
const std::shared_ptr<TextField>& ResourcesDisplay::resourceStorageText(const ResourceType& type) const {
    return block(type).storage;
}
const std::shared_ptr<Image>& ResourcesDisplay::resourceStorageImage(const ResourceType& type) const {
    return block(type).storageImage;
}

// Adds nothing to the base class's clean-up; background panels replaced during resizing were
// already disposed in scaleToFit.
void ResourcesDisplay::dispose() {
    Sprite::dispose();
}

}  // namespace tavimore::display::game::ui::resources
