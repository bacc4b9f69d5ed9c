#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/GameRulesNode.h"

namespace orvik::collection {
class HashSet;
}
namespace tavimore::model::board::sector {
class Planet;
}
namespace tavimore::model::combat {
class FleetUnit;
}
namespace tavimore::model::discovery {
class Discovery;
}
namespace tavimore::model::reputation {
class ReputationTileReasonType;
}
namespace tavimore::model::speciesability {
class AncientShipBonusOnEndSpeciesAbility;
class SectorBonusOnEndSpeciesAbility;
}  // namespace tavimore::model::speciesability

namespace tavimore::logic {

namespace comparator {
class HexModelBySectorNumberComparator;
}

// The rule set of every game. Its implementation is split by topic, one
// source file per group of operations (named beside each group below); an
// operation whose topic is not written yet still refuses as the base does.
// A topic's further public and protected operations are declared with its
// group, so that each topic keeps to its own part of this header.
//
// Its fields are no game state: the comparator that orders the hexes of
// battles and take-overs, and scratch lists that some queries clear and
// refill instead of making new lists. The scratch lists make a node
// non-re-entrant and single-threaded (see GameRulesNode).
class StandardGameRules : public GameRulesNode {
    ORVIK_CLASS(StandardGameRules)
public:
    using ReputationTileReasonType = model::reputation::ReputationTileReasonType;
    using SectorBonusOnEndSpeciesAbility = model::speciesability::SectorBonusOnEndSpeciesAbility;
    using AncientShipBonusOnEndSpeciesAbility = model::speciesability::AncientShipBonusOnEndSpeciesAbility;

    explicit StandardGameRules(std::string name = "GameRules");
    ~StandardGameRules() override;

    // Class-wide rules that need no node.
    // Technologies put on the research track, and the size of the outer
    // sector stack, at the start of a game of 2 to 6 seats (0 for any other
    // number of player models).
    static int32_t countOfNewTechnologiesForNewGame(const Ptr<GameModel>& gameModel);
    static int32_t countOfOuterSectorsForNewGame(const Ptr<GameModel>& gameModel);
    // Reputation tiles drawn per reason (0 for null).
    static int32_t reputationTilesCountPer(const Ptr<ReputationTileReasonType>& reputationTileReasonType);
    // The least and the most victory points one reputation tile is worth.
    static int32_t minimalVictoryPointsPerReputationTile() noexcept { return 1; }
    static int32_t maximalVictoryPointsPerReputationTile() noexcept { return 4; }

    // New-game and seat set-up (StandardGameRulesSetup.cpp)
    void setup(const Ptr<GameModel>& gameModel) override;
    void setupPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) override;

protected:
    // Steps of setupPlayerColor: a Hard computer seat's fleet (before the
    // start ships are placed) and the species' own start (Vedeviz tiles).
    virtual void setupAI(const Ptr<PlayerModel>& playerModel, const Ptr<GameModel>& gameModel);
    virtual void setupSpecies(const Ptr<PlayerModel>& playerModel, const Ptr<GameModel>& gameModel);

public:

