/*
 * Runs a two-list picker in which both lists share the same row objects, so a row's selected flag
 * and its place in the picked list must change together. A tap reaches pickAt or unpickAt through
 * the row's trigger; these update the picked rows, refill the picked list and then apply the
 * enabling rule, which sets the confirm button and the state of the friends list. List positions
 * are used directly as indices into the row vectors, so each vector must be sorted before its list
 * is filled from it.
 */
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(OnlineFriendRow, "com.veltrane.display.game.ui.popups::OnlineFriendRow", runtime::Object)
ORVIK_DEFINE_CLASS(SelectOnlineFriendsPopupDisplay,
                   "com.veltrane.display.game.ui.popups::SelectOnlineFriendsPopupDisplay", PopupDisplay)

using navigation::screens::menu::MenuConst;

namespace {

constexpr double kMinRowHeight = 40;

// Case-blind comparison of the accent-free names, then of the names as
// they are, so the order of names never depends on a hash or an address.
int compareNames(const OnlineFriendRowPtr& a, const OnlineFriendRowPtr& b) {
    auto folded = [](const std::string& name) {
        std::string s = MenuPopupParts::plain(name);
        for (char& c : s) {
            // Only ASCII letters are lowered, which keeps the result independent of the locale;
            // bytes of other characters pass through unchanged.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return s;
    };
    const int blind = folded(a->player.displayName).compare(folded(b->player.displayName));
    if (blind != 0) return blind;
    return a->player.displayName.compare(b->player.displayName);
}

void sortByName(std::vector<OnlineFriendRowPtr>& rows) {
    orvik::collection::CollectionUtil::sortVector(rows, compareNames);
}

// A row of either list: the name in the glow colour, centred, dimmed as a
// button of the UI kit (pressed 0.5, disabled 0.35). A row of the friends
// list stays disabled while its friend is picked, and a row without a
// record always, whatever its list asks.
class FriendRowRenderer : public engine::ui::Button, public engine::ui::ListRowRenderer {
public:
    FriendRowRenderer(engine::text::BitmapFontPtr font, bool friendsList)
        : Button(std::make_shared<engine::ui::Label>(std::move(font), "", PopupParts::GLOW_BLUE)),
          _friendsList(friendsList) {
        label().textField()->setHAlign(engine::text::HAlign::Center);
        setDownAlpha(0.5);
        setDisabledAlpha(0.35);
    }

    engine::ui::Label& label() { return static_cast<engine::ui::Label&>(*skin()); }
    engine::displaylist::DisplayObjectPtr display() override { return selfAs<FriendRowRenderer>(); }
    void setData(const runtime::Value& data) override {
        // The row is stored before the enabled state is worked out, because requestEnabled reads
        // both the record and its selected flag. Data that yields no record gives an empty,
        // disabled row.
        _row = data.as<OnlineFriendRow>();
        label().setText(_row ? MenuPopupParts::plain(_row->player.displayName) : "");
        // Reapplies the list state last asked for, so a renderer given a different friend is
        // enabled according to that friend's own flag.
        requestEnabled(_listEnabled);
    }
    void setIndex(int32_t index) override { _index = index; }
    int32_t index() const noexcept { return _index; }
    void setOwner(engine::ui::ListView* owner) override {
        _owner = owner;
        if (owner) label().setWidth(owner->boxWidth());
    }
    double rowHeight(double width) override {
        // The width is set first so that the height is read from a label already as wide as the
        // row. Short labels still get a row of 40.
        label().setWidth(width);
        return std::max(kMinRowHeight, label().textField()->boxHeight());
    }
    // The list's enabled state, honoured only where the row allows it.
    void requestEnabled(bool listEnabled) {
        // The request is remembered even when the row refuses it, so that a later setData can
        // decide again from the list's wish and not from the refused result.
        _listEnabled = listEnabled;
        setEnabled(listEnabled && _row && !(_friendsList && _row->selected));
    }

private:
    bool _friendsList;
    bool _listEnabled = true;
    OnlineFriendRowPtr _row;
    int32_t _index = -1;
    engine::ui::ListView* _owner = nullptr;
};

}  // namespace

SelectOnlineFriendsPopupDisplay::SelectOnlineFriendsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                                 std::shared_ptr<const locale::LocaleService> texts,
                                                                 std::shared_ptr<engine::audio::SoundManager> audio)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    const locale::LocaleService& locale = PopupParts::required(texts);
    // Reads the member because the assets argument has already been moved into the base class and
    // is empty here.
    const engine::assets::AssetStore& store = MenuPopupParts::store(_assetManager);
    if (audio) _click = audio->sound(CLICK_SOUND);

    // With the current constants this is 30 + (580 - 60 - 500 - 40) / 2 = 20, so the left list
    // covers 20 to 270. The right one starts at 290 + 20 = 310 and ends at 560, which leaves 40
    // between them and 20 at either side.
    const double leftX = EDGE_MARGIN + (WIDTH - 2 * EDGE_MARGIN - 2 * LIST_WIDTH - 2 * CENTER_MARGIN) / 2;
    const double rightX = WIDTH / 2 + CENTER_MARGIN;
    auto caption = [&](std::string_view key, double x) {
        auto field = PopupParts::text(store, PopupParts::LABEL_FONT, LIST_WIDTH, CAPTION_HEIGHT,
                                      MenuPopupParts::menuText(locale, key), PopupParts::WHITE,
                                      engine::text::HAlign::Center);
        field->setPosition(x, TOP_MARGIN);
        field->setTouchable(false);
        addChild(field);
    };
    caption(MenuConst::SETUP_GAME_POPUP_SELECT_FRIENDS_TEXT, leftX);
    caption(MenuConst::SETUP_GAME_POPUP_SELECT_SELECTED_TEXT, rightX);
    _friendsList = makeList(true, leftX);
    _pickedList = makeList(false, rightX);

    // 30 + 40 + 500 + 40 = 610, which is 40 below the lists' lower edge.
    const double buttonTop = TOP_MARGIN + CAPTION_HEIGHT + LIST_HEIGHT + 40;
    _confirm = std::make_shared<components::GlowFrameTextButton>(
        MenuPopupParts::menuText(locale, MenuConst::SETUP_GAME_POPUP_SELECT_CONFIRM_TEXT), store);
    _confirm->setPosition(WIDTH / 2 - CENTER_MARGIN - PopupParts::TEXT_BUTTON_WIDTH, buttonTop);
    _cancel = std::make_shared<components::GlowFrameTextButton>(
        MenuPopupParts::menuText(locale, MenuConst::SETUP_GAME_POPUP_SELECT_CANCEL_TEXT), store);
    _cancel->setPosition(WIDTH / 2 + CENTER_MARGIN, buttonTop);
    addChild(_confirm);
    addChild(_cancel);
    // Has to come last, since it uses the confirm button and the friends list. With nothing picked
    // and a required count of 0, it enables confirm and closes the friends list until a higher
    // count is set.
    applyEnablingRule();
}

