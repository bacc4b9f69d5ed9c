/*
 * Builds a two-column lobby screen and relays what is tapped in it. The constructor makes the
 * buttons, titles, lists and chat drawer once; layoutChildren makes the two background panels for
 * a given size and places everything, so positions are not final until it has run. Rows made by
 * the list factory raise challenge notices, which this sprite sends on under its own event names.
 * The chat tab starts a tween on the animation clock, and the drawer's visibility, 0 shut and 1
 * open, decides which way it slides.
 */
#include "tavimore/online/OnlineMenuScreenSprite.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/RequiredTexture.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/online/GameListItemRenderer.h"

namespace tavimore::online {

ORVIK_DEFINE_CLASS(OnlineMenuScreenSprite, "com.veltrane.display.navigation.screens.menu::OnlineMenuScreenSprite",
                   display::navigation::screens::menu::BaseMenuScreenSprite)

namespace {

using display::components::GlowPanel;
using display::components::OnlineChatDisplay;
using display::components::PanelButton;
using display::game::ui::popups::PopupParts;
using display::navigation::screens::menu::MenuConst;

constexpr const char* CLICK_SOUND = "click";
constexpr const char* TITLE_FONT = "hero_glow_30pt";
constexpr const char* BUTTON_FONT = "hero_glow_18pt";
constexpr const char* BUTTON_TEXTURE = "ui/menu/button_normal_background";
constexpr double BUTTON_CAPTION_INSET = 10;
constexpr double SEPARATOR_SHARE = 0.75;
// Distance from the lower edge of the title box up to the separator's centre line.
constexpr double SEPARATOR_RAISE = 10;
constexpr double LIST_HEIGHT_ALLOWANCE = 85;

}  // namespace

OnlineMenuScreenSprite::OnlineMenuScreenSprite(double maxScale,
                                               std::shared_ptr<engine::assets::AssetStore> assetManager,
                                               std::shared_ptr<locale::LocaleService> localeService,
                                               std::shared_ptr<backend::BackendNode> backend,
                                               std::shared_ptr<TavimoreAudioManager> audioManager)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)),
      _backend(std::move(backend)),
      _audio(std::move(audioManager)),
      _clock(&engine::animation::AnimationClock::main()) {
    // Checked before any child is made: the list factories hand this node to each row, so a null
    // is refused here rather than when the first row appears.
    if (!_backend) throw runtime::error::ArgumentError("back-end node must not be null");
    if (_audio) _click = _audio->getSound(CLICK_SOUND);
    // The parameter was moved from in the initialiser list and may be empty by now, so the service
    // is read back through the accessor. The same goes for assetManager below.
    const auto& texts = *this->localeService();
    const auto text = [&texts](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    _logout = createButton(text(MenuConst::LOGOUT_TEXT));
    _refresh = createButton(text(MenuConst::REFRESH_GAMES_TEXT));
    _create = createButton(text(MenuConst::CREATE_GAME_TEXT));
    // Children added later lie on top: buttons, titles, lists, then the chat, which can thus cover
    // the rest when open. layoutChildren slips the panels in underneath.
    for (const auto& button : {_logout, _refresh, _create}) addChild(button);

    const auto& assets = *this->assetManager();
    // Fills the member pointers passed by reference, so both columns are styled alike. The widths
    // set here are provisional; placeTitle replaces them at layout.
    const auto title = [&](std::string_view key, engine::text::TextFieldPtr& field,
                           engine::displaylist::ImagePtr& separator) {
        field = PopupParts::text(assets, TITLE_FONT, TARGET_WIDTH / 2, TITLE_HEIGHT, text(key), PopupParts::WHITE,
                                 engine::text::HAlign::Center);
        field->setTouchable(false);
        separator = PopupParts::image(assets, PopupParts::MENU_SEPARATOR_TEXTURE);
        separator->setBlendMode(engine::render::BlendMode::Add);
        separator->setTouchable(false);
        separator->setWidth(field->boxWidth() * SEPARATOR_SHARE);
        addChild(field);
        addChild(separator);
    };
    title(MenuConst::ALL_GAMES_TEXT, _allTitle, _allSeparator);
    title(MenuConst::YOUR_GAMES_TEXT, _playerTitle, _playerSeparator);

    _allGames = createList(false);
    _playerGames = createList(true);
    addChild(_allGames);
    addChild(_playerGames);

    const double w = internalWidth();
    const double h = internalHeight();
    // layoutChildren repeats these height and offset formulas and overwrites the values, so change
    // both places together.
    _chat = std::make_shared<OnlineChatDisplay>(w, h - CHAT_TOP_MARGIN, h - CHAT_HIDDEN_BOTTOM_MARGIN - CHAT_TOP_MARGIN,
                                                this->assetManager(), this->localeService());
    _chat->setInGameChat(false);
    // The pivot is the drawer's lower edge, set at y = h to anchor it to the screen's bottom. With
    // h = 768 the drawer is 658 high and its top lies at 110.
    _chat->setPivotY(h - CHAT_TOP_MARGIN);
    _chat->setY(h);
    _chat->setVisibility(0);
    addChild(_chat);
    _chat->chatButton()->addNoticeListener(engine::ui::Button::TRIGGERED,
                                           [this](engine::notice::Notice&) { onChatButtonTriggered(); });
}

OnlineMenuScreenSprite::~OnlineMenuScreenSprite() = default;

// The region sizes are fixed while polygonData is a parameter: any other outline passed in is
// split at the same places as LIST_POLYGON_DATA.
orvik::geom::Polygon2DPtr OnlineMenuScreenSprite::getScaledPolygon(const std::string& polygonData, double newWidth,
                                                                   double newHeight) {
    return display::util::PolygonUtil::scale9Both(*display::util::PolygonUtil::parse(polygonData), newWidth,
                                                  newHeight, FIRST_HORIZONTAL_REGION_SIZE,
                                                  SECOND_HORIZONTAL_REGION_SIZE, FIRST_VERTICAL_REGION_SIZE,
                                                  SECOND_VERTICAL_REGION_SIZE);
}

// Makes a new panel with its outline already scaled to the given size. It adds nothing to the
// display; the caller has to parent and position it.
std::shared_ptr<GlowPanel> OnlineMenuScreenSprite::createBackgroundDisplay(const std::string& polygonData,
                                                                           double width, double height) const {
    const auto& store = *assetManager();
    return std::make_shared<GlowPanel>(
        GlowPanel::EdgeTexture{display::navigation::requiredTexture(store, "ui/thin_window_edge"), 6, 2},
        runtime::geom::Point(4, 5.5), display::navigation::requiredTexture(store, "ui/window_gradient"),
        display::navigation::requiredTexture(store, "ui/window_pattern"),
        getScaledPolygon(polygonData, width, height));
}

std::shared_ptr<PanelButton> OnlineMenuScreenSprite::createButton(const std::string& text) const {
    auto button = display::game::ui::popups::MenuPopupParts::sliceButton(*assetManager(), BUTTON_TEXTURE,
                                                                         BUTTON_WIDTH, BUTTON_FONT,
                                                                         BUTTON_CAPTION_INSET, text);
    button->setDownAlpha(0.5);
    button->setDisabledAlpha(0.35);
    return button;
}

// The 100 by 100 size is a placeholder until placeList runs. The cancelable flag selects both the
// kind of row and the events relayed from it.
std::shared_ptr<engine::ui::ListView> OnlineMenuScreenSprite::createList(bool cancelable) {
    auto list = std::make_shared<engine::ui::ListView>(100, 100);
    // The rows are buttons: a tap opens a game, it selects nothing.
    list->setSelectable(false);
    auto assets = assetManager();
    auto texts = localeService();
    auto backend = _backend;
    // Runs later, whenever the list needs a row. The shared pointers are held by value, but this
    // is a raw pointer, so the factory and the row listeners may only run while the sprite lives.
    list->setRowFactory([this, cancelable, assets, texts, backend]() -> std::shared_ptr<engine::ui::ListRowRenderer> {
        auto row = std::make_shared<GameListItemRenderer>(cancelable, assets, texts, backend);
        // Makes a listener that relays a row's notice under another type. A TRIGGERED_EVENT from
        // the player's own list, for example, leaves here as PLAYER_GAME_TRIGGERED_EVENT with the
        // same challenge. Only the pointer to the type name is kept, so it must be a string that
        // outlives the row, as the class constants are.
        const auto forward = [this](const char* type) {
            return [this, type](engine::notice::Notice& notice) {
                auto* tapped = dynamic_cast<GameListItemRenderer::ChallengeNotice*>(&notice);
                if (!tapped) return;
                GameListItemRenderer::ChallengeNotice out(type, tapped->challenge);
                dispatchNotice(out);
            };
        };
        if (cancelable) {
            row->addNoticeListener(GameListItemRenderer::TRIGGERED_EVENT, forward(PLAYER_GAME_TRIGGERED_EVENT));
            row->addNoticeListener(GameListItemRenderer::CANCELED_EVENT, forward(PLAYER_GAME_CANCELED_EVENT));
        } else {
            row->addNoticeListener(GameListItemRenderer::TRIGGERED_EVENT, forward(AVAILABLE_GAME_TRIGGERED_EVENT));
        }
        return row;
    });
    return list;
}

void OnlineMenuScreenSprite::onChatButtonTriggered() {
    // Played before the visibility check, so a tap that moves nothing still clicks.
    if (_click) _click->play();
    const double from = _chat->visibility();
    // Exact comparison is enough because 0 and 1 are the tween's own end values. A slide that
    // stopped at any other value would leave the tab without effect.
    if (from != 0 && from != 1) return;
    auto tween = std::make_shared<engine::animation::Tween>(_chat.get(), CHAT_SHOW_HIDE_DURATION,
                                                            engine::animation::Tween::Easing::EaseOut);
    // The tween's callbacks hold the drawer weakly, so a slide still on the clock does not keep it
    // alive. Once it is gone the getter gives 0 and the setter does nothing.
    std::weak_ptr<OnlineChatDisplay> weak = _chat;
    tween->animate(
        [weak] {
            auto chat = weak.lock();
            return chat ? chat->visibility() : 0.0;
        },
        [weak](double v) {
            if (auto chat = weak.lock()) chat->setVisibility(v);
        },
        from == 0 ? 1 : 0);
    // The clock is held as a plain pointer and has to outlive its use here.
    _clock->add(tween);
}

// Needs the panel already positioned, since the title takes its y. For a panel at x 40, y 130 and
// 457 wide, the separator is floor(342.75) = 342 wide, starts at x 97.5 and is centred on y 130 +
// 80 - 10 = 200.
void OnlineMenuScreenSprite::placeTitle(const engine::text::TextFieldPtr& title,
                                        const engine::displaylist::ImagePtr& separator, const GlowPanel& panel,
                                        double x, double panelWidth) {
    title->setWidth(panelWidth);
    title->setPosition(x, panel.y());
    separator->setWidth(std::floor(panelWidth * SEPARATOR_SHARE));
    separator->setPosition(x + (panelWidth - separator->width()) / 2,
                           title->y() + TITLE_HEIGHT - SEPARATOR_RAISE - separator->height() / 2);
}

void OnlineMenuScreenSprite::placeList(engine::ui::ListView& list, const engine::displaylist::ImagePtr& separator,
                                       double x, double panelWidth, double panelHeight) {
    const double width = std::floor(panelWidth * LIST_WIDTH_SHARE);
    // Separator y cancels out between this height and the list's top, so the list ends at
    // panelHeight + 85 + separator height. The panel ends at panelHeight + 130, which leaves 45
    // less the separator height below the list. On very low screens the height stops at 0 instead
    // of going negative.
    const double height = std::max(0.0, panelHeight - separator->y() + LIST_HEIGHT_ALLOWANCE);
    list.setWidth(width);
    list.setHeight(height);
    list.setPosition(x + std::floor((panelWidth - width) / 2), separator->y() + separator->height());
}

void OnlineMenuScreenSprite::layoutChildren(double w, double h) {
    // For w = 1024 and h = 768 this gives 457 by 518. The left panel spans 40 to 497 and the right
    // one 527 to 984, a gap of twice the centre margin.
    const double panelWidth = std::floor(w / 2 - PANEL_EDGE_MARGIN - PANEL_CENTER_MARGIN);
    const double panelHeight = std::floor(h - PANEL_TOP_MARGIN - PANEL_BOTTOM_MARGIN);
    // Panels are replaced at each layout because their outline is cut for one size. The pointers
    // are empty on the first pass, and accessors return different panels after a later one.
    for (auto* panel : {&_allPanel, &_playerPanel}) {
        if (*panel) {
            (*panel)->removeFromParent();
            (*panel)->dispose();
        }
        *panel = createBackgroundDisplay(LIST_POLYGON_DATA, panelWidth, panelHeight);
        // Beneath the lists, which take the touches.
        (*panel)->setTouchable(false);
    }
    // Index 0 puts both panels under the existing children; a plain addChild would lay them over
    // the lists and chat.
    addChildAt(_playerPanel, 0);
    addChildAt(_allPanel, 0);
    const double leftX = PANEL_EDGE_MARGIN;
    const double rightX = std::floor(w / 2 + PANEL_CENTER_MARGIN);
    _allPanel->setPosition(leftX, PANEL_TOP_MARGIN);
    _playerPanel->setPosition(rightX, PANEL_TOP_MARGIN);

    // The order matters: placeTitle reads the panel's y, and placeList reads the separator's y
    // that placeTitle has just set.
    placeTitle(_allTitle, _allSeparator, *_allPanel, leftX, panelWidth);
    placeTitle(_playerTitle, _playerSeparator, *_playerPanel, rightX, panelWidth);
    placeList(*_allGames, _allSeparator, leftX, panelWidth, panelHeight);
    placeList(*_playerGames, _playerSeparator, rightX, panelWidth, panelHeight);

    _logout->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    _create->setPosition(w - BUTTON_EDGE_MARGIN - BUTTON_WIDTH, BUTTON_TOP_MARGIN);
    _refresh->setPosition(std::floor((w - BUTTON_WIDTH) / 2), BUTTON_TOP_MARGIN);

    _chat->setW(w);
    _chat->setH(h - CHAT_TOP_MARGIN);
    _chat->setHiddenOffset(h - CHAT_HIDDEN_BOTTOM_MARGIN - CHAT_TOP_MARGIN);
    _chat->setPivotY(h - CHAT_TOP_MARGIN);
    _chat->setPosition(0, h);
}

}  // namespace tavimore::online
