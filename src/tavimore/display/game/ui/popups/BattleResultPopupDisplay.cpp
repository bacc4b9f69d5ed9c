/*
 * Lays the popup out once in the constructor, after which setters fill in the player, ships,
 * counts and tokens. createBackgroundDisplay has to run first, because it measures both panels and
 * sets the column width that the table, the ship pictures and the clip in render are based on. The
 * ship pictures sit in row batches that are not children of the popup, so render draws them and
 * dispose releases them explicitly. One tween on the main clock moves the ratio that render turns
 * into a scroll offset, and another times the hold on the show button. Button actions leave the
 * popup as notices.
 */
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/input/TouchNotice.h"
#include "engine/render/RenderState.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BattleResultPopupDisplay, "com.veltrane.display.game.ui.popups::BattleResultPopupDisplay",
                   PopupDisplay)

using engine::render::BlendMode;
using engine::text::HAlign;

namespace {

constexpr const char* VP_ICON = "ui/popup/battle_result/vp";
constexpr const char* COUNT_FONT = "hero_glow_18pt";
// The right outline's bottom tab, where the show button sits: its middle in
// the outline's own space (moved to the origin), and its depth below the
// panel's bottom edge band.
constexpr double TAB_CENTRE_X = 255.6;
constexpr double TAB_BAND = 50;

// Makes a faint line that starts at (x, y) and runs right, or down when vertical. The image is 8
// longer than asked and pivots 4 in from its start, so it overshoots by 4 at both ends: a vertical
// rule at y 50 with length 428 covers 46 to 482.
std::shared_ptr<engine::ui::ThreeSliceImage> rule(const engine::texture::TexturePtr& texture, double x, double y,
                                                  double length, bool vertical) {
    auto line = std::make_shared<engine::ui::ThreeSliceImage>(texture, 6, 2);
    line->setWidth(length + 8);
    line->setPivotX(4);
    line->setPivotY(5.5);
    line->setPosition(x, y);
    if (vertical) line->setRotation(M_PI / 2);
    line->setBlendMode(BlendMode::Add);
    line->setAlpha(0.5);
    return line;
}

}  // namespace

BattleResultPopupDisplay::BattleResultPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                   std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT, false), _texts(std::move(texts)) {
    // Must come before addBackgroundDisplay, since the background, the table and the right panel
    // all dereference the store.
    if (!_assetManager) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    const locale::LocaleService& text = PopupParts::required(_texts);
    // Has to precede the two build calls: until createBackgroundDisplay has run, the panel sizes
    // and _column are still 0 and everything would be placed at the left edge. It also has to stay
    // in this body, as a virtual call made during the base constructor would not reach this
    // class's override.
    addBackgroundDisplay(WIDTH, HEIGHT);
    buildTable(text);
    buildRightPanel(text);
    startScrolling();
    // Leaving the stage ends the scroll for good: startScrolling is called only from this
    // constructor, so putting the popup back does not start the ticker again.
    addNoticeListener("removedFromStage", [this](engine::notice::Notice&) { stopScrolling(); });
}

BattleResultPopupDisplay::~BattleResultPopupDisplay() {
    // The tweens call back into this popup: none may outlive it.
    stopScrolling();
    if (_longPress) engine::animation::AnimationClock::main().remove(_longPress.get());
}

// Parses the outline anew on each call and stretches it only vertically, so horizontal positions
// taken from the polygon data, such as TAB_CENTRE_X, hold at any height.
orvik::geom::Polygon2DPtr BattleResultPopupDisplay::getScalledRightPanel(double height) {
    return util::PolygonUtil::scale3Vertical(*util::PolygonUtil::parse(RIGHT_PANEL_POLYGON_DATA), height, 130, 220);
}

