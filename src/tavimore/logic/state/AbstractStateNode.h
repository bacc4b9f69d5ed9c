#pragma once

#include <memory>
#include <string>
#include <utility>

#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/state/StatePool.h"

namespace orvik::random {
class Random;
}
namespace quandrel::arbiter::player {
class PlayerNode;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}

namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::state {

class IGameRoot;

// The base of every game state. It reaches the game root, the model and the
// rules by the global references "GameRoot://", "GameRoot://GameModel" and
// "GameRoot://GameRules", which resolve when the state is pushed under a
// game root and are cleared when it is popped; it takes the root's logic
// generator when the root reference is set and drops it when it is cleared.
//
// A state keeps no copy of the game: only its own progress, in fields,
// because the arbiter runs `execute` again after every child state. Every
// push uses a state object that is new or, under a root with a state pool
// (the simulation's), one that cannot be told from a new one (StatePool).
//
// The accessors without "require" answer null while the state is not under
// a game root; the others refuse then with the runtime's null-reference
// type error instead of following a null.
class AbstractStateNode : public quandrel::arbiter::state::StateNode {
    ORVIK_CLASS(AbstractStateNode)
public:
    explicit AbstractStateNode(std::string name = "AbstractStateNode");
    ~AbstractStateNode() override;

    std::shared_ptr<IGameRoot> gameRoot() const noexcept { return _gameRoot.lock(); }
    std::shared_ptr<model::GameModelNode> gameModel() const noexcept { return _gameModel.lock(); }
    std::shared_ptr<GameRulesNode> gameRules() const noexcept { return _gameRules.lock(); }
    // The root's logic generator as it was when the root reference was set.
    const std::shared_ptr<orvik::random::Random>& random() const noexcept { return _random; }

protected:
    std::shared_ptr<model::GameModelNode> requireGameModel() const;
    std::shared_ptr<GameRulesNode> requireGameRules() const;
    orvik::random::Random& requireRandom() const;

    // The seat of the colour in the arbiter's player container (PlayerHelper),
    // or null when no player model has that colour.
    std::shared_ptr<quandrel::arbiter::player::PlayerNode> seatForPlayerColor(
        const std::shared_ptr<model::PlayerColor>& color) const;

    // A state to push: taken from the root's state pool when the root has
    // one, else made. T gives `assign` with its constructor's arguments.
    template <class T, class... Args>
    std::shared_ptr<T> makeState(Args&&... args) const;

    // The arbiter's results, for the states' execute and executeWithResponse.
    runtime::Value pushStateResult(std::shared_ptr<quandrel::arbiter::state::StateNode> state) const;
    runtime::Value previousStateResult() const;
    runtime::Value currentStateResult() const;
    // Sends the request to the seat of the colour; a type error when the
    // colour has no seat.
    runtime::Value sendRequestToPlayerColor(std::shared_ptr<quandrel::arbiter::request::Request> request,
                                            const std::shared_ptr<model::PlayerColor>& color) const;

private:
    void setGameRootValue(const runtime::Value& value);
    runtime::Value gameRootValue() const;

    std::weak_ptr<IGameRoot> _gameRoot;
    std::weak_ptr<runtime::Object> _gameRootNode;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<GameRulesNode> _gameRules;
    std::shared_ptr<orvik::random::Random> _random;
    // The root's pool, set and cleared with the root reference.
    StatePool* _statePool = nullptr;
};

template <class T, class... Args>
std::shared_ptr<T> AbstractStateNode::makeState(Args&&... args) const {
    if (_statePool) return _statePool->take<T>(std::forward<Args>(args)...);
    return quandrel::core::Node::create<T>(std::forward<Args>(args)...);
}

using AbstractStateNodePtr = std::shared_ptr<AbstractStateNode>;

}  // namespace tavimore::logic::state