std::shared_ptr<engine::ui::ListView> SelectOnlineFriendsPopupDisplay::makeList(bool friends, double x) {
    auto list = std::make_shared<engine::ui::ListView>(LIST_WIDTH, LIST_HEIGHT);
    list->setSelectable(false);
    list->setPosition(x, TOP_MARGIN + CAPTION_HEIGHT);
    engine::text::BitmapFontPtr font = _assetManager->font(PopupParts::LABEL_FONT);
    // The popup owns its lists and so outlives every row and trigger.
    list->setRowFactory([this, font, friends]() -> std::shared_ptr<engine::ui::ListRowRenderer> {
        auto row = std::make_shared<FriendRowRenderer>(font, friends);
        // Rows can be created after the rule last ran, so a new friends row takes the current
        // state here. Rows of the picked list are always asked to be enabled.
        row->requestEnabled(friends ? _friendsEnabled : true);
        // The listener is held by the row itself, so capturing the shared pointer would make the
        // row keep itself alive. The index is read at the time of the tap, because setIndex may
        // have changed it since the row was made.
        FriendRowRenderer* raw = row.get();
        row->addNoticeListener(engine::ui::Button::TRIGGERED, [this, raw, friends](engine::notice::Notice&) {
            if (friends) {
                pickAt(raw->index());
            } else {
                unpickAt(raw->index());
            }
        });
        return row;
    });
    addChild(list);
    return list;
}

