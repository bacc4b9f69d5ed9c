/*
 * Shows one online game as a list row: title, options, state, seat slots, species symbols and, if
 * cancelable, an X. setData() keeps the challenge and fills or clears the texts and icons at once,
 * but only marks their positions stale; layout() places them when the row is next rendered,
 * validated or hit-tested. Missing challenge fields fall back to defaults or hidden icons. The row
 * and its X answer their button triggers with ChallengeNotices that carry the stored challenge,
 * and the triggers themselves go no further.
 */
#include "tavimore/online/GameListItemRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "orvik/collection/HashSet.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/display/components/ChatListItemRenderer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/GameOptionsConts.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"

namespace tavimore::online {

ORVIK_DEFINE_CLASS(GameListItemRenderer, "com.veltrane.display.navigation.screens.menu::GameListItemRenderer",
                   engine::ui::Button)

namespace {

using display::game::ui::popups::PopupParts;
using display::navigation::screens::menu::MenuConst;
namespace wire = backend::protocol::wire;

constexpr const char* TITLE_FONT = "hero_glow_18pt";
constexpr const char* SMALL_FONT = "hero_glow_11pt";
constexpr const char* X_TEXTURE = "ui/menu/online/x_button";
constexpr const char* SLOT_EMPTY_TEXTURE = "ui/menu/online/player_number_empty";
constexpr const char* SLOT_FULL_TEXTURE = "ui/menu/online/player_number_full";
// The species' name is appended, as in "ui/menu/online/symbols/terran".
constexpr const char* SYMBOL_TEXTURE_PREFIX = "ui/menu/online/symbols/";
constexpr double TITLE_HEIGHT = 30;
constexpr double SMALL_HEIGHT = 16;
constexpr double SYMBOL_OVERLAP = 14;
// Touches that move the list further than its drag threshold scroll it.
constexpr double SCROLL_TOLERANCE = 10;

// Gives undefined for anything but a plain object, so lookups can be nested without a test at each
// level.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// Compares the colors' own names. "Ancient" is refused even if such a color exists, and an unknown
// name gives null as well.
std::shared_ptr<model::PlayerColor> colorNamed(const std::string& name) {
    for (const auto& color : model::PlayerColor::all()) {
        if (color->toString() == name && name != "Ancient") return color;
    }
    return nullptr;
}

// Anything but an array, a missing list included, counts as 0.
int32_t countOf(const runtime::Value& list) {
    if (auto array = list.as<runtime::Array>()) return static_cast<int32_t>(array->length());
    return 0;
}

void require(const char* what, const void* p) {
    if (!p) throw runtime::error::ArgumentError(std::string(what) + " must not be null");
}

}  // namespace

GameListItemRenderer::GameListItemRenderer(bool cancelable, std::shared_ptr<const engine::assets::AssetStore> assets,
                                           std::shared_ptr<const locale::LocaleService> localeService,
                                           std::shared_ptr<const backend::BackendNode> backend)
    : Button(std::make_shared<engine::displaylist::Sprite>()),
      _cancelable(cancelable),
      _assets(std::move(assets)),
      _locale(std::move(localeService)),
      _backend(std::move(backend)) {
    // Tested on the members, since the parameters have been moved from by now. A null one throws
    // before any child is built.
    require("asset store", _assets.get());
    require("locale service", _locale.get());
    require("back-end node", _backend.get());
    // The cast holds because the initializer above handed Button a Sprite as its skin; the row's
    // children go into that sprite.
    _content = std::static_pointer_cast<engine::displaylist::Sprite>(skin());
    setDownAlpha(0.5);
    if (_cancelable) {
        auto x = PopupParts::image(*_assets, X_TEXTURE);
        x->setBlendMode(engine::render::BlendMode::Add);
        _cancel = std::make_shared<display::components::PanelButton>(x);
        _content->addChild(_cancel);
        _cancel->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice& notice) {
            // The X never opens the game: the row's own trigger must not hear it.
            notice.stopPropagation();
            if (scrolledSinceTouch()) return;
            // The row only announces the wish to cancel; it removes and changes nothing itself.
            ChallengeNotice canceled(CANCELED_EVENT, _data);
            dispatchNotice(canceled);
        });
        // Without this the row's button would take a press on the X as its own.
        _cancel->addNoticeListener(engine::input::TouchNotice::TOUCH,
                                   [](engine::notice::Notice& notice) { notice.stopPropagation(); });
    }
    _title = PopupParts::text(*_assets, TITLE_FONT, 10, TITLE_HEIGHT, "", PopupParts::WHITE,
                              engine::text::HAlign::Left);
    _title->setWordWrap(false);
    _options = PopupParts::text(*_assets, SMALL_FONT, 10, SMALL_HEIGHT, "", PopupParts::WHITE,
                                engine::text::HAlign::Left);
    _options->setAlpha(0.85);
    _state = PopupParts::text(*_assets, SMALL_FONT, 10, SMALL_HEIGHT, "", STATE_COLOR, engine::text::HAlign::Left);
    for (auto* field : {&_title, &_options, &_state}) _content->addChild(*field);
    // All slots are made once and kept; fill() only switches their visibility and texture.
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        _slots[static_cast<size_t>(i)] = PopupParts::image(*_assets, SLOT_EMPTY_TEXTURE);
        _slots[static_cast<size_t>(i)]->setVisible(false);
        _content->addChild(_slots[static_cast<size_t>(i)]);
    }
    // Symbol 0 is rightmost and each overlaps its left neighbour: add from the left.
    for (int32_t i = MAX_SEATS - 1; i >= 0; --i) {
        // The first texture is a stand-by that gives the image a size for layout(); the symbol
        // stays hidden until fillSymbols() finds the real species.
        auto symbol = PopupParts::image(*_assets, std::string(SYMBOL_TEXTURE_PREFIX) + "terran");
        symbol->setColor(STATE_COLOR);
        symbol->setVisible(false);
        _symbols[static_cast<size_t>(i)] = symbol;
        _content->addChild(symbol);
    }
    addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& notice) {
        auto* touches = dynamic_cast<engine::input::TouchNotice*>(&notice);
        if (touches && touches->touch(*this, engine::input::TouchPhase::Began)) onTouchBegan();
    });
    addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice& notice) {
        // Triggers that rise from a child are not the row's own.
        if (notice.target() != this) return;
        // Our own trigger goes no further: the lists hear only the row's events.
        notice.stopPropagation();
        if (scrolledSinceTouch()) return;
        ChallengeNotice triggered(TRIGGERED_EVENT, _data);
        dispatchNotice(triggered);
    });
    // Needs the texts, slots and symbols made above, so it must come last.
    clear();
}

