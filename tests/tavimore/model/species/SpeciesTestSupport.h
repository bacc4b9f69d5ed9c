#pragma once

// A species factory built the way a game root builds it (its catalogue), and the parts a
// player holds, for the tests of the profiles, the factory and the player
// model.

#include <memory>
#include <stdexcept>
#include <string>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "quandrel/core/Node.h"

namespace species_test_support {

// The species factory of a new catalogue (it outlives the catalogue, which
// keeps nothing the profiles need).
inline std::shared_ptr<tavimore::model::species::SpeciesFactory> makeSpeciesFactory() {
    return tavimore::model::Catalogue::create()->speciesFactoryNode();
}

// The factory's playable profile under the full name; fails the test when there is none.
inline tavimore::model::species::PlayerSpeciesProfilePtr playerProfile(
    const tavimore::model::species::SpeciesFactory& factory, const std::string& fullName) {
    auto profile =
        std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
            factory.speciesProfileForName(fullName));
    if (!profile) throw std::logic_error("no playable profile " + fullName);
    return profile;
}

// A standard supply part (basic flag set) by name; fails the test when there is none.
inline tavimore::model::ship::ShipPartPtr standardPart(const std::string& name) {
    using namespace tavimore::model;
    auto factory = quandrel::core::Node::create<ship::ShipPartFactory>();
    auto parts = factory->shipPartsForGameType(GameType::Standard(), true);
    auto part = ship::ShipPartFactory::shipPartWithName(name, *parts);
    if (!part) throw std::logic_error("no standard part " + name);
    return part;
}

}  // namespace species_test_support
