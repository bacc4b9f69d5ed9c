#pragma once

#include <memory>

namespace orvik::random {
class Random;
}

namespace tavimore::logic::state {

class StatePool;

// What the game states need of the node "GameRoot" beyond its children: the
// game's seeded generator, from which every die and shuffle of the rules is
// drawn. The game roots implement it (and the tests' stand-in root), so the
// states, which sit below the roots' layer, reach it without knowing the
// root's class.
class IGameRoot {
public:
    virtual ~IGameRoot() = default;
    virtual const std::shared_ptr<orvik::random::Random>& logicRandom() const noexcept = 0;
    // Where the states below the root take the states they push, or null
    // when every push makes a new one (every root but the simulation's).
    virtual StatePool* statePool() noexcept { return nullptr; }
};

}  // namespace tavimore::logic::state
