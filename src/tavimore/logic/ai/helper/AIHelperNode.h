#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"

namespace tavimore::model {
class ResourceType;
}
namespace tavimore::model::board {
class HexModel;
}
namespace tavimore::model::board::sector {
class Planet;
class PopulationPlace;
class Sector;
}  // namespace tavimore::model::board::sector
namespace tavimore::model::combat {
class Fleet;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}
namespace tavimore::model::speciesability {
class ExploreSpeciesAbility;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::logic::request::action::build {
class BuildingShipInfo;
}

namespace tavimore::logic::ai::helper {

class AIConfig;

// The computer players' toolbox of board queries, weights and trade and
// population rules: a scene node without state, the child "AIHelperNode" of
// the AI game root, handed to every AI computation inside its AIConfig.
//
// Every operation reads the model and rules of the configuration (or the
// player model) it is given, so one helper serves the live model and any
// number of partial copies; only the two stock operations change anything
// (the player model handed to them). A seat is looked up by colour in the
// configuration's model; a colour without a player there is the type error
// "no player of colour <Colour> in the game model", and a null model object
// where one is needed the runtime's null-reference type error.
//
// The operations are grouped by topic, one source file each: board queries
// and costs (AIHelperNodeBoard.cpp), fight geography and attack thresholds
// (AIHelperNodeFight.cpp), population places (AIHelperNodePopulation.cpp),
// resources, trade and diplomacy (AIHelperNodeTrade.cpp) and the orderings
// by weight (AIHelperNodeSorting.cpp).
class AIHelperNode : public quandrel::core::Node {
    ORVIK_CLASS(AIHelperNode)
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;
    template <class T>
    using TypedList = orvik::collection::TypedList<T>;
    template <class T>
    using TypedListPtr = orvik::collection::TypedListPtr<T>;
    using AIConfig = ai::helper::AIConfig;
    using AIRouteMap = model::player::aiplayer::aidecision::AIRouteMap;
    using BuildingShipInfo = request::action::build::BuildingShipInfo;
    using Fleet = model::combat::Fleet;
    using HexModel = model::board::HexModel;
    using Planet = model::board::sector::Planet;
    using PlayerColor = model::PlayerColor;
    using PlayerModel = model::player::PlayerModel;
    using PopulationPlace = model::board::sector::PopulationPlace;
    using ResourceType = model::ResourceType;
    using Sector = model::board::sector::Sector;
    using ShipType = model::ship::ShipType;
    using SpaceStructureType = model::structure::SpaceStructureType;
    // Resource type to the number of cubes going back to its track.
    using PopulationTargetsPtr = orvik::collection::TypedMapPtr<Ptr<ResourceType>, int32_t>;

    explicit AIHelperNode(std::string name = "AIHelperNode");
    ~AIHelperNode() override;

    // The AI's fixed values.
    // The movement factor of the reach searches for fights and distances.
    static constexpr int32_t combatRange() noexcept { return 5; }
    // Fewest part changes that make a planned upgrade worth an action.
    static constexpr int32_t optimalUpgradesCount() noexcept { return 2; }
    // Simulated battles per win-chance estimate.
    static constexpr int32_t battlesCountInSingleSimulation() noexcept { return 10; }
    // The win chances an attack needs: a Beginner computer seat's, in the
    // last round, on an unowned sector held by ordinary ancients, and any
    // other.
    static constexpr double minimalChanceForAttackForBeginner() noexcept { return 0.9; }
    static constexpr double minimalChanceForAttackInLastRound() noexcept { return 0.5; }
    static constexpr double minimalChanceForAttackAncients() noexcept { return 0.8; }
    static constexpr double minimalChanceForAttack() noexcept { return 0.7; }
    // The win chance a defence build must reach.
    static constexpr double minimalChanceForDefenceBuilding() noexcept { return 0.5; }
    // A voluntary retreat needs a win chance at or below this.
    static constexpr double minimalChanceForNotRetreat() noexcept { return 0.3; }
    // Answered by a distance with no target in reach, and by the moves of a
    // route whose ships cannot move.
    static constexpr int32_t unreachable() noexcept { return std::numeric_limits<int32_t>::max(); }