// Replaces the friends and drops all earlier picks; the required count stays as it was. The list
// is filled before the rule runs, because the rule refreshes visible rows from the list's items.
void SelectOnlineFriendsPopupDisplay::setFriendData(const std::vector<OnlineFriend>& friends) {
    _rows.clear();
    for (const OnlineFriend& player : friends) {
        _rows.push_back(std::make_shared<OnlineFriendRow>(player));
    }
    sortByName(_rows);
    _picked.clear();
    std::vector<runtime::Value> items(_rows.begin(), _rows.end());
    _friendsList->setItems(std::move(items));
    showPicked();
    applyEnablingRule();
}

void SelectOnlineFriendsPopupDisplay::setRequiredCount(int32_t count) {
    _requiredCount = count;
    applyEnablingRule();
}

std::vector<OnlineFriend> SelectOnlineFriendsPopupDisplay::createSelected() const {
    std::vector<OnlineFriend> result;
    result.reserve(_picked.size());
    for (const OnlineFriendRowPtr& row : _picked) result.push_back(row->player);
    return result;
}

// With Ann, Bob and Cid listed and two required, pickAt(2) and then pickAt(0) leave Ann, Cid in
// the picked list, sorted by name and not by order of tapping. The index counts in the friends
// list, where picked rows keep their place.
void SelectOnlineFriendsPopupDisplay::pickAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_rows.size())) return;
    const OnlineFriendRowPtr& row = _rows[static_cast<size_t>(index)];
    // A disabled list or row takes no taps; a call for one changes nothing.
    if (row->selected || !_friendsEnabled) return;
    click();
    row->selected = true;
    _picked.push_back(row);
    sortByName(_picked);
    showPicked();
    applyEnablingRule();
}

// The index counts in the picked list, so with Ann and Cid picked, unpickAt(1) gives back Cid.
// There is no check of the friends list's state: taking one back is how a full selection opens up
// again.
void SelectOnlineFriendsPopupDisplay::unpickAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(_picked.size())) return;
    click();
    // Copies the pointer, since a reference into the vector would no longer name this row after
    // the erase.
    OnlineFriendRowPtr row = _picked[static_cast<size_t>(index)];
    row->selected = false;
    _picked.erase(_picked.begin() + index);
    showPicked();
    applyEnablingRule();
}

void SelectOnlineFriendsPopupDisplay::showPicked() {
    std::vector<runtime::Value> items(_picked.begin(), _picked.end());
    _pickedList->setItems(std::move(items));
}

void SelectOnlineFriendsPopupDisplay::refreshFriendRows() {
    for (const auto& [index, row] : _friendsList->activeRows()) {
        if (auto* renderer = dynamic_cast<FriendRowRenderer*>(row.get())) {
            // Setting the data again makes the row re-read its selected flag, and the next call
            // then replaces the list state it had remembered. Only rows that are active now are
            // visited.
            renderer->setData(_friendsList->items()[static_cast<size_t>(index)]);
            renderer->requestEnabled(_friendsEnabled);
        }
    }
}

// With two required, 0 or 1 picks leave the friends open and confirm off, and 2 picks reverse
// both. If the count is lowered below the number picked, both stay off until enough are taken
// back. Must run after every change to the picks or the count.
void SelectOnlineFriendsPopupDisplay::applyEnablingRule() {
    const auto picked = static_cast<int32_t>(_picked.size());
    _confirm->setEnabled(picked == _requiredCount);
    _friendsEnabled = picked < _requiredCount;
    _friendsList->setTouchable(_friendsEnabled);
    refreshFriendRows();
}

void SelectOnlineFriendsPopupDisplay::click() {
    // Played at its own volume: the effects switch does not apply to it.
    if (_click) _click->play();
}

}  // namespace tavimore::display::game::ui::popups
