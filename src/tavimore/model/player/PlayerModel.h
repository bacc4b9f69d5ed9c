#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "orvik/record/Record.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace tavimore::model::player {

class PlayerModel;
using PlayerModelPtr = std::shared_ptr<PlayerModel>;

// The whole state of one seat in one game: colour, profile, species profile,
// stored resources, graveyard cubes, ships in play, colony ships, the four
// tracks, its own ambassador tiles, the ship parts it may place, victory
// points, the actions chosen this round and those offered for the current
// choice. Plain data: the mutators apply what they are given and every
// limit, cost and legality check is the rules'.
//
// The model owns its arrays, lists, part set and tracks; the profile, the
// species profile, the parts, the actions and the tiles are shared objects.
// Whole copies go through the object stream; partial copies are the three
// smartPartialCopy operations.
class PlayerModel : public orvik::record::Record<PlayerModel,
                                                 runtime::Object,
                                                 orvik::object::Serializable,
                                                 orvik::object::Equalable> {
    ORVIK_CLASS(PlayerModel)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: every stored field (the field table in PlayerModel.cpp: colour,
    // profile, species, loser, the arrays, the counters, the tracks,
    // ambassadors, parts with order and counts, history, offered actions,
    // the graveyard counters, the alliance list and the user data).
    static const orvik::record::FieldTable<PlayerModel>& fields();

    // Ambassador tiles every player starts with.
    static constexpr int32_t COMMON_AMBASSADORS_COUNT = 3;
    static constexpr int32_t RESOURCE_TYPES_COUNT = 3;
    static constexpr int32_t SHIP_TYPES_COUNT = 4;

    // Arrays at zero, empty action lists, everything else absent.
    PlayerModel();

    // Fills a new model for a game start from the species profile, which is
    // kept (not copied): storage, ships in play, colony ships, the four
    // tracks from the profile's patterns (population indexes, influence
    // position and start technologies applied), three 1-point ambassador
    // tiles of the player's colour, empty part set and alliance list. A
    // null species profile is a type error.
    void initialize(PlayerProfilePtr newProfile, std::shared_ptr<PlayerColor> newColor,
                    species::PlayerSpeciesProfilePtr speciesProfile);

    // Stored resources; counts may go below zero (callers check first).
    int32_t resourcesForType(const ResourceType& resourceType) const;
    void setResources(int32_t count, const ResourceType& resourceType);
    void addResources(int32_t count, const ResourceType& resourceType);
    void subtractResource(int32_t count, const ResourceType& resourceType);
    // Population cubes lost in battle, waiting until clean-up.
    int32_t graveyardsResourcesForType(const ResourceType& resourceType) const;
    void setGraveyardsResources(int32_t count, const ResourceType& resourceType);
    // Ships in play.
    int32_t shipsForType(const ship::ShipType& shipType) const;
    void setShips(int32_t count, const ship::ShipType& shipType);
    void addShips(int32_t count, const ship::ShipType& shipType);
    void subtractShips(int32_t count, const ship::ShipType& shipType);

    // The first part of the set, in its order, with that name, or null (also
    // while there is no set). An element that is not a part is a type error.
    ship::ShipPartPtr shipPartForName(const std::string& name) const;
    // That part's position among the set's distinct parts, or -1.
    int32_t shipPartIndexForName(const std::string& name) const;

    // Action history since the last clearHistory, oldest first.
    void rememberAction(const speciesability::ActionSpeciesAbilityPtr& action);
    void clearHistory();
    // History entries that are instances of the class (subclasses included).
    int32_t countOfActionsInHistoryFor(const runtime::ClassInfo& abilityClass) const;
    // A new list of the offered explore, influence, research, upgrade, build
    // and move actions in their order, or null when there is none.
    orvik::collection::TypedListPtr<speciesability::ActionSpeciesAbility> availableMainActions() const;

    // Free per-player data under text keys: the map is made at the first
    // setUserData (value first, key second).
    void setUserData(const runtime::Value& data, const std::string& key);
    // The value stored under the key; null when the key or the whole map is
    // absent (userData()->containsKey tells a stored null apart).
    runtime::Value userDataForKey(const std::string& key) const;
    // The live map, or null before the first setUserData.
    const orvik::collection::HashMapPtr& userData() const noexcept { return _userData; }

    void assignPlayerProfile(PlayerProfilePtr newPlayerProfile) { _profile = std::move(newPlayerProfile); }

    const std::shared_ptr<PlayerColor>& color() const noexcept { return _color; }
    const PlayerProfilePtr& profile() const noexcept { return _profile; }
    void setProfile(PlayerProfilePtr value) { _profile = std::move(value); }
    const species::PlayerSpeciesProfilePtr& species() const noexcept { return _species; }
    bool loser() const noexcept { return _loser; }
    void setLoser(bool value) noexcept { _loser = value; }
    int32_t currentColonyShips() const noexcept { return _currentColonyShips; }
    void setCurrentColonyShips(int32_t value) noexcept { _currentColonyShips = value; }
    int32_t maximalColonyShips() const noexcept { return _maximalColonyShips; }
    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    void setVictoryPoints(int32_t value) noexcept { _victoryPoints = value; }
    int32_t mainActionsPerformed() const noexcept { return _mainActionsPerformed; }
    void setMainActionsPerformed(int32_t value) noexcept { _mainActionsPerformed = value; }
    const reputation::ReputationTrackPtr& reputationTrack() const noexcept { return _reputationTrack; }
    const population::PopulationTrackPtr& populationTrack() const noexcept { return _populationTrack; }
    const influence::InfluenceTrackPtr& influenceTrack() const noexcept { return _influenceTrack; }
    const research::technologytrack::TechnologyTrackPtr& technologyTrack() const noexcept { return _technologyTrack; }
    // The live lists.
    const orvik::collection::TypedListPtr<reputation::AmbassadorTile>& ambassadors() const noexcept {
        return _ambassadors;
    }
    void setAmbassadors(orvik::collection::TypedListPtr<reputation::AmbassadorTile> value) {
        _ambassadors = std::move(value);
    }
    // The parts the player may place, in order of first arrival, each with
    // its placements left (ShipPart elements); null in a new model until
    // initialize, readObject or the rules give it one.
    const orvik::collection::HashOrderedMultiSetPtr& shipParts() const noexcept { return _shipParts; }
    void setShipParts(orvik::collection::HashOrderedMultiSetPtr value) { _shipParts = std::move(value); }
    int32_t populationPlacesToResolveForGraveyard() const noexcept { return _populationPlacesToResolveForGraveyard; }
    void setPopulationPlacesToResolveForGraveyard(int32_t value) noexcept {
        _populationPlacesToResolveForGraveyard = value;
    }
    int32_t orbitalsToResolveForGraveyard() const noexcept { return _orbitalsToResolveForGraveyard; }
    void setOrbitalsToResolveForGraveyard(int32_t value) noexcept { _orbitalsToResolveForGraveyard = value; }
    const orvik::collection::TypedListPtr<PlayerColor>& playerColorsAskedAboutAllianceInRound() const noexcept {
        return _playerColorsAskedAboutAllianceInRound;
    }
    void setPlayerColorsAskedAboutAllianceInRound(orvik::collection::TypedListPtr<PlayerColor> value) {
        _playerColorsAskedAboutAllianceInRound = std::move(value);
    }
    const orvik::collection::TypedListPtr<speciesability::ActionSpeciesAbility>& actionHistory() const noexcept {
        return _actionHistory;
    }
    const orvik::collection::TypedListPtr<speciesability::SpeciesAbility>& availableActions() const noexcept {
        return _availableActions;
    }

    // The shared first step of both partial copies: the same colour,
    // profile, ambassador list and user data; the values and arrays copied;
    // new action lists with the same actions; a clone of the reputation
    // track. Species, the other tracks, the part set and the alliance list
    // are not set, and both graveyard counters are 0.
    PlayerModelPtr smartPartialCopy() const;
    // smartPartialCopy, a clone of the species profile, and the same
    // population, influence and technology tracks, part set and alliance
    // list: the look-ahead of a battle changes those of this model.
    PlayerModelPtr smartPartialCopyForBattle() const;
    // smartPartialCopy, a clone of the species profile and of each track, a
    // new part set with the same parts, counts and order, and a new alliance
    // list with the same colours.
    PlayerModelPtr smartPartialCopyForUI() const;

private:
    std::shared_ptr<PlayerColor> _color;
    PlayerProfilePtr _profile;
    species::PlayerSpeciesProfilePtr _species;
    bool _loser = false;
    int32_t _currentColonyShips = 0;
    int32_t _maximalColonyShips = 0;
    int32_t _victoryPoints = 0;
    int32_t _mainActionsPerformed = 0;
    reputation::ReputationTrackPtr _reputationTrack;
    population::PopulationTrackPtr _populationTrack;
    influence::InfluenceTrackPtr _influenceTrack;
    research::technologytrack::TechnologyTrackPtr _technologyTrack;
    orvik::collection::TypedListPtr<reputation::AmbassadorTile> _ambassadors;
    orvik::collection::HashOrderedMultiSetPtr _shipParts;
    int32_t _populationPlacesToResolveForGraveyard = 0;
    int32_t _orbitalsToResolveForGraveyard = 0;
    orvik::collection::TypedListPtr<PlayerColor> _playerColorsAskedAboutAllianceInRound;
    orvik::collection::HashMapPtr _userData;
    std::array<int32_t, RESOURCE_TYPES_COUNT> _resources{};
    std::array<int32_t, RESOURCE_TYPES_COUNT> _graveyards{};
    std::array<int32_t, SHIP_TYPES_COUNT> _fleet{};
    orvik::collection::TypedListPtr<speciesability::ActionSpeciesAbility> _actionHistory;
    orvik::collection::TypedListPtr<speciesability::SpeciesAbility> _availableActions;
};

}  // namespace tavimore::model::player
