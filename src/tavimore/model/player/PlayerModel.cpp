#include "tavimore/model/player/PlayerModel.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::player {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::HashMap;
using orvik::collection::HashOrderedMultiSet;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerModel, "com.veltrane.model.player::PlayerModel", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

size_t slot(const orvik::enum_::Enum& constant) { return static_cast<size_t>(constant.index()); }

template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& source) {
    return source ? std::static_pointer_cast<T>(source->clone(nullptr)) : nullptr;
}

bool isMainAction(const Value& action) {
    using namespace speciesability;
    return action.is<ExploreSpeciesAbility>() || action.is<InfluenceSpeciesAbility>() ||
           action.is<ResearchSpeciesAbility>() || action.is<UpgradeSpeciesAbility>() ||
           action.is<BuildSpeciesAbility>() || action.is<MoveSpeciesAbility>();
}

}  // namespace

PlayerModel::PlayerModel()
    : _actionHistory(ArrayList::create()),
      _availableActions(ArrayList::create()) {}

void PlayerModel::initialize(PlayerProfilePtr newProfile, std::shared_ptr<PlayerColor> newColor,
                             species::PlayerSpeciesProfilePtr speciesProfile) {
    if (!speciesProfile) throw runtime::error::TypeError("speciesProfile must not be null");
    _color = std::move(newColor);
    _profile = std::move(newProfile);
    _species = std::move(speciesProfile);
    const species::PlayerSpeciesProfile& profile = *_species;

    for (const auto& type : ResourceType::all()) _resources[slot(*type)] = profile.resourcesForType(*type);
    for (const auto& type : ship::ShipType::all()) _fleet[slot(*type)] = profile.beginShipsForType(*type);
    _currentColonyShips = profile.colonyShips();
    _maximalColonyShips = profile.colonyShips();

    _reputationTrack = std::make_shared<reputation::ReputationTrack>(profile.reputationPattern());

    _populationTrack = std::make_shared<population::PopulationTrack>(profile.populationPattern());
    for (const auto& type : ResourceType::all()) {
        _populationTrack->changeIncomeIndexForResourceType(type, profile.populationIndexForType(*type));
    }

    _influenceTrack = std::make_shared<influence::InfluenceTrack>(profile.influencePattern());
    _influenceTrack->setInfluenceIndex(profile.startInfluenceIndex());

    _technologyTrack =
        std::make_shared<research::technologytrack::TechnologyTrack>(profile.technologyTrackPattern());
    if (const auto& technologies = profile.technologies()) {
        for (int32_t i = 0, n = technologies->size(); i < n; ++i) {
            _technologyTrack->addTechnology(
                ModelUtil::elementAt<research::technology::Technology>(*technologies, i));
        }
    }

    _ambassadors = ArrayList::create(COMMON_AMBASSADORS_COUNT);
    _shipParts = HashOrderedMultiSet::create();
    for (int32_t i = 0; i < COMMON_AMBASSADORS_COUNT; ++i) {
        _ambassadors->add(std::make_shared<reputation::AmbassadorTile>(1, _color));
    }
    _playerColorsAskedAboutAllianceInRound = ArrayList::create();
}

int32_t PlayerModel::resourcesForType(const ResourceType& resourceType) const {
    return _resources[slot(resourceType)];
}

void PlayerModel::setResources(int32_t count, const ResourceType& resourceType) {
    _resources[slot(resourceType)] = count;
}

void PlayerModel::addResources(int32_t count, const ResourceType& resourceType) {
    int32_t& stored = _resources[slot(resourceType)];
    stored = ModelUtil::addInt(stored, count);
}

void PlayerModel::subtractResource(int32_t count, const ResourceType& resourceType) {
    int32_t& stored = _resources[slot(resourceType)];
    stored = ModelUtil::addInt(stored, -static_cast<int64_t>(count));
}

int32_t PlayerModel::graveyardsResourcesForType(const ResourceType& resourceType) const {
    return _graveyards[slot(resourceType)];
}

void PlayerModel::setGraveyardsResources(int32_t count, const ResourceType& resourceType) {
    _graveyards[slot(resourceType)] = count;
}

int32_t PlayerModel::shipsForType(const ship::ShipType& shipType) const { return _fleet[slot(shipType)]; }

void PlayerModel::setShips(int32_t count, const ship::ShipType& shipType) { _fleet[slot(shipType)] = count; }

void PlayerModel::addShips(int32_t count, const ship::ShipType& shipType) {
    int32_t& stored = _fleet[slot(shipType)];
    stored = ModelUtil::addInt(stored, count);
}

void PlayerModel::subtractShips(int32_t count, const ship::ShipType& shipType) {
    int32_t& stored = _fleet[slot(shipType)];
    stored = ModelUtil::addInt(stored, -static_cast<int64_t>(count));
}

ship::ShipPartPtr PlayerModel::shipPartForName(const std::string& name) const {
    int32_t position = shipPartIndexForName(name);
    return position < 0 ? nullptr : ModelUtil::elementAt<ship::ShipPart>(*_shipParts, position);
}

