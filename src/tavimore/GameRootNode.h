#pragma once

#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/IGameRoot.h"
#include "tavimore/model/Catalogue.h"

namespace orvik::random {
class Random;
}
namespace quandrel::arbiter {
class ArbiterNode;
}
namespace quandrel::arbiter::player {
class PlayerContainerNode;
}
namespace quandrel::arbiter::state {
class StateContainerNode;
}
namespace tavimore::model {
class GameModelFactory;
class GameModelNode;
}  // namespace tavimore::model
namespace tavimore::model::player {
class PlayerModel;
class PlayerProfileFactory;
}  // namespace tavimore::model::player
namespace tavimore::model::research::technology {
class TechnologyFactory;
}
namespace tavimore::model::ship {
class ShipFactory;
class ShipPartFactory;
}  // namespace tavimore::model::ship
namespace tavimore::model::species {
class SpeciesFactory;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore {

// The node "GameRoot" of one running game, the abstract base of every kind
// of root. From construction it holds, in this order, "TechnologyFactory",
// "ShipFactory", "ShipPartFactory", "PlayerProfileFactory", "SpeciesFactory"
// (the nodes of its catalogue), "GameModelFactory", "StateContainer" and
// "PlayerContainer"; its set-up adds "GameModel", "GameRules" and, last,
// "Arbiter".
//
// The set-up runs inside the add to a scene, driven by the root's own
// references to its children: when the first group is complete,
// onNodePropertiesChanged(true) seeds the generator, builds the player
// models and the model (a child) and adds the rules; that add completes the
// second group, so onGameModelChanged(true) registers the seats and adds
// the arbiter before control comes back. The false branches do nothing.
//
// A catalogue's factory nodes are children of one root at a time; a root
// made without one builds its own.
class GameRootNode : public quandrel::core::ContainerNode, public logic::state::IGameRoot {
    ORVIK_CLASS(GameRootNode)
public:
    using PlayerModelList = orvik::collection::TypedListPtr<model::player::PlayerModel>;

    explicit GameRootNode(model::CataloguePtr catalogue = nullptr);
    ~GameRootNode() override;

    const std::shared_ptr<orvik::random::Random>& logicRandom() const noexcept override { return _logicRandom; }
    void setLogicRandom(std::shared_ptr<orvik::random::Random> random) noexcept { _logicRandom = std::move(random); }
    const model::CataloguePtr& catalogue() const noexcept { return _catalogue; }

    // The references to the root's children; null while unset.
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players() const noexcept { return _players.lock(); }
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states() const noexcept { return _states.lock(); }
    std::shared_ptr<model::GameModelNode> gameModel() const noexcept { return _gameModel.lock(); }
    std::shared_ptr<logic::GameRulesNode> gameRules() const noexcept { return _gameRules.lock(); }
    std::shared_ptr<model::GameModelFactory> gameModelFactory() const noexcept { return _gameModelFactory.lock(); }

    // Resets the active plugin of every pluggable seat and proxy below the
    // player container (when its reference is set), then leaves the parent.
    void removeFromParent() override;

    // The handlers of the two reference groups; only the framework calls them.
    virtual void onNodePropertiesChanged(bool allSet);
    virtual void onGameModelChanged(bool ready);

protected:
    // A generator seeded from the clock, and the trace line
    // "<class> seed: <seed>".
    virtual void setupRandom();
    // Plain error "abstract method" here.
    virtual PlayerModelList createPlayerModels();
    // The standard model of the player models, dealt with logicRandom.
    virtual std::shared_ptr<model::GameModelNode> createGameModel(const PlayerModelList& playerModels);
    // A StandardGameRules.
    virtual std::shared_ptr<logic::GameRulesNode> createGameRules();
    // One seat per player model, in the model's order. Plain error
    // "abstract method" here.
    virtual void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players);
    // Plain error "abstract method" here.
    virtual std::shared_ptr<quandrel::arbiter::ArbiterNode> createArbiter(const std::string& name);

private:
    model::CataloguePtr _catalogue;
    std::shared_ptr<orvik::random::Random> _logicRandom;
    // Set and cleared by the framework's references.
    std::weak_ptr<quandrel::arbiter::player::PlayerContainerNode> _players;
    std::weak_ptr<quandrel::arbiter::state::StateContainerNode> _states;
    std::weak_ptr<model::GameModelFactory> _gameModelFactory;
    std::weak_ptr<model::research::technology::TechnologyFactory> _technologyFactory;
    std::weak_ptr<model::ship::ShipPartFactory> _shipPartFactory;
    std::weak_ptr<model::ship::ShipFactory> _shipFactory;
    std::weak_ptr<model::species::SpeciesFactory> _speciesFactory;
    std::weak_ptr<model::player::PlayerProfileFactory> _playerProfileFactory;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<logic::GameRulesNode> _gameRules;
};

using GameRootNodePtr = std::shared_ptr<GameRootNode>;

}  // namespace tavimore
