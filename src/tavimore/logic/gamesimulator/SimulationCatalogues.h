#pragma once

#include <cstdint>

#include "tavimore/model/Catalogue.h"

namespace tavimore::logic::gamesimulator {

// The rule-data catalogues of the simulation roots, one pool per thread: a
// root holds its catalogue's factory nodes as children, so a catalogue serves
// one root at a time, and building one for every simulated battle would cost
// more than the battle. A borrowed catalogue goes back to its thread's pool
// when its last holder lets go of it; let go of on another thread, or after
// its thread's pool is gone, it is simply freed.
class SimulationCatalogues {
public:
    SimulationCatalogues() = delete;

    // An idle catalogue of this thread, or a new one.
    static model::CataloguePtr borrow();
    // The idle catalogues of this thread's pool.
    static int32_t idleCount();
};

}  // namespace tavimore::logic::gamesimulator
