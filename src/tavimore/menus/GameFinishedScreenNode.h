#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"
#include "engine/notice/NoticeDispatcher.h"

namespace quandrel::core {
class Node;
}
namespace quandrel::event {
class Event;
}
namespace tavimore {
class GameRootNode;
}

namespace tavimore::menus {

class IOnlineGameResult;

// The final score of the game under "GameRoot": the first place on the
// large card, every other player on a small card, in the order of the
// final places (players who share a place keep the model's order). Each
// activation hands the end of the game to the achievement updater, when
// the game screen made one. BACK returns to the screen below; CLOSE, shown
// only above a game screen, goes back to the main menu and removes the
// game root when this screen leaves. No save file is deleted: a finished
// game resumes to this screen again.
//
// An online game (a root that is an IOnlineGameResult) reports its final
// scores on each activation unless the challenge already records them for
// this device's seat; a lost connection after such a report leaves for the
// main menu. Its CLOSE leaves for the online lobby (the screen named
// ScreenNames::ONLINE_MENU_SCREEN below, else the main menu), and its BACK
// drops the game when the lobby opened this screen directly.
class GameFinishedScreenNode : public display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(GameFinishedScreenNode)
public:
    static constexpr const char* NODE_NAME = "GameFinishedScreen";

    GameFinishedScreenNode(double maxScale, double maxGameUIScale,
                           std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~GameFinishedScreenNode() override;

    // The scene's game root, or null.
    std::shared_ptr<GameRootNode> gameRoot() const;
    bool removesGameRootOnDeactivation() const noexcept { return _removeGameRootOnDeactivation; }

    void onBack();
    void onClose();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    bool aboveGameScreen() const;

    bool _removeGameRootOnDeactivation = false;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _listeners;

public:
    // The game under "GameRoot" when it is an online one, or null.
    IOnlineGameResult* onlineGame() const;
    void onDisconnected();

private:
    void onDisconnectedEvent(quandrel::event::Event& event);
    void stopWatchingConnection();
    std::shared_ptr<quandrel::core::Node> _watchedConnection;
};

}  // namespace tavimore::menus
