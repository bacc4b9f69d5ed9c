/*
 * Builds the chat panel once in the constructor and sizes it later: a change of width or height
 * only marks the layout stale, and validate, called by render, rebuilds the frame and places the
 * parts. Visibility takes a separate path through updateSlide, which moves the common slide layer
 * and fades the entry without a new layout. Messages and players are turned into list items as
 * they arrive, while text the user enters leaves as a notice.
 */
#include "tavimore/display/components/OnlineChatDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/render/RenderState.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/ChatListItemRenderer.h"
#include "tavimore/display/components/ChatTextEnteredNotice.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/NoDiacriticsTextInput.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PlayerListItemRenderer.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(OnlineChatDisplay, "com.veltrane.display.components::OnlineChatDisplay", FixedSizeSprite)

namespace {

using engine::displaylist::Image;
using util::PolygonUtil;

constexpr uint32_t kGlowColor = 0x87D9F8;
constexpr const char* kMenuBundle = "menu";

// Turns a missing texture into an error that names it, instead of passing null on to an image or
// panel. Since layoutComponents calls it too, the error can also come out of validate or render.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const char* name) {
    auto texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError(std::string("no texture named ") + name);
    }
    return texture;
}

// Accents and case aside, then the texts as they are: the order people expect
// of a list of names, the same on every device.
int compareNames(const std::string& a, const std::string& b) {
    auto key = [](const std::string& text) {
        std::string folded = orvik::util::DiacriticsRemove::remove(text).value_or("");
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return folded;
    };
    // The raw texts break ties, so names that differ only in case or accents still get a fixed
    // order: "Zoe" and "zoe" share the key "zoe", and "Zoe" comes first because 'Z' is below 'z'.
    const int byKey = key(a).compare(key(b));
    return byKey != 0 ? byKey : a.compare(b);
}

}  // namespace

const std::string& OnlineChatDisplay::CHAT_POLYGON_DATA() {
    static const std::string data = PolygonUtil::parseSVGPath(CHAT_POLYGON_SVG_DATA);
    return data;
}

orvik::geom::Polygon2DPtr OnlineChatDisplay::getScaledPolygon(const std::string& polygonData, double newWidth,
                                                              double newHeight) {
    // Only the conversion from SVG is kept between calls; the point list is parsed again for each
    // polygon.
    return PolygonUtil::scale9Both(*PolygonUtil::parse(polygonData), newWidth, newHeight, FIRST_HORIZONTAL_REGION_SIZE,
                                   SECOND_HORIZONTAL_REGION_SIZE, FIRST_VERTICAL_REGION_SIZE,
                                   SECOND_VERTICAL_REGION_SIZE);
}