// Builds the two panels and, as a side effect, records the sizes the rest of the layout depends
// on. The right panel comes first because its measured width decides how much is left for the left
// one.
engine::displaylist::DisplayObjectPtr BattleResultPopupDisplay::createBackgroundDisplay(double width, double height) {
    const engine::assets::AssetStore& store = *_assetManager;
    const auto panel = [&](orvik::geom::Polygon2DPtr outline) {
        return std::make_shared<components::GlowPanel>(
            components::GlowPanel::EdgeTexture{PopupParts::texture(store, FRAME_EDGE_TEXTURE), 6, 2},
            runtime::geom::Point(4.33, 6), PopupParts::texture(store, GRADIENT_TEXTURE),
            PopupParts::texture(store, PATTERN_TEXTURE), std::move(outline));
    };
    auto right = panel(getScalledRightPanel(height));
    // Measured in the panel's own space, as it has not been positioned or given a parent yet.
    const runtime::geom::Rectangle size = right->getBounds(right.get());
    _rightPanelWidth = static_cast<int32_t>(std::round(size.width));
    _rightPanelHeight = static_cast<int32_t>(std::round(size.height));
    _leftPanelWidth = static_cast<int32_t>(std::round(width - _rightPanelWidth + 4));
    _leftPanelHeight = static_cast<int32_t>(std::round(height - 56));
    // Four equal columns in whole units. With a right panel 530 wide, the left width is 900 - 530
    // + 4 = 374 and a column is 374 / 4 = 93.5, cut to 93.
    _column = std::trunc(_leftPanelWidth / 4.0);

    auto left = panel(getScaledPolygon(width - _rightPanelWidth, _leftPanelHeight));
    left->setY(10);
    right->setX(_leftPanelWidth + 4);
    auto frame = std::make_shared<engine::displaylist::Sprite>();
    frame->addChild(left);
    frame->addChild(right);
    return frame;
}

