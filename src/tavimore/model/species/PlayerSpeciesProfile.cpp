#include "tavimore/model/species/PlayerSpeciesProfile.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/OrbitalStructure.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::species {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::object::ObjectUtil;
using research::technology::Technology;
using research::technology::TechnologyPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerSpeciesProfile, "com.veltrane.model.species::PlayerSpeciesProfile", SpeciesProfile,
                   .implements<orvik::object::Cloneable>())

namespace {

constexpr size_t MONOLITH_INDEX = 0;
constexpr size_t ORBITAL_INDEX = 1;

}  // namespace

void PlayerSpeciesProfile::initializePlayerSpeciesProfile(
    const orvik::collection::Collection&, const orvik::collection::Collection&, const ship::ShipFactory&,
    const population::PopulationPatternFactory&, const influence::InfluencePatternFactory&,
    const research::technologytrack::TechnologyTrackPatternFactory&) {
    _fleetLimit = {COMMON_INTERCEPTOR_LIMIT, COMMON_CRUISER_LIMIT, COMMON_DREADNOUGHT_LIMIT, COMMON_STARBASE_LIMIT};
}

void PlayerSpeciesProfile::fillPlayerSpeciesProfile(
    const StartValues& values, const orvik::collection::Collection& availableTechnologies,
    const orvik::collection::Collection& shipParts, const ship::ShipFactory& shipFactory,
    const population::PopulationPatternFactory& populationPatternFactory,
    const influence::InfluencePatternFactory& influencePatternFactory,
    const research::technologytrack::TechnologyTrackPatternFactory& technologyTrackPatternFactory) {
    _colonyShips = values.colonyShips;
    _resources = values.resources;
    _populationIndexes = {0, 0, 0};
    _beginFleet = values.beginFleet;

    _startInfluenceIndex = values.startInfluenceIndex;
    _startSectors = ArrayList::create();
    _startSectors->add(values.startSector);

    _speciesAbilities = ArrayList::create();
    for (const auto& ability : values.abilities) _speciesAbilities->add(ability);

    _technologies = ArrayList::create();
    for (const auto& name : values.technologyNames) _technologies->add(technology(name, availableTechnologies));

    _tradeAttribute = values.tradeAttribute;
    _spaceStructures[ORBITAL_INDEX] = std::make_shared<structure::OrbitalStructure>(values.orbitalCost);
    _spaceStructures[MONOLITH_INDEX] =
        std::make_shared<structure::MonolithStructure>(values.monolithCost, values.monolithVictoryPoints);

    for (const auto& type : ship::ShipType::all()) setShipDesign(*type, shipFactory.ship(*type, name(), shipParts));

    auto masks = ArrayList::create(static_cast<int32_t>(values.reputationMasks.size()));
    for (int32_t mask : values.reputationMasks) masks->add(mask);
    _reputationPattern = std::make_shared<reputation::ReputationPattern>(masks);

    _populationPattern = populationPatternFactory.standardPopulationPattern();
    _influencePattern = influencePatternFactory.standardInfluencePattern();
    _technologyTrackPattern = technologyTrackPatternFactory.standardTechnologyTrackPattern();
}

TechnologyPtr PlayerSpeciesProfile::technology(const std::string& name,
                                               const orvik::collection::Collection& availableTechnologies) {
    int32_t index = 0;
    for (const Value& element : availableTechnologies) {
        auto technology = ModelUtil::elementAs<Technology>(element, index);
        if (technology->name() == name) return technology;
        ++index;
    }
    return nullptr;
}

int32_t PlayerSpeciesProfile::resourcesForType(const ResourceType& resourceType) const {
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
    auto copy = std::make_shared<PlayerSpeciesProfile>(name());
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->initialize(*this);
    copy->_startInfluenceIndex = _startInfluenceIndex;
    copy->_colonyShips = _colonyShips;
    copy->_technologies = _technologies;
    copy->_tradeAttribute = _tradeAttribute;
    copy->_reputationPattern = _reputationPattern;
    copy->_populationPattern = _populationPattern;
    copy->_influencePattern = _influencePattern;
    copy->_technologyTrackPattern = _technologyTrackPattern;
    copy->_startSectors = _startSectors;
    if (_speciesAbilities) {
        // The copy gets a Build ability of its own, so a previewed
        // "nanorobots" research leaves the live profile unchanged; it goes
        // to the end of the list.
        auto abilities = ArrayList::create();
        abilities->addAll(*_speciesAbilities);
        int32_t build = abilities->indexOfClass(&speciesability::BuildSpeciesAbility::staticClass());
        if (build >= 0) {
            auto source = abilities->removeAt(build).cast<speciesability::BuildSpeciesAbility>();
            abilities->add(std::make_shared<speciesability::BuildSpeciesAbility>(source->buildFactor()));
        }
        copy->_speciesAbilities = abilities;
    }
    copy->_resources = _resources;
    copy->_populationIndexes = _populationIndexes;
    copy->_beginFleet = _beginFleet;
    copy->_fleetLimit = _fleetLimit;
    copy->_spaceStructures = _spaceStructures;
    return copy;
}