int32_t PlayerModel::shipPartIndexForName(const std::string& name) const {
    if (!_shipParts) return -1;
    for (int32_t i = 0, n = _shipParts->size(); i < n; ++i) {
        if (ModelUtil::elementAt<ship::ShipPart>(*_shipParts, i)->name() == name) return i;
    }
    return -1;
}

void PlayerModel::rememberAction(const speciesability::ActionSpeciesAbilityPtr& action) {
    _actionHistory->add(action);
}

void PlayerModel::clearHistory() { _actionHistory->clear(); }

int32_t PlayerModel::countOfActionsInHistoryFor(const runtime::ClassInfo& abilityClass) const {
    int32_t count = 0;
    for (int32_t i = 0, n = _actionHistory->size(); i < n; ++i) {
        if (abilityClass.isInstance(_actionHistory->get(i))) ++count;
    }
    return count;
}

ArrayListPtr PlayerModel::availableMainActions() const {
    ArrayListPtr result;
    for (int32_t i = 0, n = _availableActions->size(); i < n; ++i) {
        Value action = _availableActions->get(i);
        if (!isMainAction(action)) continue;
        if (!result) result = ArrayList::create();
        result->add(action);
    }
    return result;
}

void PlayerModel::setUserData(const Value& data, const std::string& key) {
    if (!_userData) _userData = HashMap::create();
    _userData->put(Value(key), data);
}

Value PlayerModel::userDataForKey(const std::string& key) const {
    return _userData ? _userData->get(Value(key)) : Value(nullptr);
}

PlayerModelPtr PlayerModel::smartPartialCopy() const {
    auto copy = std::make_shared<PlayerModel>();
    copy->_color = _color;
    copy->_profile = _profile;
    copy->_loser = _loser;
    copy->_currentColonyShips = _currentColonyShips;
    copy->_maximalColonyShips = _maximalColonyShips;
    copy->_victoryPoints = _victoryPoints;
    copy->_mainActionsPerformed = _mainActionsPerformed;
    copy->_resources = _resources;
    copy->_graveyards = _graveyards;
    copy->_fleet = _fleet;
    copy->_actionHistory->addAll(*_actionHistory);
    copy->_availableActions->addAll(*_availableActions);
    copy->_ambassadors = _ambassadors;
    copy->_userData = _userData;
    copy->_reputationTrack = cloneOf(_reputationTrack);
    return copy;
}

PlayerModelPtr PlayerModel::smartPartialCopyForBattle() const {
    PlayerModelPtr copy = smartPartialCopy();
    copy->_species = cloneOf(_species);
    copy->_populationTrack = _populationTrack;
    copy->_influenceTrack = _influenceTrack;
    copy->_technologyTrack = _technologyTrack;
    copy->_shipParts = _shipParts;
    copy->_playerColorsAskedAboutAllianceInRound = _playerColorsAskedAboutAllianceInRound;
    return copy;
}

PlayerModelPtr PlayerModel::smartPartialCopyForUI() const {
    PlayerModelPtr copy = smartPartialCopy();
    copy->_species = cloneOf(_species);
    copy->_populationTrack = cloneOf(_populationTrack);
    copy->_influenceTrack = cloneOf(_influenceTrack);
    copy->_technologyTrack = cloneOf(_technologyTrack);
    copy->_shipParts = cloneOf(_shipParts);
    copy->_playerColorsAskedAboutAllianceInRound =
        _playerColorsAskedAboutAllianceInRound ? ModelUtil::copyOf(_playerColorsAskedAboutAllianceInRound.get())
                                               : nullptr;
    return copy;
}

bool PlayerModel::equals(const Value& other) const {
    auto model = other.as<PlayerModel>();
    if (!model) return false;
    auto same = [](const auto& a, const auto& b) { return ObjectUtil::equals(Value(a), Value(b)); };
    return same(_color, model->_color) && same(_profile, model->_profile) && same(_species, model->_species) &&
           _loser == model->_loser && _resources == model->_resources && _graveyards == model->_graveyards &&
           _fleet == model->_fleet && _currentColonyShips == model->_currentColonyShips &&
           _maximalColonyShips == model->_maximalColonyShips && _victoryPoints == model->_victoryPoints &&
           _mainActionsPerformed == model->_mainActionsPerformed &&
           same(_reputationTrack, model->_reputationTrack) && same(_populationTrack, model->_populationTrack) &&
           same(_influenceTrack, model->_influenceTrack) && same(_technologyTrack, model->_technologyTrack) &&
           same(_ambassadors, model->_ambassadors) && same(_shipParts, model->_shipParts) &&
           same(_actionHistory, model->_actionHistory) && same(_availableActions, model->_availableActions) &&
           _populationPlacesToResolveForGraveyard == model->_populationPlacesToResolveForGraveyard &&
           _orbitalsToResolveForGraveyard == model->_orbitalsToResolveForGraveyard &&
           same(_playerColorsAskedAboutAllianceInRound, model->_playerColorsAskedAboutAllianceInRound) &&
           same(_userData, model->_userData);
}