GameListItemRenderer::~GameListItemRenderer() = default;

// Remembers where the list stood when the finger came down, for scrolledSinceTouch() to compare
// with. A row without an owner uses 0.
void GameListItemRenderer::onTouchBegan() {
    _scrollAtTouch = _owner ? _owner->verticalScrollPosition() : 0;
}

// Works in both directions and is strict: from 100 to 110 is still a tap, from 100 to 111 is a
// scroll. A row without an owner never counts as scrolled.
bool GameListItemRenderer::scrolledSinceTouch() const {
    return _owner && std::abs(_owner->verticalScrollPosition() - _scrollAtTouch) > SCROLL_TOLERANCE;
}

// Tells whether the seat is taken, not whether its slot is visible. An index outside 0 to
// MAX_SEATS - 1 throws RangeError.
bool GameListItemRenderer::seatFull(int32_t i) const {
    if (i < 0 || i >= MAX_SEATS) throw runtime::error::RangeError("seat slot " + std::to_string(i) + " out of range");
    return _slotFull[static_cast<size_t>(i)];
}

// The width is taken over for the next layout, but the height is the same for every width.
double GameListItemRenderer::rowHeight(double width) {
    setRowWidth(width);
    return ROW_HEIGHT + ROW_GAP;
}

void GameListItemRenderer::setRowWidth(double width) {
    // render() passes the width on every frame; without this test each frame would lay the row out
    // again.
    if (width == _width) return;
    _width = width;
    _layoutValid = false;
}

void GameListItemRenderer::setData(const runtime::Value& data) {
    // From here on _data is either a plain object or undefined, so fill() never sees another kind
    // of value.
    _data = data.as<runtime::PlainObject>() ? data : runtime::Value();
    if (_data.isUndefined()) {
        clear();
    } else {
        fill(_data);
    }
    // The number of visible icons may have changed, and with it the room for the texts.
    _layoutValid = false;
}

