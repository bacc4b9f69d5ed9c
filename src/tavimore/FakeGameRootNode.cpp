/*
 * Replaces the self-driven set-up of the base root with one driven from outside. The constructor
 * stores the player models and a generator of its own, and the overrides that would build a model
 * or reseed do nothing. Seats are made or refilled when a model and rules are both present.
 * restart must come before the next model copy is added, as that addition reads the stored list.
 */
#include "tavimore/FakeGameRootNode.h"

#include <memory>
#include <utility>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(FakeGameRootNode, "com.veltrane::FakeGameRootNode", GameRootNode)

FakeGameRootNode::FakeGameRootNode(PlayerModelList playerModels, const orvik::random::Random& parentRandom,
                                   int32_t recordNumber, model::CataloguePtr catalogue)
    : GameRootNode(std::move(catalogue)), _playerModels(std::move(playerModels)) {
    if (!_playerModels) logic::RulesSupport::throwNullReference();
    auto random = std::make_shared<orvik::random::Random>();
    random->setSeed(derivedSeed(parentRandom, recordNumber));
    setLogicRandom(std::move(random));
}

FakeGameRootNode::~FakeGameRootNode() = default;

uint32_t FakeGameRootNode::derivedSeed(const orvik::random::Random& parentRandom, int32_t recordNumber) {
    const uint32_t mixed = orvik::random::Random::fromExisting(parentRandom)->seed();
    // The sum is unsigned, so it wraps: 0xFFFFFFFF with record 1 gives 0, which is returned as 1,
    // and a record of -1 lowers the state by one.
    const uint32_t seed = mixed + static_cast<uint32_t>(recordNumber);
    return seed == 0 ? 1 : seed;
}

void FakeGameRootNode::restart(PlayerModelList playerModels, const orvik::random::Random& parentRandom,
                               int32_t recordNumber) {
    if (!playerModels) logic::RulesSupport::throwNullReference();
    auto seats = players();
    // Checked before anything is assigned, so a refused restart keeps the old models and generator
    // state.
    if (seats && seats->playerCount() > 0 && seats->playerCount() != playerModels->size()) {
        throw runtime::error::ArgumentError("the copy's players are not the simulated ones");
    }
    _playerModels = std::move(playerModels);
    // Reseeds the existing generator instead of replacing it, so whoever shares the pointer rolls
    // from the new state too.
    logic::RulesSupport::present(logicRandom()).setSeed(derivedSeed(parentRandom, recordNumber));
}

void FakeGameRootNode::onNodePropertiesChanged(bool) {}

void FakeGameRootNode::onGameModelChanged(bool ready) {
    if (ready) setupPlayers(logic::RulesSupport::present(players()));
}

void FakeGameRootNode::setupRandom() {}

GameRootNode::PlayerModelList FakeGameRootNode::createPlayerModels() {
    // The base calls this only from the onNodePropertiesChanged that is overridden above, so the
    // null is not used as a model list.
    return nullptr;
}

void FakeGameRootNode::setupPlayers(quandrel::arbiter::player::PlayerContainerNode& container) {
    if (container.playerCount() > 0) {
        // A restarted root: the seats of the first copy serve the next one.
        for (int32_t i = 0; i < _playerModels->size(); ++i) {
            // Seats and models are paired by index alone, which is why the order of players must
            // not change between copies.
            auto seat = std::dynamic_pointer_cast<logic::player::TavimorePlayerNode>(container.getPlayer(i));
            logic::RulesSupport::present(seat).setPlayerModel(_playerModels->at(i));
        }
        return;
    }
    for (const auto& playerModel : *_playerModels) {
        container.registerPlayer(Node::create<logic::player::fakeplayer::FakePlayerNode>(playerModel));
    }
}

}  // namespace tavimore