    // Turn order and action lists (StandardGameRulesTurnOrder.cpp)
    TypedListPtr<ActionSpeciesAbility> actionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr) override;
    TypedListPtr<ActionSpeciesAbility> coreActionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr) override;
    void passForPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) override;
    void performActionWithInfluence(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    void refreshColonistShips(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    void refreshActionsWithInfluence(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    Ptr<PlayerColor> nextPlayerColorForColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) override;
    TypedListPtr<ActionSpeciesAbility> upkeepActionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr) override;
    TypedListPtr<ActionSpeciesAbility> reactionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr) override;
    TypedListPtr<ActionSpeciesAbility> actionsPoolForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr) override;

    // Exploration and discovery (StandardGameRulesExploration.cpp)
    bool canExploreFromHexModel(const Ptr<HexModel>& hexModel, const Ptr<HexDirection>& hexDirection,
                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    Ptr<Sector> sectorToExploreForHexIndex(int32_t hexIndex, const Ptr<GameModel>& gameModel) override;
    void exploreSector(const Ptr<Sector>& sector, int32_t hexIndex, const Ptr<HexDirection>& hexDirection,
                       const Ptr<GameModel>& gameModel) override;
    bool isConnectionWithSector(const Ptr<Sector>& sector, const Ptr<HexDirection>& hexDirection,
                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexModelsToExploreFromHexModel(const Ptr<HexModel>& hexModel,
                                                          const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<GameModel>& gameModel) override;
    void cancelExploreSector(const Ptr<Sector>& sector, int32_t hexIndex, const Ptr<GameModel>& gameModel) override;
    bool canPlayerDiscover(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                           const Ptr<GameModel>& gameModel) override;
    TypedListPtr<Sector> sectorsToExploreForHexIndex(int32_t hexIndex, int32_t sectorsCount,
                                                     const Ptr<GameModel>& gameModel,
                                                     const TypedListPtr<Sector>& result = nullptr) override;
    // The hexes explorable from the hex of hexIdx, as hex indexes in
    // direction order; null when there is none.
    virtual ArrayListPtr hexIdxsToExploreFromHexIdx(int32_t hexIdx, const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel);
    // Whether the reward of the tile could be taken now: an ancient ship
    // within the Cruiser limit, an ancient technology when one is cheapest;
    // any other tile always. Uses the scratch list of indexes.
    virtual bool isDiscoveryAvailable(const Ptr<model::discovery::Discovery>& discovery,
                                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);

    // Influence, take control and colonization (StandardGameRulesInfluence.cpp)
    void influenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                         const Ptr<GameModel>& gameModel) override;
    void removeInfluenceSector(int32_t hexIndex, int32_t& populationPlacesToResolve, int32_t& orbitalsToResolve,
                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                  const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                  const Ptr<GameModel>& gameModel) override;
    bool canInfluenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                            const Ptr<GameModel>& gameModel) override;
    void takeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                           const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexesToTakeControl(const Ptr<GameModel>& gameModel,
                                              const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> hexesToInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                         const Ptr<GameModel>& gameModel,
                                                         const TypedListPtr<HexModel>& result = nullptr) override;
    bool canColonizeHexIndex(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                             const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                             const Ptr<GameModel>& gameModel) override;
    // Whether the hex changes hands after combat and the player has a ship
    // on it. Uses the scratch list of hexes.
    virtual bool canTakeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                      const Ptr<GameModel>& gameModel);
    // Whether the player owns at least one sector on the board.
    virtual bool hexesWithInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                 const Ptr<GameModel>& gameModel);

protected:
    // The number of sectors on the board that the player owns.
    virtual int32_t influencesFromSectors(const Ptr<PlayerModel>& playerModel, const Ptr<GameModel>& gameModel);

