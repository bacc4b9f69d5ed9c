#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::player {

class TavimorePlayerNode;

// The base of every plugin of a game seat: it reaches the live model and the
// rules by "GameRoot://GameModel" and "GameRoot://GameRules", and its owning
// seat (the parent) as a TavimorePlayerNode.
class TavimorePlayerPluginNode : public quandrel::arbiter::player::PlayerPluginNode {
    ORVIK_CLASS(TavimorePlayerPluginNode)
public:
    explicit TavimorePlayerPluginNode(std::string name = "TavimorePlayerPluginNode");
    ~TavimorePlayerPluginNode() override;

    std::shared_ptr<model::GameModelNode> gameModel() const noexcept { return _gameModel.lock(); }
    std::shared_ptr<GameRulesNode> gameRules() const noexcept { return _gameRules.lock(); }
    // The parent as a game seat; null under a parent of another kind.
    TavimorePlayerNode* tavimorePlayer() const noexcept;
    // The owning seat's player model; null without such a seat.
    std::shared_ptr<model::player::PlayerModel> playerModel() const;

protected:
    // The null-reference type error when unset.
    std::shared_ptr<model::GameModelNode> requireGameModel() const;
    GameRulesNode& requireGameRules() const;
    TavimorePlayerNode& requireTavimorePlayer() const;
    // The request as the answer of the owning seat, which becomes its player
    // (so the log files it under that seat's name).
    runtime::Value answerAsSeat(std::shared_ptr<quandrel::arbiter::request::Request> request) const;

private:
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<GameRulesNode> _gameRules;
};

}  // namespace tavimore::logic::player
