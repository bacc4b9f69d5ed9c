#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/IUIUpdater.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace engine::audio {
class Sound;
class SoundManager;
}  // namespace engine::audio
namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterStateEvent;
}  // namespace quandrel::arbiter
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::display::navigation::screens::game::controllers {
class IActionBarController;
class IPopupController;
class IUIController;
}  // namespace tavimore::display::navigation::screens::game::controllers

namespace tavimore::display::navigation::screens::game::updaters {

// Keeps the HUD in step with the game ("UIUpdater" among the root's
// "Updaters"): the HUD's first picture, a refresh and the new-round popup
// at the start of every round, a refresh with the action bar slid out after
// a colonization, trade or diplomacy, one battle-result popup per
// participant after a battle, and the music of play, combat and menu. Each
// step that the player must see holds the engine until its popup has gone
// or the bar is out of view. It listens to the arbiter while
// "GameRoot://GameModel", "GameRoot://Arbiter" and
// "GameRoot://Controllers/UIController" are all set (the popup and action
// bar controllers are there with them), and acts once enabled.
class UIUpdaterNode : public quandrel::core::Node, public IUIUpdater {
    ORVIK_CLASS(UIUpdaterNode)
public:
    static constexpr const char* NAME = "UIUpdater";
    static constexpr const char* PLAY_THEME = "playtheme";
    static constexpr const char* COMBAT_THEME = "combattheme";
    static constexpr const char* MENU_THEME = "menutheme";

    UIUpdaterNode();
    ~UIUpdaterNode() override;

    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { _enabled = value; }
    void updateInitialSetup() override;
    void onMenuSelected() override;

    // The reference group's handler; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);

protected:
    // One result popup per participant but the ancients, each after the
    // previous one has gone; the engine waits for the last.
    virtual void showBattleResults();

    std::shared_ptr<model::GameModelNode> gameModel() const noexcept { return _gameModel.lock(); }

private:
    void onDidExecuteState(quandrel::arbiter::ArbiterStateEvent& event);
    void onWillSwitchState(quandrel::arbiter::ArbiterStateEvent& event);
    void stopListening();
    void refreshHud();
    void showNewRoundPopup();
    void beforeNextAction();
    void showNextBattleResult(std::shared_ptr<std::vector<std::shared_ptr<model::PlayerColor>>> colors,
                              std::size_t next);
    bool playing(const std::shared_ptr<engine::audio::Sound>& theme) const;
    void resume();
    quandrel::arbiter::ArbiterNode& arbiter() const;
    controllers::IUIController& ui() const;
    controllers::IPopupController& popups() const;
    controllers::IActionBarController& actionBar() const;

    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<quandrel::core::Node> _uiController;
    std::weak_ptr<quandrel::core::Node> _popupController;
    std::weak_ptr<quandrel::core::Node> _actionBarController;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _listenedArbiter;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _playTheme;
    std::shared_ptr<engine::audio::Sound> _combatTheme;
    OneShotListeners _oneShots;
    bool _enabled = false;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