    // Board queries and costs.

    // The seat's sectors, and the hexes holding them, in board order; empty
    // lists when it has none.
    TypedListPtr<Sector> playerOwnedSectorsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                          const AIConfig& aiConfig) const;
    TypedListPtr<HexModel> playerOwnedHexModelsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                              const AIConfig& aiConfig) const;
    // The hexes holding the sectors, in the order given; null for no sector
    // (a sector not on the board is the null-reference error).
    TypedListPtr<HexModel> fromSectorsToHexes(const TypedList<Sector>& sectors, const AIConfig& aiConfig) const;
    // Hexes next to the seat's sectors, joined by wormholes on both edges,
    // whose sector is not the seat's (unowned ones included), each once, in
    // the order first found (the seat's sectors in board order, the
    // directions in enumeration order). The second keeps only sectors that
    // another player owns.
    TypedListPtr<HexModel> neighborHexModelsForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                           const AIConfig& aiConfig) const;
    TypedListPtr<HexModel> neighborHexModelsOwnedByOthersForPlayerModel(const Ptr<PlayerModel>& playerModel,
                                                                        const AIConfig& aiConfig) const;
    // The sector's victory points plus its monoliths valued at the seat's
    // species' monolith.
    int32_t victoryPointsForHexModel(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& playerColor,
                                     const AIConfig& aiConfig) const;
    // Structures of the type in the seat's sectors (orbitals: orbital planets).
    int32_t spaceStructuresCountForSpaceStructureType(const Ptr<SpaceStructureType>& spaceStructureType,
                                                      const Ptr<PlayerModel>& playerModel,
                                                      const AIConfig& aiConfig) const;
    // Advanced places, occupied or not, in the seat's sectors whose first
    // accepted type is the given one (places, not planets).
    int32_t advancedPopulationPlanetsForResourceType(const Ptr<ResourceType>& resourceType,
                                                     const Ptr<PlayerModel>& playerModel,
                                                     const AIConfig& aiConfig) const;
    // The building cost of the fleet's ships of the type at its owner's
    // blueprint; 0 when it has none.
    int32_t shipsCost(const Ptr<ShipType>& shipType, const Ptr<Fleet>& fleet, const AIConfig& aiConfig) const;
    // The building cost of the ships to build at the seat's blueprints.
    int32_t variantCostFor(const TypedList<BuildingShipInfo>& ships, const Ptr<PlayerModel>& playerModel) const;
    // The move activations the routes need on the configuration's model;
    // unreachable() as soon as one route cannot be flown.
    int32_t movesCountOfRoadMap(const AIRouteMap& roadMap, const AIConfig& aiConfig) const;

    // Battle estimates and simulations. Each starts the game simulator with
    // a new generator seeded AI_SEED, so the same model gives the same
    // answer everywhere.

    // Whether the colour wins at the hex, the fleets (none: the ships there
    // as they stand) added on a partial battle copy: the share of
    // battlesCountInSingleSimulation simulated battles won goes to
    // winChance, and the threshold is judged on the hex and model given.
    // The configuration's model is not changed.
    bool isSufficientFleetOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& currentPlayerColor,
                                     const TypedListPtr<Fleet>& fleetsToAdd, double& winChance,
                                     bool ignorePlanetAttack, const AIConfig& aiConfig) const;
    // The model's battle under way played on from its retreat step
    // battleCount times; the counts are its attacker's. The caller passes
    // a partial battle copy.
    void simulateRetreatAction(int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                               const AIConfig& aiConfig) const;
    // One explore action of the model's current player with the ability,
    // its requests answered from the pack in order; the configuration's
    // model (a copy the caller made) ends as the action leaves it.
    void simulateExploreAction(const TypedList<quandrel::arbiter::request::Request>& requestsPack,
                               const Ptr<model::speciesability::ExploreSpeciesAbility>& exploreSpeciesAbility,
                               const AIConfig& aiConfig) const;

    // Fight geography and attack thresholds.

    // The hexes of the rules' pending battles (their order) in the seat's
    // own sectors; null when none.
    TypedListPtr<HexModel> hexModelsAttackedForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                           const AIConfig& aiConfig) const;
    // Fewest interceptor steps from the hex to the nearest target within the
    // seat's interceptor reach at combatRange, pinning ignored;
    // unreachable() for no target (null or empty) or none in reach.
    int32_t minimalDistanceFromHexModel(const Ptr<HexModel>& hexModel, const TypedListPtr<HexModel>& targets,
                                        const Ptr<PlayerModel>& playerModel, const AIConfig& aiConfig) const;
    // A new list in fight order (HexModelForFightComparator).
    TypedListPtr<HexModel> sortHexModelsForFight(const TypedList<HexModel>& hexModels,
                                                 const Ptr<PlayerColor>& playerColor, const AIConfig& aiConfig) const;
    // The win chance an attack of the colour on the hex needs, judged on the
    // model and hex given (never on a copy with fleets added): a Beginner
    // computer seat's first, then the last round's, then an unowned sector
    // with ancient ships but no ancient Dreadnought, then any other.
    double minimalChanceForAttackOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& attackerColor,
                                            const AIConfig& aiConfig) const;
    // Whether the win chance reaches that threshold.
    bool isSufficientWinChanceOnHexModel(double winChance, const Ptr<HexModel>& hexModel,
                                         const Ptr<PlayerColor>& attackerColor, const AIConfig& aiConfig) const;

    // Population places.

    // A place that is not advanced, or an advanced one of a type whose
    // advanced technology the seat has (any accepted type will do).
    bool canOccupyAdvancedPopulationPlace(const Ptr<PopulationPlace>& populationPlace,
                                          const Ptr<PlayerModel>& playerModel) const;
    // Free places the seat may occupy, on a planet or on every planet of a
    // sector (orbitals included).
    int32_t populationPlacesToOccupyCountForPlanet(const Ptr<Planet>& planet, const Ptr<PlayerColor>& playerColor,
                                                   const AIConfig& aiConfig) const;
    int32_t populationPlacesToOccupyCountForSector(const Ptr<Sector>& sector, const Ptr<PlayerColor>& playerColor,
                                                   const AIConfig& aiConfig) const;
    // Places of the sector its owner may use, occupied or not; 0 unowned.
    int32_t availablePopulationPlacesCountForSector(const Ptr<Sector>& sector, const AIConfig& aiConfig) const;
    // A sector to give up first: without any place; in an emergency, with
    // fewer than 2 usable places. Neither reads the player model.
    bool isSectorForStrategicBankruptcy(const Ptr<Sector>& sector, const Ptr<PlayerModel>& playerModel,
                                        const AIConfig& aiConfig) const;
    bool isSectorForStrategicBankruptcyInEmergency(const Ptr<Sector>& sector, const Ptr<PlayerModel>& playerModel,
                                                   const AIConfig& aiConfig) const;
    // The tracks returned cubes go to: the types least wanted first (the
    // given list is heaviest first), through the rules' assignment; the
    // orbitals' cubes then with materials moved to the end. Only the types
    // that get cubes are in the map.
    PopulationTargetsPtr populationTargetsWithPopulationCount(int32_t populationCount, int32_t orbitalCount,
                                                              const TypedList<ResourceType>& sortedResources,
                                                              const Ptr<PlayerModel>& playerModel,
                                                              const AIConfig& aiConfig) const;
    // The type to place a cube of among those accepted: the heaviest whose
    // track has a cube left; null when no accepted track has one.
    Ptr<ResourceType> bestResourceTypeToChooseFromAcceptedResourceType(const TypedList<ResourceType>& acceptedTypes,
                                                                       const Ptr<PlayerColor>& playerColor,
                                                                       const AIConfig& aiConfig) const;

    // Resources, trade and diplomacy.

    // Further influence discs affordable from startIndex with that money
    // (0 for negative money): the track's indexes after startIndex up to
    // its last, counted while the money less the extra upkeep stays at 0 or
    // above.
    static int32_t potentialInfluencesToUseWithMoneyAfterUpkeep(int32_t moneyAfterUpkeepWithNextAction,
                                                                int32_t startIndex,
                                                                const Ptr<PlayerModel>& playerModel);
    // Adds what one trade could bring toward the type, for planning: nothing
    // is taken from the stock traded away.
    void applyResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                const Ptr<PlayerModel>& playerModel, const AIConfig& aiConfig) const;
    // The three types in the order they are offered for a trade toward the
    // type: toward science money, materials, science; toward money or
    // materials, materials, science, money. Callers drop the wanted type.
    static TypedListPtr<ResourceType> resourcePrioritiesForTradeResourceType(const Ptr<ResourceType>& resourceType);
    // The first type of the priorities whose whole stock would bring some of
    // the wanted count; sourceCount receives what that trade costs. Null and
    // 0 when none brings anything.
    Ptr<ResourceType> sourceResourceForTradeWithDestinationTrade(const Ptr<ResourceType>& wantedType,
                                                                 int32_t wantedCount,
                                                                 const TypedList<ResourceType>& priorities,
                                                                 int32_t& sourceCount,
                                                                 const Ptr<PlayerModel>& playerModel,
                                                                 const AIConfig& aiConfig) const;
    // Whether the seat accepts an alliance: its best ambassador space is
    // free, missing or holds a reputation tile worth exactly 1, and it has a
    // cube left to offer on some track. The asking colour does not count.
    bool isAgreeForAllianceCurrentPlayerColor(const Ptr<PlayerColor>& playerColor,
                                              const Ptr<PlayerColor>& fromPlayerColor,
                                              const AIConfig& aiConfig) const;

    // Orderings by weight.

    // A new list, heaviest first for the seat.
    TypedListPtr<ResourceType> sortResourceTypes(const TypedList<ResourceType>& resourceTypes,
                                                 const Ptr<PlayerColor>& playerColor, const AIConfig& aiConfig) const;
    // Lightest first; a list of fewer than 2 is returned itself, otherwise a
    // sorted copy.
    TypedListPtr<Sector> sortSectorsFromPoorToGood(const TypedListPtr<Sector>& sectors,
                                                   const Ptr<PlayerColor>& playerColor,
                                                   const AIConfig& aiConfig) const;
    // Heaviest first, hexes without a sector last; a list of fewer than 2 is
    // returned itself, otherwise a sorted copy.
    TypedListPtr<HexModel> sortHexModelsFromGoodToPoor(const TypedListPtr<HexModel>& hexModels,
                                                       const Ptr<PlayerColor>& playerColor,
                                                       const AIConfig& aiConfig) const;

protected:
    // Adds the fleet's ships, type by type, to the hex's sector under the
    // fleet owner's colour (recording its arrival there).
    static void addFleet(const Ptr<Fleet>& fleet, const Ptr<HexModel>& hexModel);
    // Units of the source type a trade for the wanted count costs at the
    // seat's species' ratios; 0 when the ratio back is 0.
    static int32_t resourceCountForTradeFromResourceType(const Ptr<ResourceType>& sourceType,
                                                         const Ptr<ResourceType>& wantedType, int32_t wantedCount,
                                                         const Ptr<PlayerModel>& playerModel);

private:
    // The seed of every simulation the helper starts.
    static constexpr int32_t AI_SEED = 123456;

    TypedListPtr<HexModel> neighborHexModels(const Ptr<PlayerModel>& playerModel, bool ownedByOthersOnly,
                                             const AIConfig& aiConfig) const;
    // A new list of the three types in enumeration order.
    static TypedListPtr<ResourceType> allResourceTypes();
};

using AIHelperNodePtr = std::shared_ptr<AIHelperNode>;

}  // namespace tavimore::logic::ai::helper
