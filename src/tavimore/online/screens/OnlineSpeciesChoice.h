#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace tavimore::backend {
class BackendNode;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::online::screens {

// Which species a participant of an online game may still pick, and whom a
// pick displaces: a species another participant holds is never offered, and
// an alien species closes its seat colour; a Terran species held by another
// leaves the alien species of its colour on offer, and picking that alien
// moves the holder to the first Terran species still free.
struct OnlineSpeciesChoice {
    OnlineSpeciesChoice() = delete;

    using SpeciesPtr = std::shared_ptr<model::Species>;

    // Another participant's row: the species it holds and the name shown.
    struct Taken {
        SpeciesPtr species;
        std::string name;
    };

    // The rows of the challenge record other than the signed-in player's
    // own ("human") row, in seat order. A row whose species names no species
    // of the game holds none.
    static std::vector<Taken> othersOf(const backend::BackendNode& backend, const runtime::Value& challenge);
    // The twelve species in order, less the taken ones (and the colours the
    // taken aliens close).
    static std::vector<SpeciesPtr> available(const std::vector<Taken>& others);
    // The row the pick displaces (its seat colour held by another's Terran
    // species), or null; `substitute` is then the first Terran species of
    // `available`, or null when none is left.
    static const Taken* displaced(const SpeciesPtr& picked, const std::vector<Taken>& others);
    static SpeciesPtr substitute(const SpeciesPtr& picked, const std::vector<Taken>& others,
                                 const std::vector<SpeciesPtr>& available);
};

}  // namespace tavimore::online::screens