// Creates the static texts and icons and keeps the fields that change later: the counts, the
// totals and the footer's token count. The columns start at 0, c, 2c and 3c and hold ships,
// multiplier icons, count and total.
void BattleResultPopupDisplay::buildTable(const locale::LocaleService& texts) {
    const engine::assets::AssetStore& store = *_assetManager;
    const double c = _column;
    // Whole units again: 340 / 6 is cut to 56, so the rows start at 65, 121, 177 and so on, and
    // the footer at 65 + 6 * 56 = 401. appendShip works out the same height and must stay in step
    // with this.
    const double rowHeight = std::trunc(ROWS_HEIGHT / ROW_COUNT);
    const auto glow = [&](const char* font, double x, double y, double w, double h, const std::string& content,
                          HAlign align) {
        auto field = PopupParts::text(store, font, w, h, content, PopupParts::GLOW_BLUE, align);
        field->setPosition(x, y);
        addChild(field);
        return field;
    };
    const auto game = [&](std::string_view key) { return PopupParts::gameText(texts, key); };

    const std::array<std::string_view, 4> heads = {
        UIConst::BATTLE_RESULT_POPUP_SHIPS_COLUMN_LABEL, UIConst::BATTLE_RESULT_POPUP_VP_COLUMN_LABEL,
        UIConst::BATTLE_RESULT_POPUP_COUNT_COLUMN_LABEL, UIConst::BATTLE_RESULT_POPUP_TOTAL_COLUMN_LABEL};
    for (size_t i = 0; i < heads.size(); ++i) {
        auto head = glow(PopupParts::SMALL_FONT, static_cast<double>(i) * c, 0, c, 85, game(heads[i]), HAlign::Center);
        head->setWordWrap(true);
        // Tight lines, as close as this font's glyphs allow.
        head->setLeading(-4);
    }

    const engine::texture::TexturePtr vp = PopupParts::texture(store, VP_ICON);
    const std::string zero = texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::BATTLE_RESULT_POPUP_MULTIPLIER_PATTERN,
                                             {0});
    for (int32_t row = 0; row < ROW_COUNT; ++row) {
        const double top = ROWS_TOP + row * rowHeight;
        // Deliberately not passed to addChild: render draws the batch itself under the clip, and
        // its position is only read there as the offset for drawing.
        auto batch = std::make_shared<engine::displaylist::QuadBatch>();
        batch->setPosition(FLEET_X, top);
        _rows[static_cast<size_t>(row)] = batch;
        // One icon per multiplier point, so rows 0 to 5 show 1, 2, 3, 1, 1 and 3 icons.
        for (int32_t k = 0; k < multiplier(row); ++k) {
            auto icon = std::make_shared<engine::displaylist::Image>(vp);
            icon->setBlendMode(BlendMode::Add);
            icon->setPosition(c + 12 + k * (vp->width() + 4), top + std::trunc((rowHeight - vp->height()) / 2));
            addChild(icon);
        }
        _counts[static_cast<size_t>(row)] = glow(COUNT_FONT, 2 * c, top, c, rowHeight, zero, HAlign::Center);
        auto icon = std::make_shared<engine::displaylist::Image>(vp);
        icon->setBlendMode(BlendMode::Add);
        icon->setPosition(3 * c + 14, top + std::trunc((rowHeight - vp->height()) / 2));
        addChild(icon);
        // Starts just right of the icon and gives up the same width, so the field still ends at
        // the table's right edge, 4c.
        _totals[static_cast<size_t>(row)] =
            glow(COUNT_FONT, 3 * c + 16 + vp->width(), top, c - 16 - vp->width(), rowHeight, zero, HAlign::Left);
    }
    // These two rows have one fixed picture whether or not the ship was destroyed; updateRow dims
    // or lights it. The calls must follow the loop above, which creates the batches they add to.
    appendShip(4, PopupParts::texture(store, "ui/popup/battle_result/fleet/special/ancient_cruiser"));
    appendShip(5, PopupParts::texture(store, "ui/popup/battle_result/fleet/special/GCDS"));

    // Footer: the battle bonus at the top of the total column, then the
    // token total and the cap.
    const double footer = ROWS_TOP + ROW_COUNT * rowHeight;
    auto bonus = glow(PopupParts::DESCRIPTION_FONT, 3 * c, footer + 2, c, 40,
                      game(UIConst::BATTLE_RESULT_POPUP_BATTLE_BONUS_LABEL), HAlign::Center);
    bonus->setLeading(-4);
    const double totalY = footer + 44;
    glow(PopupParts::DESCRIPTION_FONT, 0, totalY, 2 * c - 4, 30, game(UIConst::BATTLE_RESULT_POPUP_TOTAL_LABEL),
         HAlign::Right);
    // Shows a count of 3 until setVPTokenCount replaces the text.
    _tokenCount = glow(COUNT_FONT, 2 * c, totalY, c + 12, 30,
                       texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::BATTLE_RESULT_POPUP_TOTAL_MULTIPLIER_PATTERN,
                                       {3}),
                       HAlign::Right);
    auto icon = std::make_shared<engine::displaylist::Image>(vp);
    icon->setBlendMode(BlendMode::Add);
    icon->setPosition(3 * c + 14, totalY + std::trunc((30 - vp->height()) / 2));
    addChild(icon);
    glow(PopupParts::SMALL_FONT, 2 * c, totalY + 24, 2 * c, 20, game(UIConst::BATTLE_RESULT_POPUP_MAX_5_LABEL),
         HAlign::Center);

    const engine::texture::TexturePtr thin = PopupParts::texture(store, "ui/thin_edge");
    // The first two dividers stop near the top of the footer, at 424, while the third runs on to
    // 482 to separate the total column beside the footer lines.
    for (int32_t i = 1; i <= 3; ++i) addChild(rule(thin, i * c, 50, i == 3 ? 428 : 370, true));
    addChild(rule(thin, 25, footer + 2, _leftPanelWidth - 4 - 25 - 8, false));
    addChild(rule(thin, 2 * c, totalY - 2, c - 4, false));
}

