/*
 * Fills a species profile from a row of start values, answers lookups by resource, ship or
 * structure type, and copies the profile. Filling resolves technology names against a pool, asks
 * the ship factory for one design per ship type and takes the track patterns from their factories.
 * The lookups use the type's index as the position in a fixed array, so array order and type order
 * must agree. The field table lists the same members for storage and equality, so a new member has
 * to be considered in the filling, the clone and the table alike.
 */
#include "tavimore/model/species/PlayerSpeciesProfile.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/OrbitalStructure.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species {

using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using orvik::record::FieldTable;
using research::technology::Technology;
using research::technology::TechnologyPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerSpeciesProfile, "com.veltrane.model.species::PlayerSpeciesProfile", SpeciesProfile,
                   .implements<orvik::object::Cloneable>())

namespace {

// These positions must equal the indexes of the matching structure types, because
// spacesStructureForType looks up by type index. They also decide the number in the stored key.
constexpr size_t MONOLITH_INDEX = 0;
constexpr size_t ORBITAL_INDEX = 1;

}  // namespace

// Creates new lists instead of adding to old ones, so a second call replaces the earlier start
// values. The profile's name must already be set, since the designs are requested by it.
void PlayerSpeciesProfile::fillPlayerSpeciesProfile(
    const StartValues& values, const orvik::collection::TypedList<Technology>& availableTechnologies,
    const orvik::collection::Collection& shipParts, const ship::ShipFactory& shipFactory,
    const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    // The order is that of the ShipType indexes: a Dreadnought has index 2, so shipsLimitForType
    // reads the third entry, 2.
    _fleetLimit = {COMMON_INTERCEPTOR_LIMIT, COMMON_CRUISER_LIMIT, COMMON_DREADNOUGHT_LIMIT, COMMON_STARBASE_LIMIT};
    _colonyShips = values.colonyShips;
    _resources = values.resources;
    // Each resource starts at position 0 for every species; the start values have no entry for
    // this.
    _populationIndexes = {0, 0, 0};
    _beginFleet = values.beginFleet;

    _startInfluenceIndex = values.startInfluenceIndex;
    _startSectors = ArrayList::create();
    _startSectors->add(values.startSector);

    _speciesAbilities = TypedList<speciesability::SpeciesAbility>::create();
    for (const auto& ability : values.abilities) _speciesAbilities->add(ability);

    _technologies = TypedList<Technology>::create();
    for (const auto& name : values.technologyNames) _technologies->add(technology(name, availableTechnologies));

    _tradeAttribute = values.tradeAttribute;
    _spaceStructures[ORBITAL_INDEX] = std::make_shared<structure::OrbitalStructure>(values.orbitalCost);
    _spaceStructures[MONOLITH_INDEX] =
        std::make_shared<structure::MonolithStructure>(values.monolithCost, values.monolithVictoryPoints);

    // One design for each type; the designs are kept by the base class, not in a member of this
    // one.
    for (const auto& type : ship::ShipType::all()) setShipDesign(*type, shipFactory.ship(*type, name(), shipParts));

    auto masks = ArrayList::create(static_cast<int32_t>(values.reputationMasks.size()));
    for (int32_t mask : values.reputationMasks) masks->add(mask);
    _reputationPattern = std::make_shared<reputation::ReputationPattern>(masks);

    _populationPattern = populationPatternFactory.standardPopulationPattern();
    _influencePattern = influencePatternFactory.standardInfluencePattern();
    _technologyTrackPattern = technologyTrackPatternFactory.standardTechnologyTrackPattern();
}

TechnologyPtr PlayerSpeciesProfile::technology(const std::string& name,
                                               const orvik::collection::TypedList<Technology>& availableTechnologies) {
    // Compares whole names, with case, and stops at the first match, so a later technology of the
    // same name is never returned.
    for (int32_t i = 0, n = availableTechnologies.size(); i < n; ++i) {
        const auto& technology = ModelUtil::requiredAt(availableTechnologies, i);
        if (technology->name() == name) return technology;
    }
    return nullptr;
}

int32_t PlayerSpeciesProfile::resourcesForType(const ResourceType& resourceType) const {
    // Array access by [] has no range check: the index must lie between 0 and 2.
    return _resources[static_cast<size_t>(resourceType.index())];
}

int32_t PlayerSpeciesProfile::populationIndexForType(const ResourceType& resourceType) const {
    return _populationIndexes[static_cast<size_t>(resourceType.index())];
}