public:

    // Building ships and structures (StandardGameRulesBuild.cpp)
    // A hex without a sector is refused by the queries; buildShip,
    // buildSpaceStructure and checkLimitsForStructure (asked only for
    // sectors) take it as the null-reference error, before anything changes.
    void buildShip(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                   const Ptr<GameModel>& gameModel) override;
    void buildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                             const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexesToBuildOnByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel,
                                                       const TypedListPtr<HexModel>& result = nullptr) override;
    bool checkLimitsForBuildShip(const Ptr<ShipType>& shipType, int32_t shipToBuildCount,
                                 const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool canBuildShipOnHexIndex(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                const Ptr<GameModel>& gameModel) override;
    bool checkTechnologyRequirementsForBuildShip(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                 const Ptr<GameModel>& gameModel) override;
    bool checkTechnologyRequirementsForBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType,
                                                           const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel) override;
    bool canBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount, const Ptr<PlayerColor>& playerColor,
                       const Ptr<GameModel>& gameModel) override;
    bool canBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool checkLimitsForStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                 const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    // canBuildShips for one ship.
    virtual bool canBuildShip(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                              const Ptr<GameModel>& gameModel);
    // Whether the player's Materials pay for shipsCount ships of the design.
    virtual bool checkResourcesForBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount,
                                             const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual bool checkResourcesForBuildShip(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel);
    // Whether the player's Materials pay for one structure of the species' table.
    virtual bool checkResourcesForSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType,
                                                 const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);

    // Trade, research and the artifact key (StandardGameRulesTradeAndResearch.cpp)
    // A trade's gain is cut toward zero; the two forecasts round down, and
    // the forecast of what trading could bring in one resource takes the last
    // other resource, in resource order, for which the species has a ratio.
    // A research looks up everything it needs before it changes anything.
    void researchTechnologyWithIdx(int32_t technologyIdx, bool isFree, const Ptr<PlayerColor>& playerColor,
                                   const Ptr<GameModel>& gameModel) override;
    void tradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>& destType,
                                 int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel) override;
    int32_t packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                     const Ptr<GameModel>& gameModel) override;
    int32_t packetSizeForArtifactKey() override;
    ArrayListPtr cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel,
                                                       const ArrayListPtr& result = nullptr) override;
    int32_t maximalResourcesToObtainByTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                           const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel) override;
    int32_t maximalResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                     const Ptr<PlayerColor>& playerColor,
                                                     const Ptr<GameModel>& gameModel) override;
    bool canResearchTechnology(const Ptr<Technology>& technology, bool isFree, const Ptr<PlayerColor>& playerColor,
                               const Ptr<GameModel>& gameModel) override;
    int32_t currentTechnologyCost(const Ptr<Technology>& technology, const Ptr<PlayerColor>& playerColor,
                                  const Ptr<GameModel>& gameModel) override;
    TypedListPtr<Technology> cheapestTechnologiesForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<Technology>& result = nullptr) override;
    // Whether the stock of sourceType holds sourceCount (the ratio does not matter).
    virtual bool canTradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>& destType,
                                            int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel);
    // canResearchTechnology and currentTechnologyCost for the technology at
    // that index of the game's technology list.
    virtual bool canResearchTechnologyWithIdx(int32_t technologyIdx, bool isFree, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<GameModel>& gameModel);
    virtual int32_t currentTechnologyCostForTechnologyIdx(int32_t technologyIdx, const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<GameModel>& gameModel);

    // Ship design upgrades (StandardGameRulesUpgrade.cpp)
    // The three queries try the change on the player's live design and put
    // the slot back exactly as it was before they return, also when judging
    // the design throws; a slot outside the design is refused.
    bool canUpgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart, int32_t shipPartIndexOnDesign,
                            const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool canUpgradeAnyShipType(const Ptr<ShipPart>& shipPart, const Ptr<PlayerColor>& playerColor,
                               const Ptr<GameModel>& gameModel) override;
    bool canDowngradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                              const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    void upgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart, int32_t shipPartIndexOnDesign,
                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    void downgradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                           const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool checkShipDesignForShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                    const Ptr<GameModel>& gameModel) override;
    // Whether the player's design of the type may fly as it stands: a drive
    // on every type but the Starbase (which may carry none), some energy, and
    // no more consumption than production.
    virtual bool isShipDesignValid(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                   const Ptr<GameModel>& gameModel);

    // Diplomacy (StandardGameRulesDiplomacy.cpp)
    bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                 const Ptr<GameModel>& gameModel) override;
    bool canFormDiplomaticRelations(const Ptr<PlayerColor>& fromPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                                    const Ptr<GameModel>& gameModel) override;
    void formAlliance(const Ptr<PlayerColor>& fromPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                      const Ptr<ResourceType>& fromResourceType, const Ptr<ResourceType>& toResourceType,
                      Random& logicRandom, const Ptr<GameModel>& gameModel) override;
    void breakAlliance(const Ptr<PlayerColor>& traitorPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                       const Ptr<GameModel>& gameModel) override;
    bool isDiplomacyAvailableForGameMode(const Ptr<GameModel>& gameModel) override;
    TypedListPtr<PlayerColor> possiblePlayerColorsToAlliance(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<PlayerColor>& result = nullptr) override;
    // The resource types, in resource order, whose population track still
    // has a cube to give; null when none has.
    virtual TypedListPtr<ResourceType> possibleResourcesInAllianceForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                               const Ptr<GameModel>& gameModel);

protected:
    // Gives the first ambassador of playerColorToRemove lying on the track of
    // inPlayerColor back to the end of its owner's unplaced ones.
    virtual void removeAmbassadorForPlayerColor(const Ptr<PlayerColor>& playerColorToRemove,
                                                const Ptr<PlayerColor>& inPlayerColor,
                                                const Ptr<GameModel>& gameModel);
    // The colours in conflict with the player, in the order first met over
    // the board's sectors: those with ships in its sectors, and the owner and
    // the ships of every other sector where it has ships (never the ancients
    // nor the player); null when none. A battle-locations query, written
    // here beside its only user.
    virtual TypedListPtr<PlayerColor> playerColorsInConflict(const Ptr<PlayerColor>& playerColor,
                                                             const Ptr<GameModel>& gameModel);