// Leaves an empty row: no text, no icons, no seat taken and the X disabled. The state color is
// reset too, so that a highlighted turn does not outlast its challenge.
void GameListItemRenderer::clear() {
    _title->setText("");
    _options->setText("");
    _state->setText("");
    _state->setColor(STATE_COLOR);
    if (_cancel) _cancel->setEnabled(false);
    for (auto& slot : _slots) slot->setVisible(false);
    for (auto& symbol : _symbols) symbol->setVisible(false);
    _slotFull.fill(false);
}

void GameListItemRenderer::fill(const runtime::Value& challenge) {
    const runtime::Value script = member(challenge, wire::SCRIPT_DATA);
    const runtime::Value seatCount = member(script, "playerCount");
    // A missing or non-numeric player count gives 0 seats, which hides every slot.
    const int32_t seats = seatCount.isNumber() ? static_cast<int32_t>(seatCount.number()) : 0;
    const int32_t accepted = countOf(member(challenge, wire::ACCEPTED));
    _options->setText(optionsText(challenge));
    bool myTurn = false;
    // Must run before the color is chosen, as it sets myTurn.
    _state->setText(stateText(challenge, seats, accepted, myTurn));
    _state->setColor(myTurn ? MY_TURN_COLOR : STATE_COLOR);
    _title->setText(titleText(challenge));
    if (_cancel) _cancel->setEnabled(true);
    const auto empty = _assets->texture(SLOT_EMPTY_TEXTURE);
    const auto full = _assets->texture(SLOT_FULL_TEXTURE);
    // With 4 seats and 2 accepted players, slots 0 and 1 are full, 2 and 3 empty and the rest
    // hidden. layout() puts slot 0 at the right edge, so the row fills from the right.
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        const bool isFull = i < accepted;
        _slotFull[static_cast<size_t>(i)] = isFull;
        _slots[static_cast<size_t>(i)]->setVisible(i < seats);
        _slots[static_cast<size_t>(i)]->setTexture(isFull ? full : empty);
    }
    fillSymbols(challenge, accepted);
}

std::string GameListItemRenderer::optionsText(const runtime::Value& challenge) const {
    int64_t timer = _backend->parseTurnTimer(challenge);
    // A negative result stands for no usable timer in the challenge.
    if (timer < 0) timer = DEFAULT_TURN_TIMER;
    // The timer texts start at one hour; a shorter timer (never offered by
    // the set-up screen) shows as the shortest text rather than failing the row.
    if (timer < SHORTEST_SHOWN_TIMER) timer = SHORTEST_SHOWN_TIMER;
    std::string text = menus::GameOptionsConts::getListTimerText(timer, *_locale);
    const auto flags = _backend->parseGameOptions(challenge);
    const std::string separator =
        _locale->getString(menus::GameOptionsConts::BUNDLE_NAME, menus::GameOptionsConts::LIST_SETTINGS_SEPARATOR_TEXT);
    // The separator is put before each flag, not after, so a row with no flags ends with the timer
    // text.
    if (flags->contains(runtime::Value(model::GameOption::AutoCombat()))) {
        text += separator + " " +
                _locale->getString(menus::GameOptionsConts::BUNDLE_NAME, menus::GameOptionsConts::LIST_AUTO_COMBAT_TEXT);
    }
    if (flags->contains(runtime::Value(model::GameOption::NoPlasmaMissiles()))) {
        text += separator + " " +
                _locale->getString(menus::GameOptionsConts::BUNDLE_NAME,
                                   menus::GameOptionsConts::LIST_NO_PLASMA_MISSILES_TEXT);
    }
    return text;
}