int32_t PlayerSpeciesProfile::beginShipsForType(const ship::ShipType& shipType) const {
    return _beginFleet[static_cast<size_t>(shipType.index())];
}

int32_t PlayerSpeciesProfile::shipsLimitForType(const ship::ShipType& shipType) const {
    return _fleetLimit[static_cast<size_t>(shipType.index())];
}

const structure::SpaceStructurePtr& PlayerSpeciesProfile::spacesStructureForType(
    const structure::SpaceStructureType& spaceStructureType) const {
    return _spaceStructures[static_cast<size_t>(spaceStructureType.index())];
}

runtime::ObjectPtr PlayerSpeciesProfile::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<PlayerSpeciesProfile>(name());
    // Recorded while the copy holds little more than its name; the assignments below fill that
    // same object.
    if (context) context->registerClone(Value(self()), Value(copy));
    // Brings over the base's part with the ship designs, which are copied because the rules change
    // them during a game.
    copy->initialize(*this);
    copy->_startInfluenceIndex = _startInfluenceIndex;
    copy->_colonyShips = _colonyShips;
    copy->_technologies = _technologies;
    copy->_tradeAttribute = _tradeAttribute;
    copy->_reputationPattern = _reputationPattern;
    copy->_populationPattern = _populationPattern;
    copy->_influencePattern = _influencePattern;
    copy->_technologyTrackPattern = _technologyTrackPattern;
    // Copies the pointer, not the list: a sector added through one profile would show up in the
    // other.
    copy->_startSectors = _startSectors;
    // A profile never filled has no ability list, and its copy then keeps null too.
    if (_speciesAbilities) {
        // The copy gets a Build ability of its own, so a previewed
        // "nanorobots" research leaves the live profile unchanged; it goes
        // to the end of the list.
        auto abilities = TypedList<speciesability::SpeciesAbility>::create();
        abilities->addAll(*_speciesAbilities);
        // With abilities X, Build, Y the new list ends as X, Y, Build. A negative result means
        // there is no Build ability, and the list keeps its order.
        int32_t build = abilities->indexOfClass(&speciesability::BuildSpeciesAbility::staticClass());
        if (build >= 0) {
            // indexOfClass matched the exact class.
            auto source = std::static_pointer_cast<speciesability::BuildSpeciesAbility>(abilities->at(build));
            // The old ability has to be fetched before this step: afterwards the same position
            // holds the next ability, or nothing. Only the new list is changed.
            abilities->removeAt(build);
            abilities->add(orvik::memory::makeShared<speciesability::BuildSpeciesAbility>(source->buildFactor()));
        }
        copy->_speciesAbilities = abilities;
    }
    // The number arrays are copied by value, so each profile has its own.
    copy->_resources = _resources;
    copy->_populationIndexes = _populationIndexes;
    copy->_beginFleet = _beginFleet;
    copy->_fleetLimit = _fleetLimit;
    // This array is copied as well, but its elements are shared pointers, so both profiles refer
    // to the same two structures.
    copy->_spaceStructures = _spaceStructures;
    return copy;
}

const FieldTable<PlayerSpeciesProfile>& PlayerSpeciesProfile::fields() {
    using P = PlayerSpeciesProfile;
    // The base's fields go in first, so its keys lead the stored form. An array entry yields one
    // key per element: the three resources become "resources0", "resources1" and "resources2".
    // Reordering the calls changes the key order.
    static const FieldTable<P> table = FieldTable<P>()
                                           .inherit(SpeciesProfile::fields())
                                           .indexedInts("resources", &P::_resources)
                                           .indexedInts("populationIndexes", &P::_populationIndexes)
                                           .indexedInts("beginFleet", &P::_beginFleet)
                                           .indexedInts("fleetLimit", &P::_fleetLimit)
                                           .intField("startInfluenceIndex", &P::_startInfluenceIndex)
                                           .optionalList("startSectors", &P::_startSectors)
                                           .intField("colonyShips", &P::_colonyShips)
                                           .optionalList("speciesAbilities", &P::_speciesAbilities)
                                           .optionalList("technologies", &P::_technologies)
                                           .object("tradeAttribute", &P::_tradeAttribute)
                                           .indexedObjects("spaceStructures", &P::_spaceStructures)
                                           .object("reputationPattern", &P::_reputationPattern)
                                           .object("populationPattern", &P::_populationPattern)
                                           .object("influencePattern", &P::_influencePattern)
                                           .object("technologyTrackPattern", &P::_technologyTrackPattern);
    return table;
}

}  // namespace tavimore::model::species