void BattleResultPopupDisplay::buildRightPanel(const locale::LocaleService& texts) {
    const engine::assets::AssetStore& store = *_assetManager;
    const double r = _leftPanelWidth + 4;
    auto title = PopupParts::text(store, PopupParts::TITLE_FONT, _rightPanelWidth, PopupParts::TITLE_HEIGHT,
                                  PopupParts::gameText(texts, UIConst::BATTLE_RESULT_POPUP_TITLE), PopupParts::WHITE,
                                  HAlign::Center);
    title->setPosition(r, 30);
    addChild(title);

    _showButton = std::make_shared<components::PanelButton>(PopupParts::image(store, "ui/popup/battle_result/show_vp"));
    _showButton->panelButtonSkin()->setBlendMode(BlendMode::Add);
    // TAB_CENTRE_X follows from the outline: its lower slopes begin at x 193.329 and 337.195,
    // whose middle is 265.262, and taking off the leftmost point, 9.651, leaves 255.6. A change to
    // the polygon data means working it out again. Vertically, a button 30 high would land at 550
    // - 50 + 10 - 6 = 504.
    _showButton->setPosition(r + std::round(TAB_CENTRE_X - _showButton->buttonWidth() / 2),
                             HEIGHT - TAB_BAND + std::round((TAB_BAND - _showButton->buttonHeight()) / 2) - 6);
    addChild(_showButton);
    watchShowButton();

    _closeButton = std::make_shared<components::PanelButton>(PopupParts::image(store, "ui/popup/close_button"));
    _closeButton->panelButtonSkin()->setBlendMode(BlendMode::Add);
    _closeButton->setPosition(r + _rightPanelWidth - 34 - _closeButton->buttonWidth(), 38);
    // The popup only announces the press; it does not remove itself.
    _closeButton->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        PopupNotice notice(CLOSE_TRIGGERED);
        dispatchNotice(notice);
    });
    addChild(_closeButton);
}

void BattleResultPopupDisplay::watchShowButton() {
    // The kit's buttons know no long press: the hold is timed here, on the
    // main clock, from the moment the button goes down.
    _showButton->addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice&) {
        const bool down = _showButton->state() == engine::ui::Button::State::Down;
        // Touch notices also arrive while the button's state stays the same. Acting only on a
        // change keeps a moving finger from restarting the timer.
        if (down == _showDown) return;
        _showDown = down;
        engine::animation::AnimationClock& clock = engine::animation::AnimationClock::main();
        // Any change cancels a pending hold, so a release before the time is up never sends the
        // show notice.
        if (_longPress) {
            clock.remove(_longPress.get());
            _longPress.reset();
        }
        if (down) {
            // Animates nothing and serves purely as a delay of 0.05 s.
            _longPress = std::make_shared<engine::animation::Tween>(this, LONG_PRESS_DURATION);
            _longPress->onComplete([this] {
                _longPress.reset();
                PopupNotice notice(SHOW_VP_TRIGGERED);
                dispatchNotice(notice);
            });
            clock.add(_longPress);
        } else if (_showButton->state() == engine::ui::Button::State::Up) {
            // Sent on release even when the hold was too short for the show notice, so a listener
            // must accept a hide that had no show before it.
            PopupNotice notice(HIDE_VP_TRIGGERED);
            dispatchNotice(notice);
        }
    });
}

void BattleResultPopupDisplay::startScrolling() {
    _scroll = std::make_shared<engine::animation::Tween>(this, SCROLL_DURATION);
    _scroll->animate([this] { return _fleetOffsetRatio; }, [this](double v) { _fleetOffsetRatio = v; }, 1);
    // Zero means repeat without end, not play once.
    _scroll->setRepeatCount(0);
    engine::animation::AnimationClock::main().add(_scroll);
}

// Harmless to call repeatedly: stage removal, dispose and the destructor all come here, and
// clearing the handle turns later calls into no-ops.
void BattleResultPopupDisplay::stopScrolling() {
    if (_scroll) {
        engine::animation::AnimationClock::main().remove(_scroll.get());
        _scroll.reset();
    }
}

bool BattleResultPopupDisplay::scrolling() const noexcept {
    return _scroll && engine::animation::AnimationClock::main().contains(_scroll.get());
}

// Adds a picture to the right of those already in the row, each in a cell 12 narrower than the
// column. With a column of 93 the cell is 81, so a second picture 60 wide goes to 81 + 10 = 91.
// The row must be 0 to 5, as the arrays are indexed unchecked.
void BattleResultPopupDisplay::appendShip(int32_t row, const engine::texture::TexturePtr& picture) {
    const double cell = _column - 12;
    const double rowHeight = std::trunc(ROWS_HEIGHT / ROW_COUNT);
    engine::displaylist::Image image(picture);
    // Only shrinks: a picture lower than the row keeps its size and is centred instead.
    if (image.height() > rowHeight) image.setScale(rowHeight / image.height());
    auto& k = _pictures[static_cast<size_t>(row)];
    image.setPosition(k * cell + std::trunc((cell - image.width()) / 2), std::trunc((rowHeight - image.height()) / 2));
    image.setBlendMode(BlendMode::Add);
    _rows[static_cast<size_t>(row)]->addQuad(image, 1, nullptr, std::nullopt, nullptr, BlendMode::Add);
    ++k;
}

