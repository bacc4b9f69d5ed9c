/*
 * Gives callers one object through which to ask about the rules and apply them, declared as
 * overridable methods with no algorithm in sight. A typical path runs from a query that lists
 * candidates or tests one, through a count or cost, to the operation that changes the model, with
 * the same indexes, types and colours handed along. The class declares no data members, so the
 * caller carries those values from step to step. Results come back as return values, appended
 * lists, or counts written through references. The object can be held as this class or through any
 * of its five screen interfaces.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/model/player/PlayerModel.h"

namespace orvik::random {
// The types declared here without a body appear below only in references, shared pointers and
// template arguments, so their headers are not needed. PlayerModel is included in full because its
// RESOURCE_TYPES_COUNT sets an array size, which the compiler must know. A source file that looks
// inside one of the forward-declared types has to include its header itself.
class Random;
}
namespace tavimore::model {
class GameModelNode;
class ResourceType;
}  // namespace tavimore::model
namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::combat {
class BattleResult;
class Fleet;
class Hit;
}  // namespace tavimore::model::combat
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::research::technology {
class Technology;
}
namespace tavimore::model::ship {
class Ship;
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::logic {

// The rules API, the node "GameRules" under the game root: every question of
// what is legal or what something costs, and every rule effect on the game
// model, is one of its operations. The node holds no game state: each
// operation reads and changes only the model it is given (the last argument,
// or last but one before an optional result list), so one node serves the
// live model and every copy. Operations that change the model check nothing;
// callers ask the matching query first.
//
// Every operation here throws the plain error "this method has to be
// implemented by a subclass"; StandardGameRules implements them. They are
// declared in the order of the rules' operation index.
//
// Conventions of the signatures: a seat is named by its colour; enumeration
// values are the constants (or null); a query that produces a list appends
// to the given `result` list and returns it, or returns a new list when none
// is given (some give null instead of an empty list when nothing qualifies,
// which callers treat alike); out-counts are int references set by the
// operation; the random generator is always the caller's.
//
// Not re-entrant: a subclass may keep scratch lists, so one node serves one
// thread (the background worker has a rules node of its own).
class GameRulesNode : public quandrel::core::Node,
                      public display::navigation::screens::game::controllers::IBoardRules,
                      public display::navigation::screens::game::controllers::IUIRules,
                      public display::navigation::screens::game::controllers::IActionBarRules,
                      public display::navigation::screens::game::controllers::IPopupRules,
                      public display::navigation::screens::game::controllers::IBattleRules {
    ORVIK_CLASS(GameRulesNode)
public:
    // Short names of the argument types.
    template <class T>
    using Ptr = std::shared_ptr<T>;
    // As a method argument TypedList is a const reference, so the caller must have a real list to
    // pass and the method cannot alter it through that name. TypedListPtr is a shared handle, used
    // for lists that are returned, appended to or may be null.
    template <class T>
    using TypedList = orvik::collection::TypedList<T>;
    template <class T>
    using TypedListPtr = orvik::collection::TypedListPtr<T>;
    using ArrayList = orvik::collection::ArrayList;
    using ArrayListPtr = orvik::collection::ArrayListPtr;
    using Random = orvik::random::Random;
    using GameModel = model::GameModelNode;
    using ResourceType = model::ResourceType;
    using HexDirection = model::board::HexDirection;
    using HexModel = model::board::HexModel;
    using Sector = model::board::sector::Sector;
    using BattleResult = model::combat::BattleResult;
    using Fleet = model::combat::Fleet;
    using Hit = model::combat::Hit;
    using PlayerColor = model::PlayerColor;
    using PlayerModel = model::player::PlayerModel;
    using Technology = model::research::technology::Technology;
    using Ship = model::ship::Ship;
    using ShipPart = model::ship::ShipPart;
    using ShipType = model::ship::ShipType;
    using ActionSpeciesAbility = model::speciesability::ActionSpeciesAbility;
    using SpaceStructureType = model::structure::SpaceStructureType;
    // Hit index to fleet unit ID (ship hits) or to planet index (planet hits).
    using HitAssignmentPtr = orvik::collection::TypedMapPtr<int32_t, int32_t>;
    // Colour to final place (1 is the first).
    using PlacesByColorPtr = orvik::collection::TypedMapPtr<Ptr<PlayerColor>, int32_t>;
    // One count per resource type, indexed by the type's enumeration index.
    using ResourceCounts = std::array<int32_t, PlayerModel::RESOURCE_TYPES_COUNT>;

    // The default makes this the default constructor too, and `explicit` keeps a bare string from
    // turning into a rules node by implicit conversion. A node given another name will not be
    // found by a lookup for "GameRules".
    explicit GameRulesNode(std::string name = "GameRules");
    // Virtual through a base class, so releasing a subclass through a GameRulesNode pointer also
    // runs the subclass's destructor.
    ~GameRulesNode() override;

    // The orders in which returned population cubes go back to the tracks
    // when nobody chooses: Materials, Science, Money for the cubes of
    // population places; Science, Money, Materials for those of orbitals.
    // Built once, shared by every node on both threads, never changed.
    static const std::shared_ptr<const TypedList<ResourceType>>& allowedResourcesForPopulationPlaces();
    // Both accessors hand out a reference to a shared pointer to a const list, so callers can
    // neither alter the list nor replace the pointer. Dereferenced, either list fits the
    // allowedResources argument of assignResourcesWithCount. They hold the same three resources in
    // another order: this one starts with Science, the one above with Materials, so exchanging
    // them sends cubes to a different track first.
    static const std::shared_ptr<const TypedList<ResourceType>>& allowedResourcesForOrbitals();

    virtual void cleanUpAfterTurn(const Ptr<GameModel>& gameModel);
    virtual void calculateteVictoryPointsOnEndGame(const Ptr<GameModel>& gameModel);
    virtual int32_t victoryPointsOnEndGameForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                         const Ptr<GameModel>& gameModel);
    // Returns a pair of numbers where victoryPointsOnEndGameForPlayerColor returns a single one.
    // It is marked `override` because a base class declares it with this exact signature, so a
    // change here must be made there too or the class stops compiling. If several of the
    // interfaces declare it, this one function serves them all.
    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel) override;
    virtual void setup(const Ptr<GameModel>& gameModel);
    virtual void setupPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel);
    // Takes the hex as an object, while the sector calls that follow take an integer index, so the
    // caller has to convert between the two. An index can be used again with a copy of the model,
    // whereas a hex pointer refers to one particular object; take care that it belongs to the
    // model passed along with it.
    virtual bool canExploreFromHexModel(const Ptr<HexModel>& hexModel, const Ptr<HexDirection>& hexDirection,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual Ptr<Sector> sectorToExploreForHexIndex(int32_t hexIndex, const Ptr<GameModel>& gameModel);
    virtual void exploreSector(const Ptr<Sector>& sector, int32_t hexIndex, const Ptr<HexDirection>& hexDirection,
                               const Ptr<GameModel>& gameModel);
    virtual bool isConnectionWithSector(const Ptr<Sector>& sector, const Ptr<HexDirection>& hexDirection,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual void influenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel);
    virtual bool isGameFinished(const Ptr<GameModel>& gameModel);
    // The null default comes from the static type used at the call, not from the override that
    // runs. An override should therefore repeat `= nullptr`: without it, callers holding the
    // subclass type would have to pass a list, and a different default would make the outcome
    // depend on the pointer type.
    virtual TypedListPtr<ActionSpeciesAbility> actionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr);
    // Shares its signature with the other queries that return ActionSpeciesAbility lists, so
    // several answers can be gathered in one list. The list is appended to and not emptied first:
    // if it already holds 2 abilities and this call finds 3, it comes back with 5. Clear it before
    // reuse when only the new answer is wanted.
    virtual TypedListPtr<ActionSpeciesAbility> coreActionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr);
    virtual void passForPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel);
    virtual void performActionWithInfluence(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Reports what is left to settle through the two counts. They are kept apart because the two
    // kinds of cube have different default orders: counts of 2 and 1 mean two cubes to return by
    // allowedResourcesForPopulationPlaces and one by allowedResourcesForOrbitals. Both are plain
    // ints side by side, so the compiler will not notice if they are swapped.
    virtual void removeInfluenceSector(int32_t hexIndex, int32_t& populationPlacesToResolve, int32_t& orbitalsToResolve,
                                       const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual void refreshColonistShips(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Like refreshColonistShips, this works on one seat, so refreshing the whole table takes one
    // call per colour.
    virtual void refreshActionsWithInfluence(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Takes the colour although the name speaks of a player model, so the player is looked up in
    // whichever gameModel is passed, live or copied.
    virtual void finishGameForPlayerModel(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual Ptr<PlayerColor> nextPlayerColorForColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel);
    virtual int32_t countOfNewTechnologiesForCleanupPhase(const Ptr<GameModel>& gameModel);
    // The number of technologies is an argument, so the caller asks
    // countOfNewTechnologiesForCleanupPhase first and passes on the answer, and another moment of
    // the game can use another number. No random generator is passed, unlike in formAlliance, so
    // an override has to get any choice of technologies from elsewhere.
    virtual void refreshResearchTrack(int32_t countOfNewTechnologies, const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<ActionSpeciesAbility> upkeepActionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr);
    // The influenceIndex is passed in and not taken from the player model, so the same player can
    // be priced at a position other than the present one, for instance to see what giving up
    // influence would bring. The result is signed and can express a shortfall as a negative
    // number.
    virtual int32_t moneyAfterUpkeepForPlayerModel(const Ptr<PlayerModel>& playerModel, int32_t influenceIndex,
                                                   const Ptr<GameModel>& gameModel);
    // Gives only how many influences must go, not which ones. As removeInfluenceSector takes a
    // single hex index, an answer of 2 means two calls to it, each with its own pair of counts to
    // settle before they are overwritten.
    virtual int32_t influencesToRemoveForBankruptcy(const Ptr<PlayerModel>& playerModel,
                                                    const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<ActionSpeciesAbility> reactionsForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr);
    // Carries no ship count, while canBuildShips and checkLimitsForBuildShip do. For three ships,
    // ask those once with 3 and then call this three times; asking with 1 before each build would
    // test a different question.
    virtual void buildShip(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                           const Ptr<GameModel>& gameModel);
    virtual void buildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // The three indexes narrow the target from hex to planet to population place, so the last one
    // means nothing without the first two. canColonizeHexIndex takes the same six arguments in the
    // same order, so the query and the action can be given identical values. Three ints in a row
    // compile in any order; check them at each call.
    virtual void colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                          const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                          const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> hexesToBuildOnByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<GameModel>& gameModel,
                                                               const TypedListPtr<HexModel>& result = nullptr);
    virtual bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                         const Ptr<GameModel>& gameModel);
    virtual bool canFormDiplomaticRelations(const Ptr<PlayerColor>& fromPlayerColor,
                                            const Ptr<PlayerColor>& toPlayerColor, const Ptr<GameModel>& gameModel);
    // Each side has its own resource type, so keep colours and types paired when turning the call
    // round. The generator is a non-const reference, and drawing from it changes its state. A
    // trial on a copied model should bring its own generator, or it can use up draws meant for the
    // real game.
    virtual void formAlliance(const Ptr<PlayerColor>& fromPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                              const Ptr<ResourceType>& fromResourceType, const Ptr<ResourceType>& toResourceType,
                              Random& logicRandom, const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> hexModelsToExploreFromHexModel(const Ptr<HexModel>& hexModel,
                                                                  const Ptr<PlayerColor>& playerColor,
                                                                  const Ptr<GameModel>& gameModel);
    // Takes the same sector and hex index as exploreSector but no direction. The caller has to
    // keep both values from the moment a sector is offered until it settles on one of the two
    // calls.
    virtual void cancelExploreSector(const Ptr<Sector>& sector, int32_t hexIndex, const Ptr<GameModel>& gameModel);
    virtual bool canPlayerDiscover(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                   const Ptr<GameModel>& gameModel);
    // The form for choosing among several sectors, up to the caller's sectorsCount;
    // sectorToExploreForHexIndex is the one that returns a single sector.
    virtual TypedListPtr<Sector> sectorsToExploreForHexIndex(int32_t hexIndex, int32_t sectorsCount,
                                                             const Ptr<GameModel>& gameModel,
                                                             const TypedListPtr<Sector>& result = nullptr);
    // First step of a move. Its list can serve as possibleHexes for bestRouteToMoveShipType, whose
    // result in turn is the route for moveShipType. Those two take the list by reference, so test
    // the pointer for null before dereferencing it.
    virtual TypedListPtr<HexModel> destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                                   int32_t sourceHexIndex,
                                                                   const Ptr<PlayerColor>& playerColor,
                                                                   const Ptr<GameModel>& gameModel,
                                                                   const TypedListPtr<HexModel>& result = nullptr);
    // No moveFactor is passed, so any limit on distance has to be reflected already in
    // possibleHexes. Use a list worked out for the same ship type, start hex and player; one from
    // another move could allow hexes this one cannot reach.
    virtual TypedListPtr<HexModel> bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx,
                                                           int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
                                                           const TypedList<HexModel>& possibleHexes,
                                                           bool nonallySectorsOnly, const Ptr<GameModel>& gameModel);
    virtual void moveShipType(const Ptr<ShipType>& shipType, const TypedList<HexModel>& route,
                              const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Takes the same kind of hex list as moveShipType, so it can be asked before the move is made,
    // while the player can still be warned. Each colour returned can be given to breakAlliance as
    // toPlayerColor, with the moving player as the traitor.
    virtual TypedListPtr<PlayerColor> playersWithBreakAlliancesDuringMove(
        const TypedList<HexModel>& hexModels, const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<PlayerColor>& result = nullptr);
    // Names the technology by index, while canResearchTechnology takes the object. Pass the same
    // isFree value to both, otherwise the check and the action answer different cases.
    virtual void researchTechnologyWithIdx(int32_t technologyIdx, bool isFree, const Ptr<PlayerColor>& playerColor,
                                           const Ptr<GameModel>& gameModel);
    // The sourceCount is the amount given away, not the amount gained. At a rate of 3 to 1, for
    // example, a player who wants 2 of destType needs a sourceCount of 6.
    virtual void tradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>& destType,
                                         int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                         const Ptr<GameModel>& gameModel);
    virtual bool canUpgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                    int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                    const Ptr<GameModel>& gameModel);
    virtual bool canUpgradeAnyShipType(const Ptr<ShipPart>& shipPart, const Ptr<PlayerColor>& playerColor,
                                       const Ptr<GameModel>& gameModel);
    virtual bool canDowngradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual void upgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                 int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel);
    virtual void downgradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                   const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Has no ship part argument, so it judges the design as it stands in the model. For a part
    // that is not yet fitted, canUpgradeShipType takes the part and its position.
    virtual bool checkShipDesignForShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel);
    virtual int32_t packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                             const Ptr<GameModel>& gameModel);
    virtual bool canInfluenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                    const Ptr<GameModel>& gameModel);
    // Takes no arguments, so the size cannot depend on seat or model, while the number of packets
    // does. If the size were 5 and packetsCountForArtifactKeyForPlayerColor gave 3, the player
    // would be due 15 resources in three lots.
    virtual int32_t packetSizeForArtifactKey();
    virtual void breakAlliance(const Ptr<PlayerColor>& traitorPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                               const Ptr<GameModel>& gameModel);
    virtual bool checkLimitsForBuildShip(const Ptr<ShipType>& shipType, int32_t shipToBuildCount,
                                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual ArrayListPtr cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<GameModel>& gameModel,
                                                               const ArrayListPtr& result = nullptr);
    // The hitIndexes name the hits to place and lastAssignedHits carries an earlier assignment. An
    // entry 0 to 7 sends hit 0 to the fleet unit with ID 7. In the planet version the same entry
    // would mean planet index 7, and since both maps have one type the compiler cannot tell them
    // apart.
    virtual HitAssignmentPtr autoAssignHitsWithHitIndexes(const ArrayList& hitIndexes, const Ptr<Fleet>& fleetTarget,
                                                          const HitAssignmentPtr& lastAssignedHits,
                                                          bool isAncientsMethod, const Ptr<GameModel>& gameModel);
    // Being virtual, this lets a subclass decide how a roll is made; code that draws from the
    // generator directly would bypass that. The order of calls matters, because each draw moves
    // the generator on and so affects the later ones.
    virtual int32_t roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>& gameModel);
    virtual bool isHexModelWithEasyPopulationDestruction(const Ptr<HexModel>& hexModel,
                                                         const Ptr<GameModel>& gameModel);
    // Returns the same two counts as removeInfluenceSector, but no colour is passed, so the owner
    // has to be found from the hex. A caller that needs to know whose cubes to settle should note
    // the owner before calling.
    virtual void destroySectorOnHexModel(const Ptr<HexModel>& hexModel, int32_t& populationPlacesToResolve,
                                         int32_t& orbitalsToResolve, const Ptr<GameModel>& gameModel);
    virtual int32_t reputationTilesCountForBattleResult(const Ptr<BattleResult>& battleResult,
                                                        const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<GameModel>& gameModel);
    virtual void destroyShips(const Ptr<ShipType>& shipType, int32_t count, const Ptr<HexModel>& hexModel,
                              const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual bool isHit(const Ptr<Hit>& hit, const Ptr<Ship>& destinationShip, const Ptr<GameModel>& gameModel);
    // Unlike isHit, which is asked against a particular ship, this has no target argument: the
    // answer comes from the hit and the model, whichever planet is attacked.
    virtual bool isPlanetHit(const Ptr<Hit>& hit, const Ptr<GameModel>& gameModel);
    // Takes no count, unlike destroyShips, so the caller cannot ask for part of a group to
    // retreat. The destination is an index, while hexModelsToRetreatShipType offers hex objects,
    // so the chosen one must be converted.
    virtual void retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                 const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual void takeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                   const Ptr<GameModel>& gameModel);
    // Takes no colour and returns only hexes, so the caller must work out which player to name in
    // takeControlSector for each.
    virtual TypedListPtr<HexModel> hexesToTakeControl(const Ptr<GameModel>& gameModel,
                                                      const TypedListPtr<HexModel>& result = nullptr);
    // Receives neither model nor player, so its answer rests on the hex alone. Whether a given
    // player has a ship able to attack is the separate question asked by
    // isAnyShipCanAttackPlanetForPlayerColor.
    virtual bool canAttackPlanetsOnHexModel(const Ptr<HexModel>& hexModel);
    virtual bool isAnyShipCanAttackPlanetForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel);
    // Keyed by colour and not by place, so the map can express a tie: two colours may both hold 1.
    virtual PlacesByColorPtr placesByPlayerColorsOnGameEnd(const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                              const TypedListPtr<HexModel>& result = nullptr);
    virtual bool canPlayerStandWithAncientOnHexModel(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                                     const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> hexModelsToRetreatShipType(const Ptr<ShipType>& shipType,
                                                              const Ptr<PlayerColor>& playerColor,
                                                              const Ptr<HexModel>& hexModel,
                                                              const Ptr<GameModel>& gameModel);
    virtual bool isAnyCombatOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel);
    virtual HitAssignmentPtr autoAssignPlanetHitsWithHitIndexes(const ArrayList& hitIndexes, int32_t hexIndex,
                                                                const HitAssignmentPtr& lastAssignedHits,
                                                                const Ptr<GameModel>& gameModel);
    virtual int32_t maximalResourcesToObtainByTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                                   const Ptr<PlayerColor>& playerColor,
                                                                   const Ptr<GameModel>& gameModel);
    virtual int32_t maximalResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                             const Ptr<PlayerColor>& playerColor,
                                                             const Ptr<GameModel>& gameModel);
    // Works on a player model with no game model, an exception to the usual last argument. The
    // order of allowedResources matters, as the two shared lists show. The counts are written
    // through a reference, and a local ResourceCounts declared without braces holds indeterminate
    // values, so initialise it with {} first. Read the result by enumeration index, not by
    // position in allowedResources.
    virtual void assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                          ResourceCounts& assignedResources, const Ptr<PlayerModel>& playerModel);
    virtual TypedListPtr<HexModel> hexesToInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                 const Ptr<GameModel>& gameModel,
                                                                 const TypedListPtr<HexModel>& result = nullptr);
    virtual bool canResearchTechnology(const Ptr<Technology>& technology, bool isFree,
                                       const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // There is no isFree argument here, so a caller handling free research must leave the cost out
    // itself.
    virtual int32_t currentTechnologyCost(const Ptr<Technology>& technology, const Ptr<PlayerColor>& playerColor,
                                          const Ptr<GameModel>& gameModel);
    virtual bool isDiplomacyAvailableForGameMode(const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<PlayerColor> possiblePlayerColorsToAlliance(const Ptr<PlayerColor>& playerColor,
                                                                     const Ptr<GameModel>& gameModel,
                                                                     const TypedListPtr<PlayerColor>& result = nullptr);
    virtual bool canBuildShipOnHexIndex(const Ptr<ShipType>& shipType, int32_t hexIndex,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Technology, limits and place can be asked separately, so a caller can find out which
    // condition stands in the way.
    virtual bool checkTechnologyRequirementsForBuildShip(const Ptr<ShipType>& shipType,
                                                         const Ptr<PlayerColor>& playerColor,
                                                         const Ptr<GameModel>& gameModel);
    virtual bool checkTechnologyRequirementsForBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType,
                                                                   const Ptr<PlayerColor>& playerColor,
                                                                   const Ptr<GameModel>& gameModel);
    virtual bool canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Asks about a sector directly, so it can be used for one that is not on a hex yet;
    // canPlayerStandWithAncientOnHexModel is the form for a hex.
    virtual bool canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>& playerColor, const Ptr<Sector>& sector,
                                                   const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                      bool isIncludedStandWithAncients,
                                                                      const Ptr<GameModel>& gameModel);
    virtual bool canBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount, const Ptr<PlayerColor>& playerColor,
                               const Ptr<GameModel>& gameModel);
    virtual bool canBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<ActionSpeciesAbility> actionsPoolForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<ActionSpeciesAbility>& result = nullptr);
    virtual bool canColonizeHexIndex(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                     const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                                     const Ptr<GameModel>& gameModel);
    virtual TypedListPtr<HexModel> destinationHexesWithIgnorePinnedRuleForMoveShipType(
        const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
        const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result = nullptr);
    // Pair this with destinationHexesWithIgnorePinnedRuleForMoveShipType. A hex that is reachable
    // only when pinning is ignored may have no route under the ordinary search, so mixing the two
    // families can offer a destination and then fail to find the way.
    virtual TypedListPtr<HexModel> bestRouteWithIgnorePinnedRuleToMoveShipType(const Ptr<ShipType>& shipType,
                                                                               int32_t startHexIdx, int32_t endHexIdx,
                                                                               const Ptr<PlayerColor>& playerColor,
                                                                               const TypedList<HexModel>& possibleHexes,
                                                                               const Ptr<GameModel>& gameModel);
    virtual bool checkLimitsForStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                         const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel);
    // Continue with the returned list and not the argument, since the signature does not promise
    // that the list passed in is itself reordered.
    virtual TypedListPtr<HexModel> sortHexesForBankruptcyWithHexModels(const TypedListPtr<HexModel>& hexModelsToSort,
                                                                       const Ptr<GameModel>& gameModel);
    // Returns technology objects, which suit canResearchTechnology and currentTechnologyCost;
    // cheapestTechnologyIdxesForPlayerColor gives indexes, which suit researchTechnologyWithIdx.
    virtual TypedListPtr<Technology> cheapestTechnologiesForPlayerColor(
        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
        const TypedListPtr<Technology>& result = nullptr);

protected:
    // The `[[noreturn]]` lets a method with a return value consist of this call alone, with no
    // dummy result after it. It must therefore leave by throwing: returning normally would be
    // undefined behaviour. Static and protected, it can be called by subclasses but not
    // overridden.
    [[noreturn]] static void subclassMustImplement();
};

using GameRulesNodePtr = std::shared_ptr<GameRulesNode>;

}  // namespace tavimore::logic
