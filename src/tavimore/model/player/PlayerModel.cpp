/*
 * Holds one player's game state and the operations that fill, change, search and partly copy it.
 * The constructor applies the field table's defaults, and initialize then builds the tracks, tiles
 * and part set from a species profile. Counts per resource or ship type sit in fixed arrays
 * addressed by the enum constant's index. The field table drives the defaults and the stored form.
 * The partial copies start from a default model and differ in which objects they clone and which
 * they share with the source, so a change inside a shared object shows in both models.
 */
#include "tavimore/model/player/PlayerModel.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::player {

using orvik::collection::HashMap;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::record::FieldTable;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerModel, "com.veltrane.model.player::PlayerModel", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

// The index goes into the arrays unchecked, so resource types must have indexes 0 to 2 and ship
// types 0 to 3. A new constant needs the matching count in the header raised.
size_t slot(const orvik::enum_::Enum& constant) { return static_cast<size_t>(constant.index()); }

// Clones without a cloning context; null stays null. The static cast relies on clone returning an
// object of the source's own class.
template <class T>
std::shared_ptr<T> cloneOf(const std::shared_ptr<T>& source) {
    return source ? std::static_pointer_cast<T>(source->clone(nullptr)) : nullptr;
}

// The action as a main action (explore, influence, research, upgrade, build
// or move), or null.
speciesability::ActionSpeciesAbilityPtr mainAction(const speciesability::SpeciesAbilityPtr& action) {
    using namespace speciesability;
    // A null action needs no test of its own: every dynamic_cast of a null pointer gives null, so
    // the result is null too.
    auto* a = action.get();
    bool main = dynamic_cast<ExploreSpeciesAbility*>(a) || dynamic_cast<InfluenceSpeciesAbility*>(a) ||
                dynamic_cast<ResearchSpeciesAbility*>(a) || dynamic_cast<UpgradeSpeciesAbility*>(a) ||
                dynamic_cast<BuildSpeciesAbility*>(a) || dynamic_cast<MoveSpeciesAbility*>(a);
    return main ? std::static_pointer_cast<ActionSpeciesAbility>(action) : nullptr;
}

}  // namespace

// The defaults include the two action lists, which other methods use without a null test.
PlayerModel::PlayerModel() { fields().setDefaults(*this); }

const FieldTable<PlayerModel>& PlayerModel::fields() {
    using M = PlayerModel;
    // Built once and shared by all models. The strings are the stored keys and their order is the
    // key order, so renaming or moving one changes the stored form. A new member needs an entry
    // here to be stored and compared, and a decision in the partial copies as well.
    static const FieldTable<M> table =
        FieldTable<M>()
            .enumConstant("color", &M::_color)
            .object("profile", &M::_profile)
            .object("species", &M::_species)
            .boolean("loser", &M::_loser)
            .indexedInts("resources", &M::_resources)
            .indexedInts("graveyards", &M::_graveyards)
            .indexedInts("fleet", &M::_fleet)
            .intField("currentColonyShips", &M::_currentColonyShips)
            .intField("maximalColonyShips", &M::_maximalColonyShips)
            .intField("victoryPoints", &M::_victoryPoints)
            .intField("mainActionsPerformed", &M::_mainActionsPerformed)
            .object("reputationTrack", &M::_reputationTrack)
            .object("populationTrack", &M::_populationTrack)
            .object("influenceTrack", &M::_influenceTrack)
            .object("technologyTrack", &M::_technologyTrack)
            .optionalList("ambassadors", &M::_ambassadors)
            .object("shipParts", &M::_shipParts)
            .ownedList("actionHistory", &M::_actionHistory)
            .ownedList("availableActions", &M::_availableActions)
            .intField("populationPlacesToResolveForGraveyard", &M::_populationPlacesToResolveForGraveyard)
            .intField("orbitalsToResolveForGraveyard", &M::_orbitalsToResolveForGraveyard)
            .optionalList("playerColorsAskedAboutAllianceInRound", &M::_playerColorsAskedAboutAllianceInRound)
            .optionalMap("userData", &M::_userData);
    return table;
}