// Picks the state line and sets myTurn, which becomes true only in the RUNNING branch. The caller
// uses it for the text color.
std::string GameListItemRenderer::stateText(const runtime::Value& challenge, int32_t seats, int32_t accepted,
                                            bool& myTurn) const {
    const auto text = [this](std::string_view key, const std::vector<runtime::Value>& values = {}) {
        return _locale->getString(MenuConst::MENU_UI_BUNDLE, key, values);
    };
    myTurn = false;
    const runtime::Value stateValue = member(challenge, wire::STATE);
    const std::string state = stateValue.isString() ? stateValue.toString() : std::string();
    if (state == "COMPLETE") return text(MenuConst::GAME_FINISHED_TEXT);
    if (state == "ISSUED") {
        // With 4 seats, 4 accepted gives the not-all-ready text, 3 the singular one, and 1 the
        // plural one with the number 3.
        const int32_t missing = seats - accepted;
        if (missing == 0) return text(MenuConst::GAME_WAITING_NOT_ALL_READY_TEXT);
        if (missing == 1) return text(MenuConst::GAME_WAITING_SINGLE_TEXT);
        return text(MenuConst::GAME_WAITING_PLURAL_TEXT, {runtime::Value(static_cast<double>(missing))});
    }
    if (state == "RUNNING") {
        const auto own = _backend->parseConnectedPlayerColor(challenge);
        // A player who already has an outcome sees the game as finished, although the challenge
        // itself is still running. This must be tested before the turn.
        if (own && !_backend->parsePlayerOutcome(own, challenge).isNull()) return text(MenuConst::GAME_FINISHED_TEXT);
        const runtime::Value current = member(member(challenge, wire::SCRIPT_DATA), "currentPlayer");
        if (!current.isString()) {
            runtime::Trace::line("currentPlayer is null " + member(challenge, "challengeId").toString());
            // No current player named: the row is shown as the user's turn, and the challenge is
            // traced.
            myTurn = true;
        } else {
            // An unknown color or a missing player row leaves the type undefined, which counts as
            // the opponent's turn.
            const auto color = colorNamed(current.toString());
            const auto row = color ? _backend->parsePlayerData(color, challenge) : nullptr;
            const runtime::Value type = row ? row->get("type") : runtime::Value();
            myTurn = type.isString() && type.toString() == "human";
        }
        return text(myTurn ? MenuConst::GAME_YOUR_TURN_TEXT : MenuConst::GAME_OPPONENT_TURN_TEXT);
    }
    // A missing or unknown state leaves the line empty instead of failing the row.
    runtime::Trace::line("unhandled state: " + state);
    return std::string();
}

std::string GameListItemRenderer::titleText(const runtime::Value& challenge) const {
    const runtime::Value created = member(member(challenge, wire::SCRIPT_DATA), "createdTime");
    // Used when the challenge has no numeric creation time; otherwise the number is read as
    // milliseconds since the clock's epoch.
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now();
    if (created.isNumber()) {
        when = std::chrono::system_clock::time_point(
            std::chrono::milliseconds(static_cast<int64_t>(created.number())));
    }
    const std::string date = display::components::ChatListItemRenderer::formatShortDateTime(when);
    const runtime::Value code = member(challenge, wire::SHORT_CODE);
    // A missing or non-string code makes the game private.
    const bool isPublic = code.isString() && code.toString() == backend::BackendNode::publicChallengeShortCode;
    return _locale->getString(MenuConst::MENU_UI_BUNDLE,
                              isPublic ? MenuConst::GAME_PUBLIC_TEXT : MenuConst::GAME_PRIVATE_TEXT,
                              {runtime::Value(date)});
}

void GameListItemRenderer::fillSymbols(const runtime::Value& challenge, int32_t accepted) {
    // The seats in the order the back-end's "playerData" object lists them.
    const auto colors = _backend->parseSetUpPlayerColors(challenge);
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        const auto& symbol = _symbols[static_cast<size_t>(i)];
        // Hidden first, because each early exit below leaves the symbol as it is; a symbol from
        // the row's previous challenge would otherwise stay.
        symbol->setVisible(false);
        // The index is kept when a seat is skipped, so an unknown color or species leaves a gap
        // and the later symbols do not move up.
        if (i >= accepted || static_cast<size_t>(i) >= colors.size() || !colors[static_cast<size_t>(i)]) continue;
        const auto row = _backend->parsePlayerData(colors[static_cast<size_t>(i)], challenge);
        const runtime::Value fullName = row ? row->get("species") : runtime::Value();
        const auto species = fullName.isString() ? model::Species::getSpeciesByFullName(fullName.toString()) : nullptr;
        if (!species) continue;
        const auto texture = _assets->texture(SYMBOL_TEXTURE_PREFIX + species->name);
        if (!texture) continue;
        symbol->setTexture(texture);
        symbol->setVisible(true);
    }
}

