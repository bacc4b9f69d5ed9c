#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/record/Record.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluencePattern.h"
#include "tavimore/model/population/PopulationPattern.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "tavimore/model/trade/TradeAttribute.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/Collection.h"
#include "orvik/object/Cloneable.h"

namespace tavimore::model::ship {
class ShipFactory;
}
namespace tavimore::model::population {
class PopulationPatternFactory;
}
namespace tavimore::model::influence {
class InfluencePatternFactory;
}
namespace tavimore::model::research::technologytrack {
class TechnologyTrackPatternFactory;
}

namespace tavimore::model::species {

// A playable species: start storage, colony ships, start fleet and ship
// limits, start sector and influence position, abilities (the six main
// actions with their factors, then passive ones), start technologies, trade
// ratios, structure costs and the patterns of the player's tracks.
//
// Only the designs and the factor of the Build ability change during a game
// (through the rules); everything else is read. A copy made by clone shares
// every object but the designs and the Build ability, and lists its Build
// ability last: never name an ability by a position taken from a copy.
//
// Stored form after the base's keys: "resources0-2", "populationIndexes0-2",
// "beginFleet0-3", "fleetLimit0-3" (ints), "startInfluenceIndex",
// "startSectors", "colonyShips", "speciesAbilities", "technologies",
// "tradeAttribute", "spaceStructures0" (monolith), "spaceStructures1"
// (orbital), "reputationPattern", "populationPattern", "influencePattern",
// "technologyTrackPattern". A profile never initialised holds null for its
// lists, trade attribute, structures and patterns.
class PlayerSpeciesProfile : public orvik::record::Record<PlayerSpeciesProfile,
                                                          SpeciesProfile,
                                                          orvik::object::Cloneable> {
    ORVIK_CLASS(PlayerSpeciesProfile)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, another PlayerSpeciesProfile, then equal arrays,
    // start position, start sectors, colony ships, abilities (in order),
    // technologies, trade attribute, structures and patterns.
    static const orvik::record::FieldTable<PlayerSpeciesProfile>& fields();

    static constexpr int32_t COMMON_INTERCEPTOR_LIMIT = 8;
    static constexpr int32_t COMMON_CRUISER_LIMIT = 4;
    static constexpr int32_t COMMON_DREADNOUGHT_LIMIT = 2;
    static constexpr int32_t COMMON_STARBASE_LIMIT = 4;
    static constexpr int32_t RESOURCE_TYPES_COUNT = 3;
    static constexpr int32_t SPACE_STRUCTURE_TYPES_COUNT = 2;

    explicit PlayerSpeciesProfile(std::string name = "") : Record(std::move(name)) {}

    int32_t startInfluenceIndex() const noexcept { return _startInfluenceIndex; }
    // The profile's own lists (null before initialisation).
    const orvik::collection::ArrayListPtr& startSectors() const noexcept { return _startSectors; }
    int32_t colonyShips() const noexcept { return _colonyShips; }
    const orvik::collection::TypedListPtr<speciesability::SpeciesAbility>& speciesAbilities() const noexcept {
        return _speciesAbilities;
    }
    const orvik::collection::TypedListPtr<research::technology::Technology>& technologies() const noexcept {
        return _technologies;
    }
    const trade::TradeAttributePtr& tradeAttribute() const noexcept { return _tradeAttribute; }
    const reputation::ReputationPatternPtr& reputationPattern() const noexcept { return _reputationPattern; }
    const population::PopulationPatternPtr& populationPattern() const noexcept { return _populationPattern; }
    const influence::InfluencePatternPtr& influencePattern() const noexcept { return _influencePattern; }
    const research::technologytrack::TechnologyTrackPatternPtr& technologyTrackPattern() const noexcept {
        return _technologyTrackPattern;
    }

    // Start storage of the resource.
    int32_t resourcesForType(const ResourceType& resourceType) const;
    // Start position of the resource's income on the population track.
    int32_t populationIndexForType(const ResourceType& resourceType) const;
    // Ships of the type the player starts with.
    int32_t beginShipsForType(const ship::ShipType& shipType) const;
    // The most ships of the type the player may have in play.
    int32_t shipsLimitForType(const ship::ShipType& shipType) const;
    // The structure of the type, or null.
    const structure::SpaceStructurePtr& spacesStructureForType(
        const structure::SpaceStructureType& spaceStructureType) const;

    // A new PlayerSpeciesProfile (whatever this profile's class) with the
    // same name, copies of the designs, the same values, the same shared
    // objects, and a new ability list: this profile's abilities in order
    // with the Build ability taken out and a new one of the same factor
    // appended. A given context only records the copy.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

public:
    // The start values of one species, as the species classes give them.
    struct StartValues {
        int32_t colonyShips = 0;
        std::array<int32_t, RESOURCE_TYPES_COUNT> resources{};
        std::array<int32_t, SHIP_TYPES_COUNT> beginFleet{};
        int32_t startInfluenceIndex = 0;
        int32_t startSector = 0;
        // New ability objects in list order: the six actions, then passive ones.
        std::vector<speciesability::SpeciesAbilityPtr> abilities;
        std::vector<std::string> technologyNames;
        trade::TradeAttributePtr tradeAttribute;
        int32_t orbitalCost = 0;
        int32_t monolithCost = 0;
        int32_t monolithVictoryPoints = 0;
        std::vector<int32_t> reputationMasks;
    };

    // Fills the profile from one row of start values (the species table in
    // SpeciesFactory.cpp), in the order ship limits (the common ones),
    // colony ships, storage, population indexes, start fleet, influence
    // position, start sectors, abilities, technologies (taken from
    // availableTechnologies by name), trade attribute, structures, designs
    // (from the ship factory by this profile's name, built from shipParts),
    // reputation pattern and the three standard patterns.
    void fillPlayerSpeciesProfile(
        const StartValues& values,
        const orvik::collection::TypedList<research::technology::Technology>& availableTechnologies,
        const orvik::collection::Collection& shipParts, const ship::ShipFactory& shipFactory,
        const population::PopulationPatternFactory& populationPatternFactory,
        const influence::InfluencePatternFactory& influencePatternFactory,
        const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory);

    // The first technology of the pool with that name, or null. A null
    // element met before it is a type error "list element <i> is not a
    // Technology".
    static research::technology::TechnologyPtr technology(
        const std::string& name,
        const orvik::collection::TypedList<research::technology::Technology>& availableTechnologies);

private:
    int32_t _startInfluenceIndex = 0;
    orvik::collection::ArrayListPtr _startSectors;
    int32_t _colonyShips = 0;
    orvik::collection::TypedListPtr<speciesability::SpeciesAbility> _speciesAbilities;
    orvik::collection::TypedListPtr<research::technology::Technology> _technologies;
    trade::TradeAttributePtr _tradeAttribute;
    reputation::ReputationPatternPtr _reputationPattern;
    population::PopulationPatternPtr _populationPattern;
    influence::InfluencePatternPtr _influencePattern;
    research::technologytrack::TechnologyTrackPatternPtr _technologyTrackPattern;
    std::array<int32_t, RESOURCE_TYPES_COUNT> _resources{};
    std::array<int32_t, RESOURCE_TYPES_COUNT> _populationIndexes{};
    std::array<int32_t, SHIP_TYPES_COUNT> _beginFleet{};
    std::array<int32_t, SHIP_TYPES_COUNT> _fleetLimit{};
    std::array<structure::SpaceStructurePtr, SPACE_STRUCTURE_TYPES_COUNT> _spaceStructures;
};

using PlayerSpeciesProfilePtr = std::shared_ptr<PlayerSpeciesProfile>;

}  // namespace tavimore::model::species