void PlayerSpeciesProfile::readObject(orvik::object::ObjectInputStream& input) {
    // Everything is read before anything changes: a bad document leaves the
    // profile as it was.
    StoredFields base = readSpeciesProfileFields(input);
    auto resources = ModelUtil::readIndexedInts<RESOURCE_TYPES_COUNT>(input, "resources");
    auto populationIndexes = ModelUtil::readIndexedInts<RESOURCE_TYPES_COUNT>(input, "populationIndexes");
    auto beginFleet = ModelUtil::readIndexedInts<SHIP_TYPES_COUNT>(input, "beginFleet");
    auto fleetLimit = ModelUtil::readIndexedInts<SHIP_TYPES_COUNT>(input, "fleetLimit");
    int32_t startInfluenceIndex = input.readInt("startInfluenceIndex");
    auto startSectors = ModelUtil::readOptionalList(input, "startSectors");
    int32_t colonyShips = input.readInt("colonyShips");
    auto speciesAbilities = ModelUtil::readOptionalList(input, "speciesAbilities");
    auto technologies = ModelUtil::readOptionalList(input, "technologies");
    auto tradeAttribute = input.readObjectAs<trade::TradeAttribute>("tradeAttribute");
    std::array<structure::SpaceStructurePtr, SPACE_STRUCTURE_TYPES_COUNT> spaceStructures;
    for (size_t i = 0; i < spaceStructures.size(); ++i) {
        spaceStructures[i] = input.readObjectAs<structure::SpaceStructure>("spaceStructures" + std::to_string(i));
    }
    auto reputationPattern = input.readObjectAs<reputation::ReputationPattern>("reputationPattern");
    auto populationPattern = input.readObjectAs<population::PopulationPattern>("populationPattern");
    auto influencePattern = input.readObjectAs<influence::InfluencePattern>("influencePattern");
    auto technologyTrackPattern =
        input.readObjectAs<research::technologytrack::TechnologyTrackPattern>("technologyTrackPattern");

    assignSpeciesProfileFields(std::move(base));
    _resources = resources;
    _populationIndexes = populationIndexes;
    _beginFleet = beginFleet;
    _fleetLimit = fleetLimit;
    _startInfluenceIndex = startInfluenceIndex;
    _startSectors = std::move(startSectors);
    _colonyShips = colonyShips;
    _speciesAbilities = std::move(speciesAbilities);
    _technologies = std::move(technologies);
    _tradeAttribute = std::move(tradeAttribute);
    _spaceStructures = std::move(spaceStructures);
    _reputationPattern = std::move(reputationPattern);
    _populationPattern = std::move(populationPattern);
    _influencePattern = std::move(influencePattern);
    _technologyTrackPattern = std::move(technologyTrackPattern);
}

void PlayerSpeciesProfile::writeObject(orvik::object::ObjectOutputStream& output) const {
    SpeciesProfile::writeObject(output);
    ModelUtil::writeIndexedInts(output, _resources, "resources");
    ModelUtil::writeIndexedInts(output, _populationIndexes, "populationIndexes");
    ModelUtil::writeIndexedInts(output, _beginFleet, "beginFleet");
    ModelUtil::writeIndexedInts(output, _fleetLimit, "fleetLimit");
    output.writeInt(_startInfluenceIndex, "startInfluenceIndex");
    output.writeObject(Value(_startSectors), "startSectors");
    output.writeInt(_colonyShips, "colonyShips");
    output.writeObject(Value(_speciesAbilities), "speciesAbilities");
    output.writeObject(Value(_technologies), "technologies");
    output.writeObject(Value(_tradeAttribute), "tradeAttribute");
    for (size_t i = 0; i < _spaceStructures.size(); ++i) {
        output.writeObject(Value(_spaceStructures[i]), "spaceStructures" + std::to_string(i));
    }
    output.writeObject(Value(_reputationPattern), "reputationPattern");
    output.writeObject(Value(_populationPattern), "populationPattern");
    output.writeObject(Value(_influencePattern), "influencePattern");
    output.writeObject(Value(_technologyTrackPattern), "technologyTrackPattern");
}

bool PlayerSpeciesProfile::equals(const Value& other) const {
    if (!SpeciesProfile::equals(other)) return false;
    auto profile = other.as<PlayerSpeciesProfile>();
    if (!profile) return false;
    if (_resources != profile->_resources || _populationIndexes != profile->_populationIndexes ||
        _beginFleet != profile->_beginFleet || _fleetLimit != profile->_fleetLimit) {
        return false;
    }
    if (_startInfluenceIndex != profile->_startInfluenceIndex) return false;
    if (!ObjectUtil::equals(Value(_startSectors), Value(profile->_startSectors))) return false;
    if (_colonyShips != profile->_colonyShips) return false;
    if (!ObjectUtil::equals(Value(_speciesAbilities), Value(profile->_speciesAbilities))) return false;
    if (!ObjectUtil::equals(Value(_technologies), Value(profile->_technologies))) return false;
    if (!ObjectUtil::equals(Value(_tradeAttribute), Value(profile->_tradeAttribute))) return false;
    for (size_t i = 0; i < _spaceStructures.size(); ++i) {
        if (!ObjectUtil::equals(Value(_spaceStructures[i]), Value(profile->_spaceStructures[i]))) return false;
    }
    return ObjectUtil::equals(Value(_reputationPattern), Value(profile->_reputationPattern)) &&
           ObjectUtil::equals(Value(_populationPattern), Value(profile->_populationPattern)) &&
           ObjectUtil::equals(Value(_influencePattern), Value(profile->_influencePattern)) &&
           ObjectUtil::equals(Value(_technologyTrackPattern), Value(profile->_technologyTrackPattern));
}

}  // namespace tavimore::model::species
