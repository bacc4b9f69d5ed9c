#pragma once

#include <memory>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterStateEvent;
}  // namespace quandrel::arbiter
namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::achievements {

class AchievementControllerNode;

// Decides which achievements a finished game earns for the human player of
// the device who won it, and awards them through the controller. It watches
// the arbiter while the model, the arbiter and the controller are all set,
// and decides when the end-game state hands back to the game state (after
// the final points are in); entering the end-game state decides nothing.
// The game-finished screen calls onGameEnd again each time it is shown,
// which is harmless: the back-end keeps each identifier once.
//
// The game screen keeps it as "AchievementUpdater" among the root's
// "Updaters"; its references are "GameRoot://GameModel",
// "GameRoot://GameRules", "GameRoot://Arbiter" and
// "GameRoot://Controllers/AchievementController".
class AchievementUpdaterNode : public quandrel::core::Node {
    ORVIK_CLASS(AchievementUpdaterNode)
public:
    explicit AchievementUpdaterNode(std::string name = "AchievementUpdater");
    ~AchievementUpdaterNode() override;

    // Awards what the game earned for the last human winner in the order of
    // the final places (nothing when no human is at place 1 or that player
    // was eliminated): the win against the computer or remote opponents,
    // the species' win and, when all five online wins are held, the online
    // collection. The null-reference type error without model, rules or
    // controller.
    void onGameEnd();

    // The handler of the group gameModel, arbiter, achievementController;
    // only the framework calls it.
    void onNodePropertiesChanged(bool allSet);

private:
    void onWillSwitchState(quandrel::arbiter::ArbiterStateEvent& event);
    void stopListening();

    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<GameRulesNode> _gameRules;
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _arbiter;
    std::weak_ptr<AchievementControllerNode> _achievementController;
    // The arbiter listened to, kept apart: the reference is cleared before
    // the handler hears that the group broke.
    std::weak_ptr<quandrel::arbiter::ArbiterNode> _listenedArbiter;
};

using AchievementUpdaterNodePtr = std::shared_ptr<AchievementUpdaterNode>;

}  // namespace tavimore::logic::achievements