public:

    // Movement, pinning, retreat and the ancients (StandardGameRulesMovement.cpp)
    TypedListPtr<HexModel> destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                           int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel,
                                                           const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx,
                                                   int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
                                                   const TypedList<HexModel>& possibleHexes, bool nonallySectorsOnly,
                                                   const Ptr<GameModel>& gameModel) override;
    void moveShipType(const Ptr<ShipType>& shipType, const TypedList<HexModel>& route,
                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    TypedListPtr<PlayerColor> playersWithBreakAlliancesDuringMove(
        const TypedList<HexModel>& hexModels, const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<PlayerColor>& result = nullptr) override;
    void retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool canPlayerStandWithAncientOnHexModel(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                             const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> hexModelsToRetreatShipType(const Ptr<ShipType>& shipType,
                                                      const Ptr<PlayerColor>& playerColor,
                                                      const Ptr<HexModel>& hexModel,
                                                      const Ptr<GameModel>& gameModel) override;
    bool canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                             const Ptr<GameModel>& gameModel) override;
    bool canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>& playerColor, const Ptr<Sector>& sector,
                                           const Ptr<GameModel>& gameModel) override;
    // Pinning: the player's ships in the hex's sector that the others hold
    // there (all of them where the centre's defence is; the ancients do not
    // count for an ancient ally), and whether that is all of them (also
    // when the player has none there).
    virtual int32_t pinnedShipsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                              const Ptr<GameModel>& gameModel);
    virtual bool isAllShipsPinnedForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                                const Ptr<GameModel>& gameModel);
    TypedListPtr<HexModel> hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                              bool isIncludedStandWithAncients,
                                                              const Ptr<GameModel>& gameModel) override;
    TypedListPtr<HexModel> destinationHexesWithIgnorePinnedRuleForMoveShipType(
        const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
        const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result = nullptr) override;
    TypedListPtr<HexModel> bestRouteWithIgnorePinnedRuleToMoveShipType(const Ptr<ShipType>& shipType,
                                                                       int32_t startHexIdx, int32_t endHexIdx,
                                                                       const Ptr<PlayerColor>& playerColor,
                                                                       const TypedList<HexModel>& possibleHexes,
                                                                       const Ptr<GameModel>& gameModel) override;
    // Whether one ship of the type may leave the source for the destination
    // within the move factor's budget.
    virtual bool canMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex,
                                 int32_t destHexIndex, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel);
    virtual bool canRetreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                    const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);

protected:
    // The reach, with or without the stop rule, and its recursive step:
    // moveCountByIdx keeps per hex index the most steps left with which the
    // hex was expanded.
    virtual TypedListPtr<HexModel> coreDestinationHexesForMoveShipType(const Ptr<ShipType>& shipType,
                                                                       int32_t moveFactor, int32_t sourceHexIndex,
                                                                       const Ptr<PlayerColor>& playerColor,
                                                                       const Ptr<GameModel>& gameModel,
                                                                       bool isIgnorePinnedRule,
                                                                       const TypedListPtr<HexModel>& result);
    virtual void calculateDestinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveCount,
                                                          const Ptr<HexModel>& sourceHex,
                                                          orvik::collection::HashSet& destinationHexes,
                                                          orvik::collection::TypedMap<int32_t, int32_t>& moveCountByIdx,
                                                          const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<GameModel>& gameModel, bool isIgnorePinnedRule);
    // The shortest route inside possibleHexes whose step directions come
    // first in direction order, never entering a sector of allyColors; null
    // when there is none.
    virtual TypedListPtr<HexModel> coreBestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx,
                                                               int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
                                                               const TypedList<HexModel>& possibleHexes,
                                                               const Ptr<GameModel>& gameModel, bool isIgnorePinnedRule,
                                                               const TypedListPtr<PlayerColor>& allyColors);
    // The ships on the hex that count against the player in the route's stop rule.
    virtual int32_t enemyShipCountForHexIdx(int32_t idx, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel);
    virtual bool isHexModelWithAncientConnected(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& playerColor,
                                                orvik::collection::HashSet& visitedHexes,
                                                bool isIncludedStandWithAncients, const Ptr<GameModel>& gameModel);

public:

    // Battle locations (StandardGameRulesBattleLocations.cpp)
    TypedListPtr<HexModel> orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                      const TypedListPtr<HexModel>& result = nullptr) override;
    bool isAnyCombatOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) override;

protected:
    // Whether an owned sector holds ships of a colour other than its owner,
    // leaving out ancients that the owner may stand with.
    virtual bool isAnyEnemyOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel);

