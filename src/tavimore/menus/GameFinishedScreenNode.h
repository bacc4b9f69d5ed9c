#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"
#include "engine/notice/NoticeDispatcher.h"

namespace tavimore {
class GameRootNode;
}

namespace tavimore::menus {

// The final score of the game under "GameRoot": the first place on the
// large card, every other player on a small card, in the order of the
// final places (players who share a place keep the model's order). Each
// activation hands the end of the game to the achievement updater, when
// the game screen made one. BACK returns to the screen below; CLOSE, shown
// only above a game screen, goes back to the main menu and removes the
// game root when this screen leaves. No save file is deleted: a finished
// game resumes to this screen again. (The online game's outcome report
// waits for the network game root.)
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
};

}  // namespace tavimore::menus
