#pragma once

#include <memory>

#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/player/PlayerProfileFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::model {

class Catalogue;
using CataloguePtr = std::shared_ptr<const Catalogue>;

// The rule-data catalogues of one game root, built once and handed around
// as one object: the technology, ship part, ship, species and player
// profile factories and the pattern factories the species are built from.
// The species profiles are built from the others at creation, so every
// catalogue has profiles of its own (two roots never share one).
//
// The factories that are scene nodes ("TechnologyFactory", "ShipPartFactory",
// "ShipFactory", "SpeciesFactory", "PlayerProfileFactory") are held here and
// may be added to a game root; the catalogue keeps them alive.
class Catalogue {
    struct Key {
        explicit Key() = default;
    };

public:
    static CataloguePtr create();
    // Through create only.
    explicit Catalogue(Key);

    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const research::technology::TechnologyFactory& technologies() const noexcept { return *_technologies; }
    const ship::ShipPartFactory& shipParts() const noexcept { return *_shipParts; }
    const ship::ShipFactory& ships() const noexcept { return *_ships; }
    const species::SpeciesFactory& species() const noexcept { return *_species; }
    const player::PlayerProfileFactory& playerProfiles() const noexcept { return *_playerProfiles; }
    const population::PopulationPatternFactory& populationPatterns() const noexcept { return _populationPatterns; }
    const influence::InfluencePatternFactory& influencePatterns() const noexcept { return _influencePatterns; }
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatterns() const noexcept {
        return _technologyTrackPatterns;
    }

    // The node factories as shared objects, for a game root to add.
    const std::shared_ptr<research::technology::TechnologyFactory>& technologyFactoryNode() const noexcept {
        return _technologies;
    }
    const std::shared_ptr<ship::ShipPartFactory>& shipPartFactoryNode() const noexcept { return _shipParts; }
    const std::shared_ptr<ship::ShipFactory>& shipFactoryNode() const noexcept { return _ships; }
    const std::shared_ptr<species::SpeciesFactory>& speciesFactoryNode() const noexcept { return _species; }
    const std::shared_ptr<player::PlayerProfileFactory>& playerProfileFactoryNode() const noexcept {
        return _playerProfiles;
    }

private:
    population::PopulationPatternFactory _populationPatterns;
    influence::InfluencePatternFactory _influencePatterns;
    research::technologytrack::TechnologyTrackPatternFactory _technologyTrackPatterns;
    std::shared_ptr<research::technology::TechnologyFactory> _technologies;
    std::shared_ptr<ship::ShipPartFactory> _shipParts;
    std::shared_ptr<ship::ShipFactory> _ships;
    std::shared_ptr<species::SpeciesFactory> _species;
    std::shared_ptr<player::PlayerProfileFactory> _playerProfiles;
};

}  // namespace tavimore::model
