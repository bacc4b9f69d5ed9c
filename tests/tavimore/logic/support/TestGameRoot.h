#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/state/IGameRoot.h"
#include "tavimore/logic/state/StatePool.h"
#include "tavimore/logic/support/ScriptedSeat.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"

namespace logic_test_support {

// A test stand-in for the game root, until the real one exists: a node
// named "GameRoot" with the game's generator `logicRandom`. States reach it
// and its children by the global references "GameRoot://",
// "GameRoot://GameModel" and "GameRoot://GameRules".
class TestGameRootNode : public quandrel::core::ContainerNode, public tavimore::logic::state::IGameRoot {
    ORVIK_CLASS(TestGameRootNode)
public:
    explicit TestGameRootNode(double seed = 1)
        : ContainerNode("GameRoot"), _logicRandom(std::make_shared<orvik::random::Random>(seed)) {}
    const std::shared_ptr<orvik::random::Random>& logicRandom() const noexcept override { return _logicRandom; }
    void setLogicRandom(std::shared_ptr<orvik::random::Random> random) noexcept { _logicRandom = std::move(random); }

    // With poolStates the states pushed from then on take their states from
    // the root's pool, as under the simulation's root; without, none.
    tavimore::logic::state::StatePool* statePool() noexcept override { return _pooled ? &_statePool : nullptr; }
    void poolStates() noexcept { _pooled = true; }

private:
    std::shared_ptr<orvik::random::Random> _logicRandom;
    tavimore::logic::state::StatePool _statePool;
    bool _pooled = false;
};

// A game on the stand-in root, for the tests of rules and states: a scene
// holding the root with "StateContainer", "PlayerContainer", "GameModel" (a
// standard game dealt from the root's generator, which then goes on from
// where the deal left it), "GameRules" (a StandardGameRules unless another
// node is given) and the synchronous "Arbiter", with one scripted seat per
// player model in the model's order, named after its colour.
struct TestGame {
    explicit TestGame(const std::vector<game_model_test_support::Seat>& seats, double seed = 12345,
                      tavimore::logic::GameRulesNodePtr rules = nullptr);

    // The seat of a colour (a test failure, as a C++ exception, for a colour
    // without one).
    const ScriptedSeatPtr& seatFor(const std::shared_ptr<tavimore::model::PlayerColor>& color) const;
    // Pushes the state and runs the arbiter until it stops or no state is left.
    void run(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state);

    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<TestGameRootNode> root;
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states;
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players;
    tavimore::model::GameModelNodePtr model;
    tavimore::logic::GameRulesNodePtr rules;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter;
    std::vector<ScriptedSeatPtr> seats;
};

}  // namespace logic_test_support