OnlineChatDisplay::OnlineChatDisplay(double w, double h, double hiddenOffset,
                                     std::shared_ptr<const engine::assets::AssetStore> assets,
                                     std::shared_ptr<const locale::LocaleService> localeService)
    : FixedSizeSprite(w, h, true),
      _assets(std::move(assets)),
      _locale(std::move(localeService)),
      _hiddenOffset(hiddenOffset),
      _slide(std::make_shared<engine::displaylist::Sprite>()) {
    // The members are tested because the parameters have already been moved from.
    if (!_assets || !_locale) {
        throw runtime::error::ArgumentError("the chat panel needs an asset store and a locale loader");
    }
    const engine::assets::AssetStore& store = *_assets;
    addChild(_slide);

    auto skin = std::make_shared<engine::displaylist::Sprite>();
    _arrow = std::make_shared<Image>(required(store, "ui/arrow_glow"));
    // With the pivot at its centre the arrow turns in place when updateSlide rotates it. The
    // position adds the same half size back: a 20 × 10 arrow sits at (40, 5) and so covers the
    // area from (30, 0).
    _arrow->setPivotX(_arrow->width() / 2);
    _arrow->setPivotY(_arrow->height() / 2);
    _arrow->setPosition(30 + _arrow->width() / 2, _arrow->height() / 2);
    _arrow->setBlendMode(engine::render::BlendMode::Add);
    skin->addChild(_arrow);
    auto label = std::make_shared<engine::text::TextField>(0, 0, _locale->getString(kMenuBundle, "CHAT_TEXT"),
                                                           store.font("hero_11pt"), 0, 0xFFFFFF);
    label->setAutoSize(engine::text::TextField::AutoSize::Both);
    label->setBlendMode(engine::render::BlendMode::Add);
    skin->addChild(label);
    _chatButton = std::make_shared<PanelButton>(skin);
    _chatButton->setPosition(168, 0);
    _slide->addChild(_chatButton);

    _inputFrame = std::make_shared<engine::ui::NineSliceImage>(required(store, "ui/menu/chat_frame"),
                                                               runtime::geom::Rectangle(10, 10, 5, 5));
    _inputFrame->setPosition(TEXT_INPUT_LEFT_MARGIN, TEXT_INPUT_TOP_MARGIN);
    _inputFrame->setHeight(TEXT_INPUT_HEIGHT);
    _slide->addChild(_inputFrame);

    // The entry's inner margins of 10 either side are its place and width.
    _textInput = std::make_shared<NoDiacriticsTextInput>(0, TEXT_INPUT_HEIGHT, store.font(TEXT_INPUT_FONT), 0xFFFFFF);
    _textInput->setPosition(TEXT_INPUT_LEFT_MARGIN + 10, TEXT_INPUT_TOP_MARGIN - 6);
    _textInput->addNoticeListener(engine::ui::TextInput::ENTER, [this](engine::notice::Notice&) { onEnter(); });
    _slide->addChild(_textInput);

    const engine::text::BitmapFontPtr rowFont = store.font(ChatListItemRenderer::FONT);
    _chatList = std::make_shared<engine::ui::ListView>(0, 0);
    _chatList->setSelectable(false);
    // The factory holds its own reference to the font, so rows made later need nothing from the
    // panel.
    _chatList->setRowFactory([rowFont] { return std::make_shared<ChatListItemRenderer>(rowFont); });
    _chatList->setPosition(CHAT_LIST_LEFT_MARGIN, CHAT_LIST_TOP_MARGIN);
    _slide->addChild(_chatList);

    _separator = std::make_shared<Image>(required(store, "ui/menu/separator"));
    _separator->setBlendMode(engine::render::BlendMode::Add);
    _separator->setRotation(std::numbers::pi / 2);
    _separator->setY(SEPARATOR_TOP_MARGIN);
    _slide->addChild(_separator);

    _playerCount = std::make_shared<engine::text::TextField>(250, 48, "", store.font("hero_glow_18pt"), 0, 0xFFFFFF);
    _playerCount->setBlendMode(engine::render::BlendMode::Add);
    // The pivot equals the field's width, so x means the right edge and layoutComponents can
    // simply set it to w. The player list does the same.
    _playerCount->setPivotX(250);
    _playerCount->setY(PLAYER_COUNT_TOP_MARGIN);
    _slide->addChild(_playerCount);

    const engine::text::BitmapFontPtr playerFont = store.font(PlayerListItemRenderer::FONT);
    _playerList = std::make_shared<engine::ui::ListView>(250, 0);
    _playerList->setSelectable(false);
    _playerList->setRowFactory([playerFont] { return std::make_shared<PlayerListItemRenderer>(playerFont); });
    _playerList->setPivotX(250);
    _playerList->setY(PLAYER_LIST_TOP_MARGIN);
    _slide->addChild(_playerList);
    // Applies the starting visibility of 1, which setVisibility(1) would skip as no change.
    updateSlide();
}

OnlineChatDisplay::~OnlineChatDisplay() = default;

// An unchanged width keeps the layout valid, which spares a rebuild of the frame; a new one takes
// effect at the next validate.
void OnlineChatDisplay::setW(double w) {
    if (w != this->w()) {
        FixedSizeSprite::setW(w);
        _layoutValid = false;
    }
}

void OnlineChatDisplay::setH(double h) {
    if (h != this->h()) {
        FixedSizeSprite::setH(h);
        _layoutValid = false;
    }
}

void OnlineChatDisplay::validate() {
    if (!_layoutValid) {
        layoutComponents(w(), h());
    }
}

void OnlineChatDisplay::layoutComponents(double w, double h) {
    _layoutValid = true;
    // The frame is made for one size, so the old one is removed and disposed before its successor
    // is added. At the first layout there is none yet.
    if (_background) {
        _slide->removeChild(_background);
        _background->dispose();
        _background.reset();
    }
    const engine::assets::AssetStore& store = *_assets;
    // The outline is 20 wider than the panel and starts at -10, so its left and right ends fall
    // outside the box and are clipped in render: for w = 1000 it runs from -10 to 1010.
    _background = std::make_shared<GlowPanel>(
        GlowPanel::EdgeTexture{required(store, "ui/thin_window_edge"), 6, 2}, runtime::geom::Point(4, 5.5),
        required(store, "ui/window_gradient"), required(store, "ui/window_pattern"),
        getScaledPolygon(CHAT_POLYGON_DATA(), w + 20, h), kGlowColor, false, true, 0.975, 0.6);
    _background->setX(-10);
    // Index 0 keeps the new frame behind the parts the constructor added.
    _slide->addChildAt(_background, 0);

    // For w = 1000 this is 1000 - 20 - 280 = 700, and the entry inside the frame gets 680. The
    // chat list uses the same width, which fits only while its own left and right margins equal
    // those of the entry.
    const double innerWidth = w - TEXT_INPUT_LEFT_MARGIN - TEXT_INPUT_RIGHT_MARGIN;
    _inputFrame->setWidth(innerWidth);
    _textInput->setWidth(innerWidth - 20);
    _chatList->setWidth(innerWidth);
    _chatList->setHeight(h - CHAT_LIST_TOP_MARGIN);

    // The line runs down from (w - 250, 30) to (w - 250, h - 10), its thickness to its left.
    _separator->setX(w - SEPARATOR_RIGHT_MARGIN);
    // The length is set on the unrotated image, where width runs along the line, and the quarter
    // turn then stands it upright. For h = 400 the length is 400 - 30 - 10 = 360.
    _separator->setRotation(0);
    _separator->setWidth(h - SEPARATOR_TOP_MARGIN - SEPARATOR_BOTTOM_MARGIN);
    _separator->setRotation(std::numbers::pi / 2);

    _playerCount->setX(w);
    _playerList->setX(w);
    _playerList->setHeight(h - PLAYER_LIST_TOP_MARGIN);
}

