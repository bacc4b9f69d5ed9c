#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/GameRootNode.h"
#include "tavimore/logic/state/StatePool.h"

namespace tavimore {

// The root of one simulated battle or exploration, a world of its own. It
// builds no model, rules or arbiter: the simulator adds the rules and a
// model copy (whose addition registers one simulation seat per player model
// of the construction list, each named "FakePlayer") and its own
// synchronous arbiter.
//
// Its generator is made from the parent generator's current state (mixed as
// any seed is), then its state is raised by the record number, wrapping at
// 32 bits (a state of 0 becomes 1, which the generator needs); the parent
// is not advanced. So runs with equal numbers roll equal dice and runs with
// different numbers roll different ones.
//
// A root may serve one run after another (restart): its seats stay and take
// the player models of each new copy, which must have the same players in
// the same order; a copy with another number of players is the argument
// error "the copy's players are not the simulated ones".
//
// Its states take the states they push from the root's state pool, which
// lasts as long as the root: the runs of a restarted root share it.
class FakeGameRootNode : public GameRootNode {
    ORVIK_CLASS(FakeGameRootNode)
public:
    // The null-reference type error for a null list.
    FakeGameRootNode(PlayerModelList playerModels, const orvik::random::Random& parentRandom, int32_t recordNumber,
                     model::CataloguePtr catalogue = nullptr);
    ~FakeGameRootNode() override;

    // The generator state derived from a parent state and a record number.
    static uint32_t derivedSeed(const orvik::random::Random& parentRandom, int32_t recordNumber);

    const PlayerModelList& simulatedPlayerModels() const noexcept { return _playerModels; }

    // Readies a root whose model copy has left it for the next copy: its
    // player models (the seats take them when the copy is added, in order)
    // and the generator state a new root of the parent and record number
    // would have. The null-reference type error for a null list.
    void restart(PlayerModelList playerModels, const orvik::random::Random& parentRandom, int32_t recordNumber);

    logic::state::StatePool* statePool() noexcept override { return &_statePool; }

    void onNodePropertiesChanged(bool allSet) override;
    void onGameModelChanged(bool ready) override;

protected:
    void setupRandom() override;
    PlayerModelList createPlayerModels() override;
    void setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) override;

private:
    PlayerModelList _playerModels;
    logic::state::StatePool _statePool;
};

using FakeGameRootNodePtr = std::shared_ptr<FakeGameRootNode>;

}  // namespace tavimore
