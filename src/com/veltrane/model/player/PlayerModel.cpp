/*
 * Keeps one player's state: counts in arrays indexed by enum constants, tracks and lists behind
 * shared pointers, ship parts with counts, and keyed user data. A new model has only its ship part
 * set and two action lists; initialize fills in the rest from a species profile, or readObject
 * replaces the state from a document. The partial copies share some pointers with their source and
 * duplicate others, so how far a change reaches depends on the copy taken. Writing and reading
 * both refuse a model that has ship parts or user data.
 */
#include "com/veltrane/model/player/PlayerModel.h"

#include "com/veltrane/model/ModelUtil.h"
#include "com/veltrane/model/RecordSupport.h"
#include "com/veltrane/model/reputation/AmbassadorTile.h"
#include "com/veltrane/model/speciesability/BuildSpeciesAbility.h"
#include "com/veltrane/model/speciesability/ExploreSpeciesAbility.h"
#include "com/veltrane/model/speciesability/InfluenceSpeciesAbility.h"
#include "com/veltrane/model/speciesability/MoveSpeciesAbility.h"
#include "com/veltrane/model/speciesability/ResearchSpeciesAbility.h"
#include "com/veltrane/model/speciesability/UpgradeSpeciesAbility.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace com::veltrane::model::player {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerModel, "com.veltrane.model.player::PlayerModel", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

// The constant's index is used directly as the array position and is not checked, so the count
// arrays must be at least as long as their enum.
size_t slot(const orvik::enum_::Enum& constant) { return static_cast<size_t>(constant.index()); }

// A list a new model lacks and an initialised one holds: null or a list.
ArrayListPtr readOptionalList(orvik::object::ObjectInputStream& input, const std::string& key) {
    // Null is kept apart from a wrong kind: null is a valid state of a model not yet initialised,
    // while any other value that is not a list throws.
    Value value = input.readObject(key);
    if (value.isNull()) return nullptr;
    auto list = value.as<ArrayList>();
    if (!list) throw runtime::error::TypeError("value for key '" + key + "' is not a list");
    return list;
}

// Copies the list but not its elements, which both lists then share. A null source stays null, so
// that a copy of an uninitialised model still compares equal on this field.
ArrayListPtr copyOfList(const ArrayListPtr& source) {
    if (!source) return nullptr;
    auto list = std::make_shared<ArrayList>(source->size());
    list->addAll(*source);
    return list;
}

template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& source) {
    // The cast is unchecked and relies on clone returning an object of the source's own class.
    return source ? std::static_pointer_cast<T>(source->clone(nullptr)) : nullptr;
}

// Reads N integers stored under separate keys made of the prefix and the position: with prefix
// "fleet" the keys are "fleet0", "fleet1" and so on. It must form the keys just as writeInts does.
template <size_t N>
std::array<int32_t, N> readInts(orvik::object::ObjectInputStream& input, const std::string& prefix) {
    std::array<int32_t, N> values{};
    for (size_t i = 0; i < N; ++i) values[i] = input.readInt(prefix + std::to_string(i));
    return values;
}

template <size_t N>
void writeInts(orvik::object::ObjectOutputStream& output, const std::array<int32_t, N>& values,
               const std::string& prefix) {
    // The position in the key is the enum index, so reordering the enum's constants would give
    // stored counts another meaning.
    for (size_t i = 0; i < N; ++i) output.writeInt(values[i], prefix + std::to_string(i));
}

// An ability class missing from this list is left out of availableMainActions, so a new kind of
// main action has to be added here.
bool isMainAction(const Value& action) {
    using namespace speciesability;
    return action.is<ExploreSpeciesAbility>() || action.is<InfluenceSpeciesAbility>() ||
           action.is<ResearchSpeciesAbility>() || action.is<UpgradeSpeciesAbility>() ||
           action.is<BuildSpeciesAbility>() || action.is<MoveSpeciesAbility>();
}

}  // namespace

// These three pointers are dereferenced without a null check throughout the class, so they must be
// set from construction on. The tracks, the ambassadors and the alliance list stay null until
// initialize or readObject.
PlayerModel::PlayerModel()
    : _shipParts(std::make_shared<ShipPartSet>()),
      _actionHistory(std::make_shared<ArrayList>()),
      _availableActions(std::make_shared<ArrayList>()) {}