// Places everything from the right edge inwards for the current width. It reads the visibility set
// by fill() and clear(), so it must run after them.
void GameListItemRenderer::layout() {
    _layoutValid = true;
    const double w = _width;
    double titleX = 4;
    if (_cancel) {
        _cancel->setPosition(0, 8);
        titleX = _cancel->buttonWidth() + 2;
    }
    // The texts run up to the icons shown beside them: the seat slots beside
    // the title, the species symbols beside the two small lines.
    const double slotWidth = _slots[0]->width();
    int32_t slotsShown = 0;
    int32_t symbolsShown = 0;
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        // Holds the last visible index plus one, not a count, so gaps are reserved too: symbols 0
        // and 2 visible give 3.
        if (_slots[static_cast<size_t>(i)]->visible()) slotsShown = i + 1;
        if (_symbols[static_cast<size_t>(i)]->visible()) symbolsShown = i + 1;
    }
    const double symbolWidth = _symbols[0]->width();
    // At width 400 with 4 slots of 20, the title ends at 400 - 80 - 4 = 316.
    const double titleRight = w - slotsShown * slotWidth - 4;
    // The first symbol takes its full width, each further one its width less the overlap. At width
    // 400 with 3 symbols of 30: 400 - 2 - 30 - 2 * 16 - 6 = 330, just left of the third symbol at
    // 336.
    const double linesRight =
        symbolsShown == 0 ? w - 4 : w - 2 - symbolWidth - (symbolsShown - 1) * (symbolWidth - SYMBOL_OVERLAP) - 6;
    // The floor keeps the width positive in a very narrow row.
    const double titleRoom = std::max(10.0, titleRight - titleX);
    _title->setWidth(titleRoom);
    _title->setPosition(titleX, -4);
    // A title longer than its room (six seats beside an X in the narrowest
    // list) is drawn a little smaller rather than under the seat slots.
    _title->setFontSize(0);
    // Measured after the size is reset, or a title shrunk by an earlier layout would be measured
    // small. A font size of 18 with 150 of room for a natural width of 200 becomes 13.5.
    const double natural = _title->textBounds().width;
    if (natural > titleRoom) _title->setFontSize(_title->font()->size() * titleRoom / natural);
    _state->setWidth(std::max(10.0, linesRight - 5));
    _state->setPosition(5, ROW_HEIGHT - 12 - SMALL_HEIGHT);
    // Beside the X, like the title, so that the X covers no text.
    const double optionsX = _cancel ? titleX : 5;
    _options->setWidth(std::max(10.0, linesRight - optionsX));
    // Placed relative to the state line, so that line must be positioned first.
    _options->setPosition(optionsX, _state->y() - SMALL_HEIGHT);
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        const auto& slot = _slots[static_cast<size_t>(i)];
        slot->setPosition(w - (i + 1) * slot->width(), 4);
    }
    for (int32_t i = 0; i < MAX_SEATS; ++i) {
        const auto& symbol = _symbols[static_cast<size_t>(i)];
        // Symbols of width 30 stand 16 apart, symbol 0 rightmost.
        const double step = symbol->width() - SYMBOL_OVERLAP;
        symbol->setPosition(w - 2 - symbol->width() - i * step, ROW_HEIGHT - 4 - symbol->height());
    }
}

// The row is hit only on the X, a non-empty text or a visible icon; the gaps between them give
// null. The point is in the row's own coordinates.
engine::displaylist::DisplayObject* GameListItemRenderer::hitTest(const runtime::geom::Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The boxes tested below are only right after a layout, and setData() or a new width may have
    // come since the last frame.
    if (!_layoutValid) layout();
    if (_cancel) {
        const runtime::geom::Rectangle box = _cancel->getBounds(this);
        // The X's touches stop at the X (its listener keeps them from the row).
        if (box.contains(p.x, p.y)) return _cancel.get();
    }
    // Comes after the X, so the X can still be hit on a disabled row.
    if (forTouch && !isEnabled()) return nullptr;
    for (const auto* field : {_title.get(), _options.get(), _state.get()}) {
        if (!field->text().empty() && field->getBounds(this).contains(p.x, p.y)) return this;
    }
    for (const auto& images : {&_slots, &_symbols}) {
        for (const auto& image : *images) {
            if (image->visible() && image->getBounds(this).contains(p.x, p.y)) return this;
        }
    }
    return nullptr;
}

// Brings the positions up to date without drawing.
void GameListItemRenderer::validate() {
    if (!_layoutValid) layout();
}

void GameListItemRenderer::render(engine::render::RenderState& state, double parentAlpha) {
    // The list measures with a row of its own: a row on screen follows the list's width itself.
    if (_owner && _owner->boxWidth() > 0) setRowWidth(_owner->boxWidth());
    // Must precede the drawing, so that new data or a new width shows in place in the same frame.
    if (!_layoutValid) layout();
    Button::render(state, parentAlpha);
}

}  // namespace tavimore::online
