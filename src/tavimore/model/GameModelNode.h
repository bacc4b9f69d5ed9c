#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesProfile.h"
#include "tavimore/model/species/profile/AncientProfile.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {

class GameModelNode;
using GameModelNodePtr = std::shared_ptr<GameModelNode>;

// The whole state of one game: the players, the board, the sector stacks
// with their discard piles, the technology deck and the research track, the
// discovery and reputation supplies, the ship parts in play, the turn order,
// the round and phase, and the battle in progress. It holds data and answers
// look-ups; every rule is the rules' and the game states'.
//
// A scene node named "GameModel" ("GameRoot://GameModel") that never holds
// children. Whole copies go through the object stream (40 keys, see
// writeObject); the two partial copies rebuild what a simulation changes
// and share the catalogues and decks with the source.
//
// The node owns its lists; the records in them are shared, the ancient
// profile with the species factory. Every list accessor answers the live
// list, which callers change in place.
class GameModelNode : public orvik::record::Record<GameModelNode,
                                                   quandrel::core::ContainerNode,
                                                   orvik::object::Serializable,
                                                   orvik::object::Equalable> {
    ORVIK_CLASS(GameModelNode)
public:
    // The stored form is the field table in GameModelNode.cpp (40 keys, the
    // colour slots "playerModelsByColor0" to "6"). Equality compares every
    // stored field, not the node's name or place in the tree. Reading checks
    // all keys before it changes a field: a missing key, an integer of
    // another kind, a list that is none, not a list or holds another class,
    // or a record of another class leaves the model as it was.
    static const orvik::record::FieldTable<GameModelNode>& fields();

    // Fleet indexes that battle requests carry.
    static constexpr int32_t DEFENDER_FLEET_INDEX = 0;
    static constexpr int32_t ATTACKER_FLEET_INDEX = 1;
    // currentHexIdxWithDiscovery while no discovery is being resolved.
    static constexpr int32_t NO_HEX_INDEX = -2147483647 - 1;
    static constexpr int32_t PLAYER_COLORS_COUNT = 7;

    // Lists absent, numbers 0, no discovery cell, seven empty colour slots.
    GameModelNode();

    // Fills every field for a game start: each list is copied into a new
    // list of the model's own, the board and the ancient profile are kept
    // themselves, the research track is new and empty, the turn order is
    // the players' colours in order with the first one to move. The players
    // must have distinct colours.
    void initialize(const orvik::collection::Collection& players, const orvik::collection::Collection& technologies,
                    const orvik::collection::Collection& deck, board::BoardModelPtr board,
                    const orvik::collection::Collection& inner, const orvik::collection::Collection& middle,
                    const orvik::collection::Collection& outer, const orvik::collection::Collection& reputationTiles,
                    const orvik::collection::Collection& discoveries, const orvik::collection::Collection& shipParts,
                    const orvik::collection::Collection& shipPartsFromDiscoveries,
                    species::profile::AncientProfilePtr ancientProfile, int32_t maximalRound);

    // Look-ups; none changes the model.
    // The player in the colour's slot; null for Ancient, a colour not in the
    // game, or a null colour.
    player::PlayerModelPtr playerModelForColor(const std::shared_ptr<PlayerColor>& color) const;
    // The first player whose species profile has that name, or null.
    player::PlayerModelPtr playerModelForSpeciesName(const std::string& name) const;
    // Ancient: the ancient profile; otherwise the species profile of that
    // colour's player. A colour not in the game is a type error.
    species::SpeciesProfilePtr speciesProfileForPlayerColor(const std::shared_ptr<PlayerColor>& color) const;
    // The design of that type of the colour's species profile (Ancient: the
    // ancient profile's).
    ship::ShipPtr shipDesignForTypeAndPlayerColor(const ship::ShipType& shipType,
                                                  const std::shared_ptr<PlayerColor>& color) const;
    // The first tile with the number in the stacks, then the discard piles
    // (inner, middle, outer each); tiles on the board are not searched.
    board::sector::SectorPtr sectorForSectorNumber(int32_t sectorNumber) const;
    research::technology::TechnologyPtr technologyWithName(const std::string& name) const;
    // The technology at that index of technologies (the list's range error outside).
    research::technology::TechnologyPtr technologyForIdx(int32_t index) const;
    // The first index holding an equal technology (all copies of a kind
    // answer the index of the first), or -1.
    int32_t idxForTechnology(const research::technology::TechnologyPtr& technology) const;
    int32_t idxForTechnologyName(const std::string& name) const;
    // The first part of the name in shipParts, else in shipPartsFromDiscoveries, or null.
    ship::ShipPartPtr shipPartForName(const std::string& name) const;
    // The battle's defender (0) or attacker (1) fleet, null for any other
    // index. Without a battle in progress a type error.
    combat::FleetPtr fleetAtFleetIndex(int32_t index) const;
    // 0 or 1 when the fleet is that very object of the battle, else -1.
    // Without a battle in progress a type error.
    int32_t fleetIndexForFleet(const combat::FleetPtr& fleet) const;

    // Mutators.
    void passWithPlayerColor(const std::shared_ptr<PlayerColor>& color);
    // Removes the first equal colour; nothing when absent.
    void removePlayerColorFromPlayerOrder(const std::shared_ptr<PlayerColor>& color);
    void removePlayerColorFromPassOrder(const std::shared_ptr<PlayerColor>& color);

    // Read-only properties (the live objects).
    const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels() const noexcept { return _playerModels; }
    const species::profile::AncientProfilePtr& ancientSpecies() const noexcept { return _ancientSpecies; }
    const research::ResearchTrackPtr& researchTrack() const noexcept { return _researchTrack; }
    const board::BoardModelPtr& boardModel() const noexcept { return _boardModel; }
    const combat::HitListPtr& hits() const noexcept { return _hits; }
    const orvik::collection::TypedListPtr<research::technology::Technology>& technologiesInDeck() const noexcept {
        return _technologiesInDeck;
    }
    const orvik::collection::HashOrderedMultiSetPtr& lastAddedTechnologies() const noexcept {
        return _lastAddedTechnologies;
    }
    const orvik::collection::TypedListPtr<research::technology::Technology>& technologies() const noexcept {
        return _technologies;
    }
    const orvik::collection::TypedListPtr<PlayerColor>& passOrder() const noexcept { return _passOrder; }
    // Reserved slots; nothing sets them.
    const combat::FleetPtr& attackerFleet() const noexcept { return _attackerFleet; }
    const combat::FleetPtr& defenderFleet() const noexcept { return _defenderFleet; }

    // Read and write properties: each setter stores what it is given.
    const orvik::collection::TypedListPtr<PlayerColor>& playerOrder() const noexcept { return _playerOrder; }
    void setPlayerOrder(orvik::collection::TypedListPtr<PlayerColor> value) noexcept {
        _playerOrder = std::move(value);
    }
    const std::shared_ptr<PlayerColor>& traitorPlayerColor() const noexcept { return _traitorPlayerColor; }
    void setTraitorPlayerColor(std::shared_ptr<PlayerColor> value) noexcept {
        _traitorPlayerColor = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& innerSectors() const noexcept {
        return _innerSectors;
    }
    void setInnerSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _innerSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& middleSectors() const noexcept {
        return _middleSectors;
    }
    void setMiddleSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _middleSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& outerSectors() const noexcept {
        return _outerSectors;
    }
    void setOuterSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _outerSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& allOuterSectors() const noexcept {
        return _allOuterSectors;
    }
    void setAllOuterSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _allOuterSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& exploredOuterSectors() const noexcept {
        return _exploredOuterSectors;
    }
    void setExploredOuterSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _exploredOuterSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& discardInnerSectors() const noexcept {
        return _discardInnerSectors;
    }
    void setDiscardInnerSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _discardInnerSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& discardMiddleSectors() const noexcept {
        return _discardMiddleSectors;
    }
    void setDiscardMiddleSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _discardMiddleSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<board::sector::Sector>& discardOuterSectors() const noexcept {
        return _discardOuterSectors;
    }
    void setDiscardOuterSectors(orvik::collection::TypedListPtr<board::sector::Sector> value) noexcept {
        _discardOuterSectors = std::move(value);
    }
    const orvik::collection::TypedListPtr<reputation::ReputationTile>& reputationTitles() const noexcept {
        return _reputationTitles;
    }
    void setReputationTitles(orvik::collection::TypedListPtr<reputation::ReputationTile> value) noexcept {
        _reputationTitles = std::move(value);
    }
    const orvik::collection::TypedListPtr<discovery::Discovery>& discoveries() const noexcept { return _discoveries; }
    void setDiscoveries(orvik::collection::TypedListPtr<discovery::Discovery> value) noexcept {
        _discoveries = std::move(value);
    }
    int32_t currentDiscoveryIndex() const noexcept { return _currentDiscoveryIndex; }
    void setCurrentDiscoveryIndex(int32_t value) noexcept { _currentDiscoveryIndex = value; }
    int32_t currentHexIdxWithDiscovery() const noexcept { return _currentHexIdxWithDiscovery; }
    void setCurrentHexIdxWithDiscovery(int32_t value) noexcept { _currentHexIdxWithDiscovery = value; }
    const orvik::collection::TypedListPtr<ship::ShipPart>& shipParts() const noexcept { return _shipParts; }
    void setShipParts(orvik::collection::TypedListPtr<ship::ShipPart> value) noexcept { _shipParts = std::move(value); }
    const orvik::collection::TypedListPtr<ship::ShipPart>& shipPartsFromDiscoveries() const noexcept {
        return _shipPartsFromDiscoveries;
    }
    void setShipPartsFromDiscoveries(orvik::collection::TypedListPtr<ship::ShipPart> value) noexcept {
        _shipPartsFromDiscoveries = std::move(value);
    }
    int32_t currentRound() const noexcept { return _currentRound; }
    void setCurrentRound(int32_t value) noexcept { _currentRound = value; }
    int32_t maximalRound() const noexcept { return _maximalRound; }
    void setMaximalRound(int32_t value) noexcept { _maximalRound = value; }
    const std::shared_ptr<PlayerColor>& currentPlayerColor() const noexcept { return _currentPlayerColor; }
    void setCurrentPlayerColor(std::shared_ptr<PlayerColor> value) noexcept {
        _currentPlayerColor = std::move(value);
    }
    const combat::BattleResultPtr& lastBattleResult() const noexcept { return _lastBattleResult; }
    void setLastBattleResult(combat::BattleResultPtr value) noexcept { _lastBattleResult = std::move(value); }
    const combat::BattleModelPtr& battleModel() const noexcept { return _battleModel; }
    void setBattleModel(combat::BattleModelPtr value) noexcept { _battleModel = std::move(value); }
    const std::shared_ptr<GamePhaseType>& gamePhase() const noexcept { return _gamePhase; }
    void setGamePhase(std::shared_ptr<GamePhaseType> value) noexcept { _gamePhase = std::move(value); }

    // The copy a battle simulation works on: new board, sector lists, turn
    // orders, reputation list and battle copies of the players; the battle
    // in progress copied onto the new board; the research track, decks,
    // catalogues and the ancient profile shared. Needs a filled model.
    static GameModelNodePtr smartPartialCopyForBattle(const GameModelNode& model);
    // The same with UI copies of the players and a clone of the research
    // track; the battle in progress is shared.
    static GameModelNodePtr smartPartialCopyForUI(const GameModelNode& model);

protected:
    // The common first step of both partial copies (everything but the
    // research track, the players, the colour slots and the battle).
    GameModelNodePtr smartPartialCopy() const;
    // A new list with a clone of each tile, each cloned on its own.
    static orvik::collection::TypedListPtr<board::sector::Sector> smartPartialCopyForSectors(
        const orvik::collection::TypedListPtr<board::sector::Sector>& list);

private:
    const combat::BattleModel& requireBattle() const;
    player::PlayerModelPtr requirePlayer(const std::shared_ptr<PlayerColor>& color) const;

    orvik::collection::TypedListPtr<player::PlayerModel> _playerModels;
    species::profile::AncientProfilePtr _ancientSpecies;
    research::ResearchTrackPtr _researchTrack;
    board::BoardModelPtr _boardModel;
    orvik::collection::TypedListPtr<board::sector::Sector> _innerSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _middleSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _outerSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _allOuterSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _exploredOuterSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _discardInnerSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _discardMiddleSectors;
    orvik::collection::TypedListPtr<board::sector::Sector> _discardOuterSectors;
    orvik::collection::TypedListPtr<reputation::ReputationTile> _reputationTitles;
    orvik::collection::TypedListPtr<research::technology::Technology> _technologiesInDeck;
    orvik::collection::HashOrderedMultiSetPtr _lastAddedTechnologies;
    orvik::collection::TypedListPtr<discovery::Discovery> _discoveries;
    int32_t _currentDiscoveryIndex = 0;
    int32_t _currentHexIdxWithDiscovery = NO_HEX_INDEX;
    orvik::collection::TypedListPtr<ship::ShipPart> _shipParts;
    orvik::collection::TypedListPtr<ship::ShipPart> _shipPartsFromDiscoveries;
    orvik::collection::TypedListPtr<research::technology::Technology> _technologies;
    int32_t _currentRound = 0;
    int32_t _maximalRound = 0;
    orvik::collection::TypedListPtr<PlayerColor> _playerOrder;
    orvik::collection::TypedListPtr<PlayerColor> _passOrder;
    std::shared_ptr<PlayerColor> _currentPlayerColor;
    std::shared_ptr<PlayerColor> _traitorPlayerColor;
    combat::HitListPtr _hits;
    combat::BattleResultPtr _lastBattleResult;
    combat::FleetPtr _attackerFleet;
    combat::FleetPtr _defenderFleet;
    combat::BattleModelPtr _battleModel;
    std::shared_ptr<GamePhaseType> _gamePhase;
    std::array<player::PlayerModelPtr, PLAYER_COLORS_COUNT> _playerModelsByColor{};
};

}  // namespace tavimore::model