// May be called again: the earlier card is taken off before the new one is added.
void BattleResultPopupDisplay::setPlayer(const std::string& playerName, const model::Species& species) {
    if (_card) removeChild(_card);
    _card = SeatCards::player(*_assetManager, *_texts, playerName, species, false);
    _card->setPosition(_leftPanelWidth + 4 + 14, 92);
    addChild(_card);
}

// Adds a picture without touching the count, which setDestroyedShipCount sets separately. The
// type's index is used directly as the row, so it must stay below 4, where the ancients' row
// begins.
void BattleResultPopupDisplay::addDestroyedShipImage(const model::Species& species,
                                                     const model::ship::ShipType& shipType) {
    appendShip(shipType.index(), PopupParts::texture(*_assetManager, "ui/popup/battle_result/fleet/" + species.name +
                                                                          "/" + shipType.name));
}

// Refreshes a row's two texts and dims its pictures at zero. Row 2 with a count of 2 gets a total
// of 3 * 2 = 6. A row that is never updated keeps its initial alpha and zero texts.
void BattleResultPopupDisplay::updateRow(int32_t row, int32_t count) {
    const auto i = static_cast<size_t>(row);
    _rows[i]->setAlpha(count > 0 ? 1 : 0.4);
    const auto pattern = [&](int32_t n) {
        return _texts->getString(UIConst::GAME_UI_BUNDLE, UIConst::BATTLE_RESULT_POPUP_MULTIPLIER_PATTERN, {n});
    };
    _counts[i]->setText(pattern(count));
    _totals[i]->setText(pattern(multiplier(row) * count));
}

void BattleResultPopupDisplay::setDestroyedShipCount(const model::ship::ShipType& shipType, int32_t count) {
    updateRow(shipType.index(), count);
}

void BattleResultPopupDisplay::setDestroyedAncientCount(int32_t count) { updateRow(4, count); }

void BattleResultPopupDisplay::setDestroyedGCDS(bool destroyed) { updateRow(5, destroyed ? 1 : 0); }

void BattleResultPopupDisplay::setVPTokenCount(int32_t count) {
    // Checked before anything is created, because the token arrays have exactly MAX_TOKENS slots.
    // Zero is valid and makes no tokens.
    if (count < 0 || count > MAX_TOKENS) {
        throw runtime::error::ArgumentError("invalid token count: " + std::to_string(count));
    }
    const engine::assets::AssetStore& store = *_assetManager;
    const engine::texture::TexturePtr large = PopupParts::texture(store, "ui/popup/battle_result/large_vp");
    for (int32_t i = 0; i < count; ++i) {
        // Drawn normally, whatever the frame's glow: a black number must cover.
        auto icon = std::make_shared<engine::displaylist::Sprite>();
        icon->setBlendMode(BlendMode::Normal);
        icon->addChild(std::make_shared<engine::displaylist::Image>(large));
        auto value = PopupParts::text(store, PopupParts::VP_FONT, large->width() - 2, large->height() - 2,
                                      TOKEN_PLACEHOLDER, 0x000000, HAlign::Center, false);
        value->setBlendMode(BlendMode::Normal);
        value->setPosition(1, 1);
        icon->addChild(value);
        auto token = std::make_shared<components::GlowFrameIconButton>(icon, store);
        addChild(token);
        _tokens[static_cast<size_t>(i)] = std::move(token);
        _tokenTexts[static_cast<size_t>(i)] = std::move(value);
    }
    _tokenCount->setText(
        _texts->getString(UIConst::GAME_UI_BUNDLE, UIConst::BATTLE_RESULT_POPUP_TOTAL_MULTIPLIER_PATTERN, {count}));
    // Positions are not set here; the next render calls layoutTokens before it draws.
    _tokensValid = false;
}