public:

    // Combat dice, hits and destruction (StandardGameRulesCombat.cpp)
    int32_t roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>& gameModel) override;
    bool isHexModelWithEasyPopulationDestruction(const Ptr<HexModel>& hexModel,
                                                 const Ptr<GameModel>& gameModel) override;
    void destroySectorOnHexModel(const Ptr<HexModel>& hexModel, int32_t& populationPlacesToResolve,
                                 int32_t& orbitalsToResolve, const Ptr<GameModel>& gameModel) override;
    void destroyShips(const Ptr<ShipType>& shipType, int32_t count, const Ptr<HexModel>& hexModel,
                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    bool isHit(const Ptr<Hit>& hit, const Ptr<Ship>& destinationShip, const Ptr<GameModel>& gameModel) override;
    bool isPlanetHit(const Ptr<Hit>& hit, const Ptr<GameModel>& gameModel) override;
    bool canAttackPlanetsOnHexModel(const Ptr<HexModel>& hexModel) override;
    bool isAnyShipCanAttackPlanetForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                                const Ptr<GameModel>& gameModel) override;

    // Automatic hit assignment (StandardGameRulesHitAssignment.cpp)
    HitAssignmentPtr autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                  const HitAssignmentPtr& lastAssignedHits, bool isAncientsMethod,
                                                  const Ptr<GameModel>& gameModel) override;
    HitAssignmentPtr autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                        const HitAssignmentPtr& lastAssignedHits,
                                                        const Ptr<GameModel>& gameModel) override;
    // Every planet of the hex's sector with an occupied place, by its
    // position in the sector's planet list. The sector argument is not used.
    using PlanetsByIndexPtr = orvik::collection::TypedMapPtr<int32_t, std::shared_ptr<model::board::sector::Planet>>;
    virtual PlanetsByIndexPtr battlePlanetsByIndexes(int32_t hexIndex, const Ptr<Sector>& sector,
                                                     const Ptr<GameModel>& gameModel);
    virtual PlanetsByIndexPtr battlePlanetsByIndexesWithHexModel(const Ptr<HexModel>& hexModel);

protected:
    // Steps of the two assignments. Each sort makes a new list in the shared
    // stable order and leaves its input as it is. The ship assignment itself
    // runs these steps on a table of the units made once per call (the
    // fleet-taking ones are its step-by-step form, kept in agreement by test).
    // Applies an assignment to a fleet: each die that hits its unit adds its
    // damage, and a unit whose damage exceeds its hull leaves the fleet.
    virtual void assignDamagesToFleet(const Ptr<Fleet>& fleet,
                                      const orvik::collection::TypedMap<int32_t, int32_t>& assignedHits,
                                      const Ptr<GameModel>& gameModel);
    virtual std::vector<int32_t> sortAscendingHitIndexes(const std::vector<int32_t>& hitIndexes,
                                                         const Ptr<GameModel>& gameModel);
    virtual std::vector<Ptr<model::combat::FleetUnit>> sortFromBiggerToSmallerFleetUnits(
        const Ptr<Fleet>& fleet, const Ptr<GameModel>& gameModel);
    virtual std::vector<Ptr<model::combat::FleetUnit>> sortFromWeakerToStrongerFleetUnits(
        const Ptr<Fleet>& fleet, const Ptr<GameModel>& gameModel);
    virtual std::vector<int32_t> sortHitIndexesByDamagesDescending(const std::vector<int32_t>& hitIndexes,
                                                                   const Ptr<GameModel>& gameModel);
    virtual std::vector<Ptr<model::board::sector::Planet>> sortOccupiedPlanetsFromBiggerToSmaller(
        const std::vector<Ptr<model::board::sector::Planet>>& planets, const Ptr<GameModel>& gameModel);
    // Planet position to the cubes the earlier assignment leaves on it (every
    // die aimed at it counts, hit or not); only planets with cubes left, and
    // none when no planet has any.
    virtual HitAssignmentPtr remainedPlacesByPlanetIndexes(const Ptr<HexModel>& hexModel,
                                                           const HitAssignmentPtr& lastAssignedHits,
                                                           const Ptr<GameModel>& gameModel);
    // The keys holding the value, in the map's key order (none for no map).
    static std::vector<int32_t> allKeysForObject(const HitAssignmentPtr& map, int32_t value);

private:
    static std::vector<Ptr<model::combat::FleetUnit>> unitsOf(const Fleet& fleet);

