#pragma once

// A species factory built the way a game root builds it, and the parts a
// player holds, for the tests of the profiles, the factory and the player
// model.

#include <memory>
#include <stdexcept>
#include <string>

#include "tavimore/model/GameType.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "quandrel/core/Node.h"

namespace species_test_support {

inline std::shared_ptr<tavimore::model::species::SpeciesFactory> makeSpeciesFactory() {
    using namespace tavimore::model;
    using quandrel::core::Node;
    auto technologyFactory = Node::create<research::technology::TechnologyFactory>();
    auto shipPartFactory = Node::create<ship::ShipPartFactory>();
    auto shipFactory = Node::create<ship::ShipFactory>();
    population::PopulationPatternFactory populationPatternFactory;
    influence::InfluencePatternFactory influencePatternFactory;
    research::technologytrack::TechnologyTrackPatternFactory technologyTrackPatternFactory;
    return Node::create<species::SpeciesFactory>(*technologyFactory, *shipPartFactory, *shipFactory,
                                                 populationPatternFactory, influencePatternFactory,
                                                 technologyTrackPatternFactory);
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