// Slots fill from 0 without gaps, so the first empty one ends the loop. With three tokens and the
// values 4 and 2, the third token keeps its present text; surplus values are ignored.
void BattleResultPopupDisplay::setVPTokenValues(const std::optional<std::vector<int32_t>>& values) {
    for (size_t i = 0; i < _tokenTexts.size() && _tokenTexts[i]; ++i) {
        if (!values) {
            _tokenTexts[i]->setText(TOKEN_PLACEHOLDER);
        } else if (i < values->size()) {
            _tokenTexts[i]->setText(std::to_string((*values)[i]));
        }
    }
}

void BattleResultPopupDisplay::layoutTokens() {
    _tokensValid = true;
    int32_t n = 0;
    while (n < MAX_TOKENS && _tokens[static_cast<size_t>(n)]) ++n;
    const double r = _leftPanelWidth + 4;
    for (int32_t i = 0; i < n; ++i) {
        components::GlowFrameIconButton& token = *_tokens[static_cast<size_t>(i)];
        const double size = PopupParts::ICON_BUTTON_SIZE;
        const int32_t row = i / 2;
        const int32_t column = i % 2;
        // Tokens go in pairs, and an odd last one is centred under them. Of five, token 4 falls in
        // row 2, column 0, and moves right by half a token plus half the spacing.
        const bool alone = column == 0 && i == n - 1;
        const double x = alone ? r + TOKENS_LEFT + std::trunc((size + TOKEN_SPACING) / 2)
                               : r + TOKENS_LEFT + column * (size + TOKEN_SPACING);
        token.setPosition(x, TOKENS_TOP + row * size);
    }
}

void BattleResultPopupDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (!_tokensValid) layoutTokens();
    PopupDisplay::render(state, parentAlpha);

    // The rows are drawn outside the base class's pass over the children, so the popup's own alpha
    // has to be multiplied in here.
    const double alpha = parentAlpha * this->alpha();
    const double c = _column;
    const runtime::geom::Matrix& m = state.modelviewMatrix();
    // The clip is needed in the space of the current matrix, so two opposite corners of the ship
    // column are transformed; min and abs keep the rectangle valid if an axis is mirrored.
    const double x0 = m.transformX(3, ROWS_TOP);
    const double y0 = m.transformY(3, ROWS_TOP);
    const double x1 = m.transformX(c, ROWS_TOP + ROWS_HEIGHT);
    const double y1 = m.transformY(c, ROWS_TOP + ROWS_HEIGHT);
    state.pushClipRect(runtime::geom::Rectangle(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0),
                                                std::abs(y1 - y0)));
    const BlendMode before = state.blendMode();
    state.setBlendMode(BlendMode::Add);
    for (const auto& row : _rows) {
        if (row->numQuads() == 0) continue;
        const double width = row->getBounds(row.get()).width;
        // Rounds up to a whole number of columns that is always wider than the row. With c 93, a
        // row 250 wide gives n = 3 and a period of 279, while a row under 93 gives 1 and stands
        // still.
        const int32_t n = static_cast<int32_t>(width / c) + 1;
        const auto draw = [&](double shift) {
            state.pushMatrix();
            state.prependMatrix(runtime::geom::Matrix(1, 0, 0, 1, row->x() + shift, row->y()));
            row->render(state, alpha);
            state.popMatrix();
        };
        if (n > 1) {
            const double period = n * c;
            // Two copies one period apart close the loop: at ratio 1 the second stands exactly
            // where the first stood at ratio 0, so the jump back to 0 cannot be seen.
            draw(-period * _fleetOffsetRatio);
            draw(-period * _fleetOffsetRatio + period);
        } else {
            draw(0);
        }
    }
    state.setBlendMode(before);
    state.popClipRect();
}

void BattleResultPopupDisplay::dispose() {
    stopScrolling();
    // Not being children, the batches need their own dispose call.
    for (auto& row : _rows) {
        if (row) row->dispose();
    }
    PopupDisplay::dispose();
}

}  // namespace tavimore::display::game::ui::popups
