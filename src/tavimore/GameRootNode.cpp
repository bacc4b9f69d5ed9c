/*
 * Assembles a game as a chain of child nodes, in which each completed group of references starts
 * the next step. The constructor adds the factories and containers; once their references are set,
 * onNodePropertiesChanged makes the generator, the model and the rules, and onGameModelChanged
 * then adds seats and arbiter. Subclasses supply the player models, seats and arbiter through the
 * virtual methods, whose base versions throw. removeFromParent releases the seats' plugins before
 * the root leaves.
 */
#include "tavimore/GameRootNode.h"

#include <string>
#include <utility>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore {

using quandrel::arbiter::player::PlayerContainerNode;
using quandrel::arbiter::player::PluggablePlayerNode;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(
    GameRootNode, "com.veltrane::GameRootNode", quandrel::core::ContainerNode,
    .field("players", "GlobalReference", "GameRoot://PlayerContainer", &GameRootNode::_players)
        .field("states", "GlobalReference", "GameRoot://StateContainer", &GameRootNode::_states)
        .field("gameModelFactory", "GlobalReference", "GameRoot://GameModelFactory", &GameRootNode::_gameModelFactory)
        .field("technologyFactory", "GlobalReference", "GameRoot://TechnologyFactory",
               &GameRootNode::_technologyFactory)
        .field("shipPartFactory", "GlobalReference", "GameRoot://ShipPartFactory", &GameRootNode::_shipPartFactory)
        .field("shipFactory", "GlobalReference", "GameRoot://ShipFactory", &GameRootNode::_shipFactory)
        .field("speciesFactory", "GlobalReference", "GameRoot://SpeciesFactory", &GameRootNode::_speciesFactory)
        .field("playerProfileFactory", "GlobalReference", "GameRoot://PlayerProfileFactory",
               &GameRootNode::_playerProfileFactory)
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &GameRootNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &GameRootNode::_gameRules)
        .method("onNodePropertiesChanged", "OnReferenceChanged",
                "players, states, gameModelFactory, playerProfileFactory, technologyFactory, shipPartFactory, "
                "shipFactory, speciesFactory",
                &GameRootNode::onNodePropertiesChanged)
        .method("onGameModelChanged", "OnReferenceChanged", "gameModel, gameRules", &GameRootNode::onGameModelChanged))

GameRootNode::GameRootNode(model::CataloguePtr catalogue)
    : ContainerNode("GameRoot"), _catalogue(catalogue ? std::move(catalogue) : model::Catalogue::create()) {
    // These eight children are the targets of the first reference group, so with all of them added
    // the set-up can run as soon as the root is in a scene.
    addNode(_catalogue->technologyFactoryNode());
    addNode(_catalogue->shipFactoryNode());
    addNode(_catalogue->shipPartFactoryNode());
    addNode(_catalogue->playerProfileFactoryNode());
    addNode(_catalogue->speciesFactoryNode());
    addNode(Node::create<model::GameModelFactory>());
    addNode(Node::create<quandrel::arbiter::state::StateContainerNode>());
    addNode(Node::create<PlayerContainerNode>());
}

GameRootNode::~GameRootNode() = default;

void GameRootNode::removeFromParent() {
    // Done before the base call, while the player container can still be reached through its
    // reference. The static cast relies on getNodesByClass having filtered by the same class.
    if (auto container = players()) {
        for (const auto& node : container->getNodesByClass(PluggablePlayerNode::staticClass(), true)) {
            std::static_pointer_cast<PluggablePlayerNode>(node)->resetActivePlugin();
        }
    }
    ContainerNode::removeFromParent();
}

void GameRootNode::onNodePropertiesChanged(bool allSet) {
    if (!allSet) return;
    // The generator comes first because createGameModel needs it to deal the model; a subclass
    // that overrides setupRandom must have set one by then.
    setupRandom();
    PlayerModelList playerModels = createPlayerModels();
    addNode(createGameModel(playerModels));
    // Completes the second group: the seats and the arbiter are made inside this add.
    addNode(createGameRules());
}

void GameRootNode::onGameModelChanged(bool ready) {
    if (!ready) return;
    // Seats are registered before the arbiter is added, so the arbiter finds the players in place
    // when it enters.
    setupPlayers(logic::RulesSupport::present(players()));
    addNode(createArbiter("Arbiter"));
}

void GameRootNode::setupRandom() {
    _logicRandom = orvik::random::Random::fromDate();
    // Traced before the model is dealt, so the line shows the seed from which the game's first
    // roll is made.
    runtime::Trace::line(getClass().name() + " seed: " + std::to_string(_logicRandom->seed()));
}

GameRootNode::PlayerModelList GameRootNode::createPlayerModels() {
    // Reached when a subclass keeps the base onNodePropertiesChanged without supplying its own
    // player models.
    throw runtime::error::Error("abstract method");
}

std::shared_ptr<model::GameModelNode> GameRootNode::createGameModel(const PlayerModelList& playerModels) {
    // The catalogue can be dereferenced without a check, as the constructor creates one when it is
    // given none.
    return logic::RulesSupport::present(gameModelFactory())
        .createStandardGameModel(playerModels, *_catalogue, logic::RulesSupport::present(_logicRandom));
}

std::shared_ptr<logic::GameRulesNode> GameRootNode::createGameRules() {
    return Node::create<logic::StandardGameRules>();
}

void GameRootNode::setupPlayers(PlayerContainerNode&) {
    throw runtime::error::Error("abstract method");
}

std::shared_ptr<quandrel::arbiter::ArbiterNode> GameRootNode::createArbiter(const std::string&) {
    throw runtime::error::Error("abstract method");
}

}  // namespace tavimore