void PlayerModel::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_color), "color");
    output.writeObject(Value(_profile), "profile");
    output.writeObject(Value(_species), "species");
    output.writeBoolean(_loser, "loser");
    ModelUtil::writeIndexedInts(output, _resources, "resources");
    ModelUtil::writeIndexedInts(output, _graveyards, "graveyards");
    ModelUtil::writeIndexedInts(output, _fleet, "fleet");
    output.writeInt(_currentColonyShips, "currentColonyShips");
    output.writeInt(_maximalColonyShips, "maximalColonyShips");
    output.writeInt(_victoryPoints, "victoryPoints");
    output.writeInt(_mainActionsPerformed, "mainActionsPerformed");
    output.writeObject(Value(_reputationTrack), "reputationTrack");
    output.writeObject(Value(_populationTrack), "populationTrack");
    output.writeObject(Value(_influenceTrack), "influenceTrack");
    output.writeObject(Value(_technologyTrack), "technologyTrack");
    output.writeObject(Value(_ambassadors), "ambassadors");
    output.writeObject(Value(_shipParts), "shipParts");
    output.writeObject(Value(_actionHistory), "actionHistory");
    output.writeObject(Value(_availableActions), "availableActions");
    output.writeInt(_populationPlacesToResolveForGraveyard, "populationPlacesToResolveForGraveyard");
    output.writeInt(_orbitalsToResolveForGraveyard, "orbitalsToResolveForGraveyard");
    output.writeObject(Value(_playerColorsAskedAboutAllianceInRound), "playerColorsAskedAboutAllianceInRound");
    output.writeObject(Value(_userData), "userData");
}

void PlayerModel::readObject(orvik::object::ObjectInputStream& input) {
    // Everything is read before anything changes: a bad document leaves the
    // model as it was.
    auto color = input.readObjectAs<PlayerColor>("color");
    auto profile = input.readObjectAs<PlayerProfile>("profile");
    auto speciesProfile = input.readObjectAs<species::PlayerSpeciesProfile>("species");
    bool loser = input.readBoolean("loser");
    auto resources = ModelUtil::readIndexedInts<RESOURCE_TYPES_COUNT>(input, "resources");
    auto graveyards = ModelUtil::readIndexedInts<RESOURCE_TYPES_COUNT>(input, "graveyards");
    auto fleet = ModelUtil::readIndexedInts<SHIP_TYPES_COUNT>(input, "fleet");
    int32_t currentColonyShips = input.readInt("currentColonyShips");
    int32_t maximalColonyShips = input.readInt("maximalColonyShips");
    int32_t victoryPoints = input.readInt("victoryPoints");
    int32_t mainActionsPerformed = input.readInt("mainActionsPerformed");
    auto reputationTrack = input.readObjectAs<reputation::ReputationTrack>("reputationTrack");
    auto populationTrack = input.readObjectAs<population::PopulationTrack>("populationTrack");
    auto influenceTrack = input.readObjectAs<influence::InfluenceTrack>("influenceTrack");
    auto technologyTrack = input.readObjectAs<research::technologytrack::TechnologyTrack>("technologyTrack");
    auto ambassadors = ModelUtil::readOptionalList(input, "ambassadors");
    auto shipParts = input.readObjectAs<HashOrderedMultiSet>("shipParts");
    auto actionHistory = ModelUtil::readList(input, "actionHistory");
    auto availableActions = ModelUtil::readList(input, "availableActions");
    int32_t populationPlacesToResolveForGraveyard = input.readInt("populationPlacesToResolveForGraveyard");
    int32_t orbitalsToResolveForGraveyard = input.readInt("orbitalsToResolveForGraveyard");
    auto alliances = ModelUtil::readOptionalList(input, "playerColorsAskedAboutAllianceInRound");
    auto userData = input.readObjectAs<HashMap>("userData");

    _color = std::move(color);
    _profile = std::move(profile);
    _species = std::move(speciesProfile);
    _loser = loser;
    _resources = resources;
    _graveyards = graveyards;
    _fleet = fleet;
    _currentColonyShips = currentColonyShips;
    _maximalColonyShips = maximalColonyShips;
    _victoryPoints = victoryPoints;
    _mainActionsPerformed = mainActionsPerformed;
    _reputationTrack = std::move(reputationTrack);
    _populationTrack = std::move(populationTrack);
    _influenceTrack = std::move(influenceTrack);
    _technologyTrack = std::move(technologyTrack);
    _ambassadors = std::move(ambassadors);
    _shipParts = std::move(shipParts);
    _actionHistory = std::move(actionHistory);
    _availableActions = std::move(availableActions);
    _populationPlacesToResolveForGraveyard = populationPlacesToResolveForGraveyard;
    _orbitalsToResolveForGraveyard = orbitalsToResolveForGraveyard;
    _playerColorsAskedAboutAllianceInRound = std::move(alliances);
    _userData = std::move(userData);
}

}  // namespace tavimore::model::player