void PlayerModel::initialize(PlayerProfilePtr newProfile, std::shared_ptr<PlayerColor> newColor,
                             species::PlayerSpeciesProfilePtr speciesProfile) {
    // Checked before the first assignment, so a null species profile leaves the model unchanged.
    // Colour and profile are taken over without such a check.
    if (!speciesProfile) throw runtime::error::TypeError("speciesProfile must not be null");
    _color = std::move(newColor);
    _profile = std::move(newProfile);
    _species = std::move(speciesProfile);
    const species::PlayerSpeciesProfile& profile = *_species;

    // The starting counts overwrite what was there. Graveyards, victory points, the loser flag,
    // the action lists and the user data are not touched by initialize, which therefore does not
    // fully reset a used model.
    for (const auto& type : ResourceType::all()) _resources[slot(*type)] = profile.resourcesForType(*type);
    for (const auto& type : ship::ShipType::all()) _fleet[slot(*type)] = profile.beginShipsForType(*type);
    _currentColonyShips = profile.colonyShips();
    _maximalColonyShips = profile.colonyShips();

    _reputationTrack = std::make_shared<reputation::ReputationTrack>(profile.reputationPattern());

    _populationTrack = std::make_shared<population::PopulationTrack>(profile.populationPattern());
    // The new track is built from the pattern alone; the species' starting position for each
    // resource type has to be set on it afterwards.
    for (const auto& type : ResourceType::all()) {
        _populationTrack->changeIncomeIndexForResourceType(type, profile.populationIndexForType(*type));
    }

    _influenceTrack = std::make_shared<influence::InfluenceTrack>(profile.influencePattern());
    _influenceTrack->setInfluenceIndex(profile.startInfluenceIndex());

    _technologyTrack =
        std::make_shared<research::technologytrack::TechnologyTrack>(profile.technologyTrackPattern());
    // A species may come without a technology list. An element of the list that is null or not a
    // technology makes elementAt throw.
    if (const auto& technologies = profile.technologies()) {
        for (int32_t i = 0, n = technologies->size(); i < n; ++i) {
            _technologyTrack->addTechnology(
                ModelUtil::elementAt<research::technology::Technology>(*technologies, i));
        }
    }

    _ambassadors = std::make_shared<ArrayList>(COMMON_AMBASSADORS_COUNT);
    // A new set is made instead of clearing the old one, because a battle copy may share the old
    // one and would lose its parts.
    _shipParts = std::make_shared<ShipPartSet>();
    for (int32_t i = 0; i < COMMON_AMBASSADORS_COUNT; ++i) {
        // Each tile is an object of its own, but they all point to the player's one colour object,
        // so _color must be set before this loop.
        _ambassadors->add(std::make_shared<reputation::AmbassadorTile>(1, _color));
    }
    _playerColorsAskedAboutAllianceInRound = std::make_shared<ArrayList>();
}

int32_t PlayerModel::resourcesForType(const ResourceType& resourceType) const {
    return _resources[slot(resourceType)];
}

void PlayerModel::setResources(int32_t count, const ResourceType& resourceType) {
    _resources[slot(resourceType)] = count;
}

void PlayerModel::addResources(int32_t count, const ResourceType& resourceType) {
    int32_t& stored = _resources[slot(resourceType)];
    // There is no upper limit here: addInt cuts the sum to 32 bits, so 2147483647 plus 1 is stored
    // as -2147483648.
    stored = RecordSupport::addInt(stored, count);
}

void PlayerModel::subtractResource(int32_t count, const ResourceType& resourceType) {
    int32_t& stored = _resources[slot(resourceType)];
    // The count is widened before it is negated, because the negative of -2147483648 does not fit
    // into 32 bits. Nothing stops at zero: taking 5 from 2 stores -3, so callers must check the
    // stock first.
    stored = RecordSupport::addInt(stored, -static_cast<int64_t>(count));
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
    stored = RecordSupport::addInt(stored, count);
}

void PlayerModel::subtractShips(int32_t count, const ship::ShipType& shipType) {
    int32_t& stored = _fleet[slot(shipType)];
    // As with resources, the result may go below zero: taking 2 ships from 1 stores -1.
    stored = RecordSupport::addInt(stored, -static_cast<int64_t>(count));
}

ship::ShipPartPtr PlayerModel::shipPartForName(const std::string& name) const {
    int32_t position = shipPartIndexForName(name);
    // Gives the first part of that name, or null when there is none. The count belonging to it has
    // to be asked for separately.
    return position < 0 ? nullptr : (*_shipParts)[static_cast<size_t>(position)].part;
}

