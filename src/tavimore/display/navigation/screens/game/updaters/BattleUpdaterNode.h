#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/IBattleUpdater.h"
#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterStateEvent;
}  // namespace quandrel::arbiter
namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::display::navigation::screens::game::controllers {
class BoardControllerNode;
class IBattleController;
class IPopupController;
}  // namespace tavimore::display::navigation::screens::game::controllers

namespace tavimore::display::navigation::screens::game::updaters {

// Shows the battles of a running game ("BattleUpdater" among the root's
// "Updaters"): it opens the battle layer when the combat phase enters a
// battle and closes it when the battle returns, and plays the salvos, the
// hits, the nuclear strikes, the destructions and the retreats as the
// combat states follow each other, each time holding the engine until the
// battle controller reports the animation's end. It listens to the arbiter
// while "GameRoot://GameModel", "GameRoot://Arbiter" and
// "GameRoot://Controllers/BattleController" are all set (the board and
// popup controllers are there whenever the battle controller is), and acts
// only once the game screen has enabled it.
class BattleUpdaterNode : public quandrel::core::Node, public IBattleUpdater {
    ORVIK_CLASS(BattleUpdaterNode)
public:
    static constexpr const char* NAME = "BattleUpdater";

    BattleUpdaterNode();
    ~BattleUpdaterNode() override;

    bool enabled() const override { return _enabled; }
    void setEnabled(bool value) override { _enabled = value; }
    // Focus on the battle hex with the rest of the board darkened, the
    // begin-battle popup, then the battle layer fading in; the engine waits
    // from the call until the layer is shown. The null-reference type error
    // without a battle in the model or without the controllers.
    void initBattleLayer() override;
    bool battleInProgress() const override;

    // The reference group's handler; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);

private:
    void onWillSwitchState(quandrel::arbiter::ArbiterStateEvent& event);
    void stopListening();
    // Pauses the engine, listens once for the battle controller's event of
    // that type, then starts the animation; the event resumes the engine
    // (after `then`, when given).
    void holdUntil(const char* type, const std::function<void(controllers::IBattleController&)>& animation,
                   std::function<void()> then = {});
    void resume();
    quandrel::arbiter::ArbiterNode& arbiter() const;
    controllers::IBattleController& battle() const;
    controllers::IPopupController& popups() const;
    controllers::BoardControllerNode& board() const;

    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<quandrel::core::Node> _boardController;
    std::weak_ptr<quandrel::core::Node> _popupController;
    std::weak_ptr<quandrel::core::Node> _battleController;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _listenedArbiter;
    OneShotListeners _oneShots;
    bool _enabled = false;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
