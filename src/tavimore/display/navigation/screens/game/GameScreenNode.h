#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/BaseScreenNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"

namespace engine::audio {
class SoundManager;
}
namespace quandrel::arbiter {
class ArbiterNode;
}
namespace runtime {
class ClassInfo;
}
namespace quandrel::arbiter::state {
class StateContainerNode;
}
namespace quandrel::core {
class ContainerNode;
}
namespace tavimore::model {
class GameModelNode;
}

namespace tavimore::display::navigation::screens::game {

class GameScreenSprite;

namespace detail {
// The board controller's face of the screen under its own name, so that the
// screen keeps the navigator's `display` beside it.
class GameScreenFace : public controllers::IGameScreen {
public:
    std::shared_ptr<controllers::IGameScreenSprite> display() final { return gameDisplay(); }
    virtual std::shared_ptr<controllers::IGameScreenSprite> gameDisplay() = 0;
};
}  // namespace detail

// The screen of one running game ("GameScreen" under the navigator). It
// draws nothing itself: it adds the controllers to the root's "Controllers"
// and the updaters to its "Updaters" once their references are there (and
// takes them away when the root goes), enables the updaters once, resumes
// the root's arbiter when the screen becomes active, and answers the HUD's
// menu and undo and the end of the game.
//
// Controllers, in order: "BoardController", "UIController",
// "PopupController", "ActionBarController", "BattleController",
// "AchievementController"; updaters: "BoardUpdater", "UIUpdater",
// "BattleUpdater", "AIUpdaterNode", "InGameChatUpdater" (online games only,
// made by the root), "AchievementUpdater". Each is made by
// createController / createUpdater, the one place where a class joins.
class GameScreenNode : public BaseScreenNode, public detail::GameScreenFace {
    ORVIK_CLASS(GameScreenNode)
public:
    static constexpr const char* NAME = "GameScreen";
    static constexpr const char* MENU_SELECTED = "menuSelectedUIControllerEvent";
    static constexpr const char* UNDO_SELECTED = "undoSelectedUIControllerEvent";

    GameScreenNode();
    ~GameScreenNode() override;

    bool isGameScreen() const override { return true; }
    void activate(bool animated) override;
    void deactivate(bool animated) override;
    void setUpDisplay(double width, double height) override;
    std::shared_ptr<controllers::IGameScreenSprite> gameDisplay() override;
    std::shared_ptr<GameScreenSprite> gameSprite();

    bool gameFinished() const noexcept { return _gameFinished; }
    void setGameFinished(bool value) noexcept { _gameFinished = value; }
    bool controllersAvailable() const noexcept { return _controllersAvailable; }
    bool updatersAvailable() const noexcept { return _updatersAvailable; }
    bool updatersEnabled() const noexcept { return _updatersEnabled; }

    // The reference groups' handlers; only the framework calls them.
    void onControllersReferencesChanged(bool allSet);
    void onUpdatersReferencesChanged(bool allSet);

    // The seeds of the starfield of sprites made from now on (0: the clock).
    void setStarSeed(uint32_t seed) noexcept { _starSeed = seed; }
    // The screen that shows the final scores; none yet in this build.
    std::function<quandrel::display::ScreenNodePtr()> gameFinishedScreenFactory;
    // The class of the menu screen the HUD's menu button leads back to (the
    // application's main menu; until it is set, the nearest menu screen).
    const runtime::ClassInfo* menuScreenClass = nullptr;

protected:
    std::shared_ptr<BaseScreenSprite> createSprite() override;
    // The node of each controller and updater name.
    virtual std::shared_ptr<quandrel::core::Node> createController(const std::string& name);
    virtual std::shared_ptr<quandrel::core::Node> createUpdater(const std::string& name);
    // The HUD updater ("UIUpdater"); the tutorial screen makes its own.
    virtual std::shared_ptr<quandrel::core::Node> createUIUpdaterNode();

private:
    void activationCheck();
    void enableUpdatersOnce();
    void onActivated();
    void onDeactivated();
    void onMenuSelected();
    void onUndoSelected();
    void onBackToScores(quandrel::event::Event& event);
    void showGameFinishedScreen();
    void onTransitionComplete();
    void listenToUIController(quandrel::core::Node* uiController, bool listen);

    std::weak_ptr<quandrel::core::Node> _gameRoot;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<quandrel::arbiter::state::StateContainerNode> _states;
    std::weak_ptr<quandrel::core::ContainerNode> _controllers;
    std::weak_ptr<quandrel::core::Node> _boardController;
    std::weak_ptr<quandrel::core::Node> _uiController;
    std::weak_ptr<quandrel::core::Node> _popupController;
    std::weak_ptr<quandrel::core::Node> _actionBarController;
    std::weak_ptr<quandrel::core::Node> _battleController;
    std::weak_ptr<quandrel::core::Node> _achievementController;
    std::weak_ptr<quandrel::core::ContainerNode> _updaters;

    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<quandrel::core::Node> _uiUpdater;
    std::shared_ptr<quandrel::core::Node> _listenedUIController;
    bool _gameFinished = false;
    bool _controllersAvailable = false;
    bool _updatersAvailable = false;
    bool _activated = false;
    bool _updatersEnabled = false;
    bool _removeGameRootOnDeactivation = false;
    bool _reportedActive = false;
    uint32_t _starSeed = 0;
};

using GameScreenNodePtr = std::shared_ptr<GameScreenNode>;

}  // namespace tavimore::display::navigation::screens::game
