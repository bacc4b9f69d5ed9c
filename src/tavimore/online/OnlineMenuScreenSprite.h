#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/audio/Sound.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/ListView.h"
#include "orvik/geom/Polygon2D.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace tavimore {
class TavimoreAudioManager;
}
namespace tavimore::backend {
class BackendNode;
}
namespace tavimore::display::components {
class GlowPanel;
class OnlineChatDisplay;
class PanelButton;
}  // namespace tavimore::display::components

namespace tavimore::online {

// The online lobby's display: BACK, REFRESH and CREATE GAME along the top,
// ONLINE GAMES (the games to join) and YOUR GAMES (the player's own) in two
// glow panels side by side, and the chat drawer along the bottom, which its
// tab opens and closes. It holds no lobby logic: the lobby fills the lists
// (allGamesList, playerGamesList: items are challenge records, in the order
// given) and enables REFRESH, and hears the rows' taps as the three events
// below, dispatched on this sprite with the row's challenge
// (GameListItemRenderer::ChallengeNotice), not bubbling.
class OnlineMenuScreenSprite : public display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(OnlineMenuScreenSprite)
public:
    static constexpr const char* LIST_POLYGON_DATA =
        "463.655,482.267 413.939,482.267 408.675,471.719 121.545,471.719 116.582,482.267 54.939,482.267 "
        "52.109,471.719 33.188,471.719 29.582,482.267 14.326,482.267 9.749,473.104 9.745,27.962 14.338,18.765 "
        "29.333,18.765 34.816,9.750 98.050,9.750 103.187,18.765 422.388,18.765 426.477,9.729 446.421,9.729 "
        "449.762,18.765 463.667,18.765 468.261,27.962 468.231,473.104";
    static constexpr double FIRST_HORIZONTAL_REGION_SIZE = 140;
    static constexpr double SECOND_HORIZONTAL_REGION_SIZE = 238;
    static constexpr double FIRST_VERTICAL_REGION_SIZE = 42;
    static constexpr double SECOND_VERTICAL_REGION_SIZE = 406;
    static constexpr double PANEL_EDGE_MARGIN = 40;
    static constexpr double PANEL_CENTER_MARGIN = 15;
    static constexpr double PANEL_TOP_MARGIN = 130;
    static constexpr double PANEL_BOTTOM_MARGIN = 120;
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 180;
    static constexpr double CHAT_TOP_MARGIN = 110;
    static constexpr double CHAT_HIDDEN_BOTTOM_MARGIN = 80;
    static constexpr double CHAT_SHOW_HIDE_DURATION = 0.35;
    static constexpr double TITLE_HEIGHT = 80;
    static constexpr double LIST_WIDTH_SHARE = 0.85;
    static constexpr const char* AVAILABLE_GAME_TRIGGERED_EVENT = "availableGameTriggeredOnlineMenuScreenSpriteEvent";
    static constexpr const char* PLAYER_GAME_TRIGGERED_EVENT = "playerGameTriggeredOnlineMenuScreenSpriteEvent";
    static constexpr const char* PLAYER_GAME_CANCELED_EVENT = "playerGameCanceledOnlineMenuScreenSpriteEvent";

    // Argument errors for a null back-end node, and for textures or fonts
    // the store lacks; without an audio manager the taps are silent.
    OnlineMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                           std::shared_ptr<locale::LocaleService> localeService,
                           std::shared_ptr<backend::BackendNode> backend,
                           std::shared_ptr<TavimoreAudioManager> audioManager);
    ~OnlineMenuScreenSprite() override;

    const std::shared_ptr<display::components::OnlineChatDisplay>& chatDisplay() const noexcept { return _chat; }
    const std::shared_ptr<engine::ui::ListView>& allGamesList() const noexcept { return _allGames; }
    const std::shared_ptr<engine::ui::ListView>& playerGamesList() const noexcept { return _playerGames; }
    const std::shared_ptr<display::components::PanelButton>& logoutButton() const noexcept { return _logout; }
    const std::shared_ptr<display::components::PanelButton>& createGameButton() const noexcept { return _create; }
    const std::shared_ptr<display::components::PanelButton>& refreshButton() const noexcept { return _refresh; }

    // The panels, titles and separators as laid out last (null before the first layout).
    const std::shared_ptr<display::components::GlowPanel>& allGamesPanel() const noexcept { return _allPanel; }
    const std::shared_ptr<display::components::GlowPanel>& playerGamesPanel() const noexcept { return _playerPanel; }
    const engine::text::TextFieldPtr& allGamesTitle() const noexcept { return _allTitle; }
    const engine::text::TextFieldPtr& playerGamesTitle() const noexcept { return _playerTitle; }
    const engine::displaylist::ImagePtr& allGamesSeparator() const noexcept { return _allSeparator; }
    const engine::displaylist::ImagePtr& playerGamesSeparator() const noexcept { return _playerSeparator; }

    // The outline parsed and stretched to that size by the nine regions above.
    static orvik::geom::Polygon2DPtr getScaledPolygon(const std::string& polygonData, double newWidth,
                                                      double newHeight);

    // The clock the drawer slides on (the engine's main clock unless a test gives its own).
    void setAnimationClock(engine::animation::AnimationClock& clock) noexcept { _clock = &clock; }
    // What the chat tab does: opens a shut drawer, shuts an open one, and
    // does nothing while it slides.
    void onChatButtonTriggered();

protected:
    void layoutChildren(double w, double h) override;
    std::shared_ptr<display::components::GlowPanel> createBackgroundDisplay(const std::string& polygonData,
                                                                            double width, double height) const;
    std::shared_ptr<display::components::PanelButton> createButton(const std::string& text) const;

private:
    std::shared_ptr<engine::ui::ListView> createList(bool cancelable);
    void placeTitle(const engine::text::TextFieldPtr& title, const engine::displaylist::ImagePtr& separator,
                    const display::components::GlowPanel& panel, double x, double panelWidth);
    void placeList(engine::ui::ListView& list, const engine::displaylist::ImagePtr& separator, double x,
                   double panelWidth, double panelHeight);

    std::shared_ptr<backend::BackendNode> _backend;
    std::shared_ptr<TavimoreAudioManager> _audio;
    engine::audio::SoundPtr _click;
    engine::animation::AnimationClock* _clock;
    std::shared_ptr<display::components::PanelButton> _logout;
    std::shared_ptr<display::components::PanelButton> _create;
    std::shared_ptr<display::components::PanelButton> _refresh;
    engine::text::TextFieldPtr _allTitle;
    engine::text::TextFieldPtr _playerTitle;
    engine::displaylist::ImagePtr _allSeparator;
    engine::displaylist::ImagePtr _playerSeparator;
    std::shared_ptr<engine::ui::ListView> _allGames;
    std::shared_ptr<engine::ui::ListView> _playerGames;
    std::shared_ptr<display::components::GlowPanel> _allPanel;
    std::shared_ptr<display::components::GlowPanel> _playerPanel;
    std::shared_ptr<display::components::OnlineChatDisplay> _chat;
};

}  // namespace tavimore::online