void PlayerModel::initialize(PlayerProfilePtr newProfile, std::shared_ptr<PlayerColor> newColor,
                             species::PlayerSpeciesProfilePtr speciesProfile) {
    // Tested before anything is assigned, so this failure leaves the model as it was.
    if (!speciesProfile) throw runtime::error::TypeError("speciesProfile must not be null");
    _color = std::move(newColor);
    _profile = std::move(newProfile);
    _species = std::move(speciesProfile);
    // Read through the member, because the parameter is empty after the move.
    const species::PlayerSpeciesProfile& profile = *_species;

    for (const auto& type : ResourceType::all()) _resources[slot(*type)] = profile.resourcesForType(*type);
    for (const auto& type : ship::ShipType::all()) _fleet[slot(*type)] = profile.beginShipsForType(*type);
    _currentColonyShips = profile.colonyShips();
    _maximalColonyShips = profile.colonyShips();

    _reputationTrack = std::make_shared<reputation::ReputationTrack>(profile.reputationPattern());

    _populationTrack = std::make_shared<population::PopulationTrack>(profile.populationPattern());
    // The track is built from its pattern alone; the species' own income indexes are applied on
    // top, type by type.
    for (const auto& type : ResourceType::all()) {
        _populationTrack->changeIncomeIndexForResourceType(type, profile.populationIndexForType(*type));
    }

    _influenceTrack = std::make_shared<influence::InfluenceTrack>(profile.influencePattern());
    _influenceTrack->setInfluenceIndex(profile.startInfluenceIndex());

    _technologyTrack =
        std::make_shared<research::technologytrack::TechnologyTrack>(profile.technologyTrackPattern());
    // A profile without a technology list leaves the new track as its pattern made it.
    if (const auto& technologies = profile.technologies()) {
        int32_t index = 0;
        for (const auto& technology : *technologies) {
            // The index serves the message alone and counts from 0: a null third entry is reported
            // as list element 2.
            if (!technology) {
                throw runtime::error::TypeError("list element " + std::to_string(index) + " is not a Technology");
            }
            _technologyTrack->addTechnology(technology);
            ++index;
        }
    }

    _ambassadors = TypedList<reputation::AmbassadorTile>::create(COMMON_AMBASSADORS_COUNT);
    _shipParts = HashOrderedMultiSet::create();
    for (int32_t i = 0; i < COMMON_AMBASSADORS_COUNT; ++i) {
        // Each pass makes a separate tile worth 1 point. It takes _color because newColor was
        // emptied by the move above.
        _ambassadors->add(std::make_shared<reputation::AmbassadorTile>(1, _color));
    }
    _playerColorsAskedAboutAllianceInRound = TypedList<PlayerColor>::create();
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
    // Widened before negating, since the lowest int32_t has no positive counterpart in 32 bits:
    // -2147483648 becomes 2147483648 here.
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
    // Negated in 64 bits for the same reason as in subtractResource.
    stored = ModelUtil::addInt(stored, -static_cast<int64_t>(count));
}

ship::ShipPartPtr PlayerModel::shipPartForName(const std::string& name) const {
    // A missing part set also gives -1, so _shipParts is not dereferenced below when it is null.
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
    // Keeps the same action object; the partial copies' histories refer to it too.
    _actionHistory->add(action);
}

// Empties the list in place, so a reference obtained from actionHistory() sees it empty.
void PlayerModel::clearHistory() { _actionHistory->clear(); }

int32_t PlayerModel::countOfActionsInHistoryFor(const runtime::ClassInfo& abilityClass) const {
    int32_t count = 0;
    for (const auto& action : *_actionHistory) {
        // Null entries are skipped. With two explore actions, a null and a build, asking for the
        // explore class gives 2.
        if (action && abilityClass.isInstance(*action)) ++count;
    }
    return count;
}

// The list is made at the first match, which is why no match gives null and not an empty list.
// Offers of influence, null and build give influence, build.
TypedListPtr<speciesability::ActionSpeciesAbility> PlayerModel::availableMainActions() const {
    TypedListPtr<speciesability::ActionSpeciesAbility> result;
    for (const auto& offered : *_availableActions) {
        auto action = mainAction(offered);
        if (!action) continue;
        if (!result) result = TypedList<speciesability::ActionSpeciesAbility>::create();
        result->add(action);
    }
    return result;
}

void PlayerModel::setUserData(const Value& data, const std::string& key) {
    // Partial copies share an existing map, so an entry put through one model shows in the other.
    // If a copy was taken before the map existed, each model makes its own.
    if (!_userData) _userData = HashMap::create();
    _userData->put(Value(key), data);
}

Value PlayerModel::userDataForKey(const std::string& key) const {
    return _userData ? _userData->get(Value(key)) : Value(nullptr);
}

PlayerModelPtr PlayerModel::smartPartialCopy() const {
    // The constructor has already made the copy's two action lists, so addAll below fills lists
    // separate from this model's.
    auto copy = orvik::memory::makeShared<PlayerModel>();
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
    // The list and the map are shared, not copied: adding a tile through either model changes
    // both.
    copy->_ambassadors = _ambassadors;
    copy->_userData = _userData;
    copy->_reputationTrack = cloneOf(_reputationTrack);
    return copy;
}

PlayerModelPtr PlayerModel::smartPartialCopyForBattle() const {
    PlayerModelPtr copy = smartPartialCopy();
    copy->_species = cloneOf(_species);
    // These stay the same objects, so moving the influence position through the copy moves it in
    // this model. Replacing a pointer in one model leaves the other's alone.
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
    // Clones let the copy's tracks change without touching this model's positions. The ambassador
    // list and user data remain shared from smartPartialCopy.
    copy->_populationTrack = cloneOf(_populationTrack);
    copy->_influenceTrack = cloneOf(_influenceTrack);
    copy->_technologyTrack = cloneOf(_technologyTrack);
    copy->_shipParts = cloneOf(_shipParts);
    // An absent list stays absent in the copy; otherwise the new list holds the same colour
    // constants.
    if (_playerColorsAskedAboutAllianceInRound) {
        copy->_playerColorsAskedAboutAllianceInRound = TypedList<PlayerColor>::create();
        copy->_playerColorsAskedAboutAllianceInRound->addAll(*_playerColorsAskedAboutAllianceInRound);
    }
    return copy;
}

}  // namespace tavimore::model::player