int32_t PlayerModel::shipPartIndexForName(const std::string& name) const {
    for (size_t i = 0; i < _shipParts->size(); ++i) {
        const auto& part = (*_shipParts)[i].part;
        // Entries with a null part are skipped, since they have no name to compare. The position
        // returned holds only until an entry is removed.
        if (part && part->name() == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// Finds a part by ObjectUtil::equals and not by pointer, so an equal part held by a different
// object is found too. Adding, removing and counting rest on this look-up, which keeps equal parts
// in one entry.
int32_t PlayerModel::shipPartPosition(const ship::ShipPartPtr& part) const {
    for (size_t i = 0; i < _shipParts->size(); ++i) {
        if (ObjectUtil::equals(Value(part), Value((*_shipParts)[i].part))) return static_cast<int32_t>(i);
    }
    return -1;
}

void PlayerModel::addShipPart(const ship::ShipPartPtr& part, int32_t count) {
    // A count of zero or less changes nothing, so a new entry starts with a count of at least 1.
    if (count < 1) return;
    int32_t position = shipPartPosition(part);
    if (position < 0) {
        _shipParts->push_back(ShipPartCount{part, count});
    } else {
        // The entry keeps the part object it was first added with and only its count grows: adding
        // 2 and then 3 of equal parts leaves one entry with count 5.
        int32_t& stored = (*_shipParts)[static_cast<size_t>(position)].count;
        stored = RecordSupport::addInt(stored, count);
    }
}

bool PlayerModel::removeShipPart(const ship::ShipPartPtr& part) {
    int32_t position = shipPartPosition(part);
    if (position < 0) return false;
    auto entry = _shipParts->begin() + position;
    // One call takes away one piece, and the entry goes with its last one: from count 2 the first
    // call leaves 1 and the second erases the entry. Erasing moves later entries down, so
    // positions obtained earlier no longer fit.
    if (--entry->count <= 0) _shipParts->erase(entry);
    return true;
}

int32_t PlayerModel::shipPartCount(const ship::ShipPartPtr& part) const {
    int32_t position = shipPartPosition(part);
    return position < 0 ? 0 : (*_shipParts)[static_cast<size_t>(position)].count;
}

// Counts the different parts, not the pieces: three of one part and one of another give 2. This is
// the limit for shipPartAt.
int32_t PlayerModel::shipPartsSize() const { return static_cast<int32_t>(_shipParts->size()); }

ship::ShipPartPtr PlayerModel::shipPartAt(int32_t position) const {
    // The position is signed, so a negative one must be refused before the cast to size_t would
    // turn it into a huge index.
    if (position < 0 || position >= shipPartsSize()) {
        throw runtime::error::RangeError("Index: " + std::to_string(position) +
                                         ", Size: " + std::to_string(shipPartsSize()));
    }
    return (*_shipParts)[static_cast<size_t>(position)].part;
}

void PlayerModel::rememberAction(const speciesability::ActionSpeciesAbilityPtr& action) {
    // Repeated actions are kept as separate entries, which countOfActionsInHistoryFor relies on to
    // count how often a kind was performed.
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
    // Stays null when no main action is available, so callers must test for null and not for an
    // empty list. Otherwise the result is a new list in the original order that shares its
    // elements with the model.
    ArrayListPtr result;
    for (int32_t i = 0, n = _availableActions->size(); i < n; ++i) {
        Value action = _availableActions->get(i);
        if (!isMainAction(action)) continue;
        if (!result) result = std::make_shared<ArrayList>();
        result->add(action);
    }
    return result;
}

void PlayerModel::setUserData(const Value& data, const std::string& key) {
    // Created on first use, because its mere existence makes writeObject refuse the model.
    if (!_userData) _userData = std::make_shared<UserData>();
    for (auto& [k, v] : *_userData) {
        // Replacing the value in place keeps each key unique, which both userDataForKey and
        // sameUserData count on.
        if (k == key) {
            v = data;
            return;
        }
    }
    _userData->emplace_back(key, data);
}

Value PlayerModel::userDataForKey(const std::string& key) const {
    if (_userData) {
        for (const auto& [k, v] : *_userData) {
            if (k == key) return v;
        }
    }
    // An absent key gives undefined, which a key stored with the value undefined would give as
    // well.
    return Value::undefined();
}

// The base of the other two copies. Species, ship parts, the alliance list and the population,
// influence and technology tracks are not taken over here, and the two counts still to resolve for
// the graveyard keep a new model's values.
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
    // The elements are added to the copy's own lists, so remembering an action on the copy or
    // clearing its history leaves the source's history alone.
    copy->_actionHistory->addAll(*_actionHistory);
    copy->_availableActions->addAll(*_availableActions);
    // Ambassadors and user data are shared, not copied: a tile added or a key set through one
    // model shows in the other. If the source has no user data yet, each model later creates its
    // own.
    copy->_ambassadors = _ambassadors;
    copy->_userData = _userData;
    // Cloned even in the base copy, so a change to the copy's reputation track does not reach the
    // source.
    copy->_reputationTrack = cloneOf(_reputationTrack);
    return copy;
}

PlayerModelPtr PlayerModel::smartPartialCopyForBattle() const {
    PlayerModelPtr copy = smartPartialCopy();
    copy->_species = cloneOf(_species);
    // Only the pointers are taken over from here on, which makes the copy cheap but ties it to the
    // source: adding a ship part to either model changes both. Only the species and the reputation
    // track are the copy's own objects.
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
    // Unlike the battle copy, this one gets its own tracks, so it can be changed without moving
    // the source's markers.
    copy->_populationTrack = cloneOf(_populationTrack);
    copy->_influenceTrack = cloneOf(_influenceTrack);
    copy->_technologyTrack = cloneOf(_technologyTrack);
    // The entries and counts are duplicated, while the part objects themselves stay shared.
    copy->_shipParts = std::make_shared<ShipPartSet>(*_shipParts);
    copy->_playerColorsAskedAboutAllianceInRound = copyOfList(_playerColorsAskedAboutAllianceInRound);
    return copy;
}

bool PlayerModel::sameShipParts(const ShipPartSet& a, const ShipPartSet& b) {
    if (a.size() != b.size()) return false;
    // Entries are compared position by position, so the same parts added in another order count as
    // different, unlike user data.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].count != b[i].count || !ObjectUtil::equals(Value(a[i].part), Value(b[i].part))) return false;
    }
    return true;
}

bool PlayerModel::sameUserData(const UserData* a, const UserData* b) {
    // Covers two null pointers as well as a store shared between a model and its partial copy.
    // Past this point a single null means the two differ.
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    // Order plays no part, as in a map.
    for (const auto& [key, value] : *a) {
        bool found = false;
        for (const auto& [otherKey, otherValue] : *b) {
            if (otherKey == key) {
                found = ObjectUtil::equals(value, otherValue);
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool PlayerModel::equals(const Value& other) const {
    auto model = other.as<PlayerModel>();
    if (!model) return false;
    // Wraps both sides as values, so tracks, lists and colours are compared by ObjectUtil::equals
    // instead of by pointer, and fields that are null can be passed too.
    auto same = [](const auto& a, const auto& b) { return ObjectUtil::equals(Value(a), Value(b)); };
    return same(_color, model->_color) && same(_profile, model->_profile) && same(_species, model->_species) &&
           _loser == model->_loser && _resources == model->_resources && _graveyards == model->_graveyards &&
           _fleet == model->_fleet && _currentColonyShips == model->_currentColonyShips &&
           _maximalColonyShips == model->_maximalColonyShips && _victoryPoints == model->_victoryPoints &&
           _mainActionsPerformed == model->_mainActionsPerformed &&
           same(_reputationTrack, model->_reputationTrack) && same(_populationTrack, model->_populationTrack) &&
           same(_influenceTrack, model->_influenceTrack) && same(_technologyTrack, model->_technologyTrack) &&
           same(_ambassadors, model->_ambassadors) && sameShipParts(*_shipParts, *model->_shipParts) &&
           same(_actionHistory, model->_actionHistory) && same(_availableActions, model->_availableActions) &&
           _populationPlacesToResolveForGraveyard == model->_populationPlacesToResolveForGraveyard &&
           _orbitalsToResolveForGraveyard == model->_orbitalsToResolveForGraveyard &&
           same(_playerColorsAskedAboutAllianceInRound, model->_playerColorsAskedAboutAllianceInRound) &&
           sameUserData(_userData.get(), model->_userData.get());
}

void PlayerModel::writeObject(orvik::object::ObjectOutputStream& output) const {
    // Check first what cannot be stored yet, so that nothing is half written.
    if (!_shipParts->empty()) {
        throw runtime::error::IllegalOperationError(
            "a player model's ship parts cannot be written before the hash collections exist");
    }
    if (_userData) {
        throw runtime::error::IllegalOperationError(
            "a player model's user data cannot be written before the hash collections exist");
    }
    output.writeObject(Value(_color), "color");
    output.writeObject(Value(_profile), "profile");
    output.writeObject(Value(_species), "species");
    output.writeBoolean(_loser, "loser");
    writeInts(output, _resources, "resources");
    writeInts(output, _graveyards, "graveyards");
    writeInts(output, _fleet, "fleet");
    output.writeInt(_currentColonyShips, "currentColonyShips");
    output.writeInt(_maximalColonyShips, "maximalColonyShips");
    output.writeInt(_victoryPoints, "victoryPoints");
    output.writeInt(_mainActionsPerformed, "mainActionsPerformed");
    output.writeObject(Value(_reputationTrack), "reputationTrack");
    output.writeObject(Value(_populationTrack), "populationTrack");
    output.writeObject(Value(_influenceTrack), "influenceTrack");
    output.writeObject(Value(_technologyTrack), "technologyTrack");
    output.writeObject(Value(_ambassadors), "ambassadors");
    // The key is written with null although there is nothing to store, matching readObject, which
    // asks for it and accepts only null.
    output.writeObject(Value(nullptr), "shipParts");
    output.writeObject(Value(_actionHistory), "actionHistory");
    output.writeObject(Value(_availableActions), "availableActions");
    output.writeInt(_populationPlacesToResolveForGraveyard, "populationPlacesToResolveForGraveyard");
    output.writeInt(_orbitalsToResolveForGraveyard, "orbitalsToResolveForGraveyard");
    output.writeObject(Value(_playerColorsAskedAboutAllianceInRound), "playerColorsAskedAboutAllianceInRound");
    output.writeObject(Value(nullptr), "userData");
}

void PlayerModel::readObject(orvik::object::ObjectInputStream& input) {
    // Everything is read before anything changes: a bad document leaves the
    // model as it was.
    auto color = input.readObjectAs<PlayerColor>("color");
    auto profile = input.readObjectAs<PlayerProfile>("profile");
    auto speciesProfile = input.readObjectAs<species::PlayerSpeciesProfile>("species");
    bool loser = input.readBoolean("loser");
    auto resources = readInts<RESOURCE_TYPES_COUNT>(input, "resources");
    auto graveyards = readInts<RESOURCE_TYPES_COUNT>(input, "graveyards");
    auto fleet = readInts<SHIP_TYPES_COUNT>(input, "fleet");
    int32_t currentColonyShips = input.readInt("currentColonyShips");
    int32_t maximalColonyShips = input.readInt("maximalColonyShips");
    int32_t victoryPoints = input.readInt("victoryPoints");
    int32_t mainActionsPerformed = input.readInt("mainActionsPerformed");
    auto reputationTrack = input.readObjectAs<reputation::ReputationTrack>("reputationTrack");
    auto populationTrack = input.readObjectAs<population::PopulationTrack>("populationTrack");
    auto influenceTrack = input.readObjectAs<influence::InfluenceTrack>("influenceTrack");
    auto technologyTrack = input.readObjectAs<research::technologytrack::TechnologyTrack>("technologyTrack");
    // May be null, as in a model written before it was initialised. The two action lists below
    // exist from construction on, so for them null is an error.
    auto ambassadors = readOptionalList(input, "ambassadors");
    if (!input.readObject("shipParts").isNull()) {
        throw runtime::error::IllegalOperationError(
            "a player model's ship parts cannot be read before the hash collections exist");
    }
    auto actionHistory = ModelUtil::readList(input, "actionHistory");
    auto availableActions = ModelUtil::readList(input, "availableActions");
    int32_t populationPlacesToResolveForGraveyard = input.readInt("populationPlacesToResolveForGraveyard");
    int32_t orbitalsToResolveForGraveyard = input.readInt("orbitalsToResolveForGraveyard");
    auto alliances = readOptionalList(input, "playerColorsAskedAboutAllianceInRound");
    if (!input.readObject("userData").isNull()) {
        throw runtime::error::IllegalOperationError(
            "a player model's user data cannot be read before the hash collections exist");
    }

    // Nothing is read from the document after this point, so the errors a bad document can raise
    // have already been thrown.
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
    // A new set, not a cleared one, so that a battle copy sharing the old set keeps its parts.
    _shipParts = std::make_shared<ShipPartSet>();
    _actionHistory = std::move(actionHistory);
    _availableActions = std::move(availableActions);
    _populationPlacesToResolveForGraveyard = populationPlacesToResolveForGraveyard;
    _orbitalsToResolveForGraveyard = orbitalsToResolveForGraveyard;
    _playerColorsAskedAboutAllianceInRound = std::move(alliances);
    // Drops only this model's hold on the store; a partial copy sharing it keeps its data.
    _userData.reset();
}

}  // namespace com::veltrane::model::player