public:

    // Reputation draws (StandardGameRulesReputation.cpp)
    int32_t reputationTilesCountForBattleResult(const Ptr<BattleResult>& battleResult,
                                                const Ptr<PlayerColor>& playerColor,
                                                const Ptr<GameModel>& gameModel) override;

    // Upkeep and bankruptcy (StandardGameRulesUpkeep.cpp)
    int32_t moneyAfterUpkeepForPlayerModel(const Ptr<PlayerModel>& playerModel, int32_t influenceIndex,
                                           const Ptr<GameModel>& gameModel) override;
    int32_t influencesToRemoveForBankruptcy(const Ptr<PlayerModel>& playerModel,
                                            const Ptr<GameModel>& gameModel) override;
    void assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                  ResourceCounts& assignedResources, const Ptr<PlayerModel>& playerModel) override;
    TypedListPtr<HexModel> sortHexesForBankruptcyWithHexModels(const TypedListPtr<HexModel>& hexModelsToSort,
                                                               const Ptr<GameModel>& gameModel) override;
    // The forecast of influencesToRemoveForBankruptcy over hexes already in
    // bankruptcy order: they must hold every sector the player owns. The
    // removals are tried on a partial copy of the model, made only when one
    // is needed.
    virtual int32_t influencesToRemoveForBankruptcyWithSortedPlayerHexes(const TypedList<HexModel>& playerHexes,
                                                                         const Ptr<PlayerModel>& playerModel,
                                                                         const Ptr<GameModel>& gameModel);

    // Clean-up and end of game (StandardGameRulesCleanup.cpp)
    void cleanUpAfterTurn(const Ptr<GameModel>& gameModel) override;
    bool isGameFinished(const Ptr<GameModel>& gameModel) override;
    void finishGameForPlayerModel(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) override;
    int32_t countOfNewTechnologiesForCleanupPhase(const Ptr<GameModel>& gameModel) override;
    void refreshResearchTrack(int32_t countOfNewTechnologies, const Ptr<GameModel>& gameModel) override;

    // Victory points and final places (StandardGameRulesVictoryPoints.cpp)
    void calculateteVictoryPointsOnEndGame(const Ptr<GameModel>& gameModel) override;
    int32_t victoryPointsOnEndGameForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                 const Ptr<GameModel>& gameModel) override;
    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel) override;
    PlacesByColorPtr placesByPlayerColorsOnGameEnd(const Ptr<GameModel>& gameModel) override;
    // The seven parts of the end-of-game points.
    virtual int32_t victoryPointsForReputationTilesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                  const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForAmbassadorsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                              const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForInfluencesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                             const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForMonolithsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForTechnologiesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForTraitorForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForSpeciesBonusForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<GameModel>& gameModel);
    // A sector's printed points plus one per monolith.
    virtual int32_t victoryPointsForSector(const Ptr<Sector>& sector, const Ptr<GameModel>& gameModel);

protected:
    virtual int32_t victoryPointsForSectorBonusOnEndSpeciesAbility(const Ptr<SectorBonusOnEndSpeciesAbility>& ability,
                                                                   const Ptr<PlayerColor>& playerColor,
                                                                   const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsForAncientShipBonusOnEndSpeciesAbility(
        const Ptr<AncientShipBonusOnEndSpeciesAbility>& ability, const Ptr<PlayerColor>& playerColor,
        const Ptr<GameModel>& gameModel);

protected:
    const std::shared_ptr<comparator::HexModelBySectorNumberComparator>& hexModelBySectorNumberComparator()
        const noexcept {
        return _hexModelBySectorNumberComparator;
    }
    // Cleared before each use; a query that uses one never calls another
    // query that uses the same list.
    const TypedListPtr<HexModel>& scratchHexModels() const noexcept { return _scratchHexModels; }
    const ArrayListPtr& scratchIndexes() const noexcept { return _scratchIndexes; }
    const TypedListPtr<PlayerColor>& scratchPlayerColors() const noexcept { return _scratchPlayerColors; }

private:
    std::shared_ptr<comparator::HexModelBySectorNumberComparator> _hexModelBySectorNumberComparator;
    TypedListPtr<HexModel> _scratchHexModels;
    ArrayListPtr _scratchIndexes;
    TypedListPtr<PlayerColor> _scratchPlayerColors;
};

using StandardGameRulesPtr = std::shared_ptr<StandardGameRules>;

}  // namespace tavimore::logic