void OnlineChatDisplay::setVisibility(double value) {
    if (value == _visibility) {
        return;
    }
    _visibility = value;
    updateSlide();
}

void OnlineChatDisplay::updateSlide() {
    // The fade runs over the middle of the slide only: level is 0 up to a visibility of 0.3, 0.5
    // at 0.5 and 1 from 0.7 on. The arrow makes its half turn over the same stretch.
    const double level = std::clamp((_visibility - 0.3) * 2.5, 0.0, 1.0);
    // The entry is already transparent at 0.3 but is made invisible only at exactly 0.
    _textInput->setVisible(_visibility != 0);
    _textInput->setAlpha(level);
    _inputFrame->setAlpha(level);
    _arrow->setRotation(level * std::numbers::pi);
    // With a hidden offset of 200, a visibility of 0.75 puts the slide 50 below its place.
    _slide->setY(_hiddenOffset * (1 - _visibility));
}

// Only a count of exactly 1 takes the singular text, so 0 uses the template. The chat's mode is
// read here, so after setInGameChat the label changes at the next call.
void OnlineChatDisplay::setPlayerCount(int32_t count) {
    const bool one = count == 1;
    const char* key = _inGameChat ? (one ? "PLAYER_IN_GAME_TEXT" : "PLAYERS_IN_GAME_TEMPLATE")
                                  : (one ? "PLAYER_ONLINE_TEXT" : "PLAYERS_ONLINE_TEMPLATE");
    _playerCount->setText(_locale->getString(kMenuBundle, key, {runtime::Value(count)}));
}

void OnlineChatDisplay::setPlayerData(const std::vector<OnlineChatPlayerPtr>& players) {
    // Sorting works on a copy, leaving the caller's order alone.
    std::vector<OnlineChatPlayerPtr> sorted(players);
    orvik::collection::CollectionUtil::sortVector(
        sorted, [](const OnlineChatPlayerPtr& a, const OnlineChatPlayerPtr& b) {
            // A null player or one without a name compares as the empty text and so sorts to the
            // front.
            return compareNames(a && a->displayName ? *a->displayName : "", b && b->displayName ? *b->displayName : "");
        });
    std::vector<runtime::Value> items;
    items.reserve(sorted.size());
    for (OnlineChatPlayerPtr& player : sorted) items.emplace_back(std::move(player));
    _playerList->setItems(std::move(items));
}

void OnlineChatDisplay::addChatMessage(std::optional<std::string> text, std::chrono::system_clock::time_point date,
                                       std::optional<std::string> playerName) {
    _messages.insert(_messages.begin(),
                     std::make_shared<OnlineChatMessage>(std::move(playerName), date, std::move(text)));
    // New lines enter at the front, so cutting the vector to its limit drops from the back: the
    // 101st message pushes out the oldest.
    if (_messages.size() > static_cast<size_t>(MAX_MESSAGES)) {
        _messages.resize(MAX_MESSAGES);
    }
    std::vector<runtime::Value> items(_messages.begin(), _messages.end());
    _chatList->setItems(std::move(items));
    _chatList->validate();
}

// The text is copied out before the entry is cleared, and the notice goes last, so listeners find
// the entry already empty and without focus. An empty entry is reported too.
void OnlineChatDisplay::onEnter() {
    std::string text = _textInput->text();
    _textInput->setText(std::string_view());
    _textInput->clearFocus();
    ChatTextEnteredNotice notice(TEXT_ENTERED_EVENT, std::move(text));
    dispatchNotice(notice);
}

runtime::geom::Rectangle OnlineChatDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    // In the panel's own space the slide's offset must not count, so the box is measured from the
    // panel itself.
    if (targetSpace == this) {
        return fixedSizeBounds(*this, w(), h(), targetSpace, result);
    }
    // Elsewhere the box lies where the slide puts it.
    return fixedSizeBounds(*_slide, w(), h(), targetSpace, result);
}

// The order matters: the layout is settled first, then the slide is placed, and only then is the
// clip taken from it.
void OnlineChatDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    validate();
    // setHiddenOffset merely stores its value, so the slide's position is worked out again before
    // drawing.
    _slide->setY(_hiddenOffset * (1 - _visibility));
    runtime::geom::Rectangle clip;
    fixedSizeBounds(*_slide, w(), h(), nullptr, clip);
    state.pushClipRect(clip);
    Sprite::render(state, parentAlpha);
    // Matches the push above, so that whatever is drawn after the panel is not cut to its box.
    state.popClipRect();
}

}  // namespace tavimore::display::components
