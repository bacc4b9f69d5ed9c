// The rules node: the operations a bare node refuses, the shared resource
// orders, the class-wide rules of the standard rule set and its comparator.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedList.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/TutorialGameRules.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/reputation/ReputationTileReasonType.h"

using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::GameRulesNode;
using tavimore::logic::StandardGameRules;
using tavimore::logic::TutorialGameRules;
using tavimore::logic::comparator::HexModelBySectorNumberComparator;
using tavimore::model::ResourceType;
using tavimore::model::board::HexModel;

namespace {

// Pairs an operation's name, used only to label failures, with a call that runs the operation on
// whichever rules node is passed in.
struct Operation {
    const char* name;
    // The callables built below capture the test's locals by reference, so a table of operations
    // must not outlive the test body that made it.
    std::function<void(GameRulesNode&)> call;
};

}  // namespace

// Walks a table of calls and runs each on a plain GameRulesNode, expecting the same error text
// each time. Nearly all arguments are null or zero: the refusal has to come before an argument is
// looked at, otherwise a null access would raise a different error.
TEST(GameRulesNode, ABareNodeRefusesEveryOperation) {
    // Fills the random argument of formAlliance and roll6DieWithLogicRandom. No draw from it is
    // checked, so the seed has no bearing on the result.
    orvik::random::Random random(7);
    // The move and route operations are called with a dereferenced list, so an actual empty list
    // is needed here where other arguments can simply be null.
    auto hexes = TypedList<HexModel>::create();
    // Needed for the same reason by the two operations that assign hits from dice indexes.
    auto indexes = ArrayList::create();
    // Passed to assignResourcesWithCount as its counts argument; value-initialised so that the
    // call does not start from indeterminate contents.
    GameRulesNode::ResourceCounts counts{};
    // Stands in for both counter arguments of removeInfluenceSector and of
    // destroySectorOnHexModel. The test does not read it afterwards.
    int32_t out = 0;
    // In the order of the operation index.
    std::vector<Operation> operations{
        {"cleanUpAfterTurn", [&](GameRulesNode& rules) { rules.cleanUpAfterTurn(nullptr); }},
        {"calculateteVictoryPointsOnEndGame", [&](GameRulesNode& rules) { rules.calculateteVictoryPointsOnEndGame(nullptr); }},
        {"victoryPointsOnEndGameForPlayerColor", [&](GameRulesNode& rules) { rules.victoryPointsOnEndGameForPlayerColor(nullptr, nullptr); }},
        {"victoryPointsRangeForPlayerColor", [&](GameRulesNode& rules) { rules.victoryPointsRangeForPlayerColor(nullptr, nullptr); }},
        {"setup", [&](GameRulesNode& rules) { rules.setup(nullptr); }},
        {"setupPlayerColor", [&](GameRulesNode& rules) { rules.setupPlayerColor(nullptr, nullptr); }},
        {"canExploreFromHexModel", [&](GameRulesNode& rules) { rules.canExploreFromHexModel(nullptr, nullptr, nullptr, nullptr); }},
        {"sectorToExploreForHexIndex", [&](GameRulesNode& rules) { rules.sectorToExploreForHexIndex(0, nullptr); }},
        {"exploreSector", [&](GameRulesNode& rules) { rules.exploreSector(nullptr, 0, nullptr, nullptr); }},
        {"isConnectionWithSector", [&](GameRulesNode& rules) { rules.isConnectionWithSector(nullptr, nullptr, nullptr, nullptr); }},
        {"influenceSector", [&](GameRulesNode& rules) { rules.influenceSector(0, nullptr, nullptr); }},
        {"isGameFinished", [&](GameRulesNode& rules) { rules.isGameFinished(nullptr); }},
        {"actionsForPlayerColor", [&](GameRulesNode& rules) { rules.actionsForPlayerColor(nullptr, nullptr, nullptr); }},
        {"coreActionsForPlayerColor", [&](GameRulesNode& rules) { rules.coreActionsForPlayerColor(nullptr, nullptr, nullptr); }},
        {"passForPlayerColor", [&](GameRulesNode& rules) { rules.passForPlayerColor(nullptr, nullptr); }},
        {"performActionWithInfluence", [&](GameRulesNode& rules) { rules.performActionWithInfluence(nullptr, nullptr); }},
        {"removeInfluenceSector", [&](GameRulesNode& rules) { rules.removeInfluenceSector(0, out, out, nullptr, nullptr); }},
        {"refreshColonistShips", [&](GameRulesNode& rules) { rules.refreshColonistShips(nullptr, nullptr); }},
        {"refreshActionsWithInfluence", [&](GameRulesNode& rules) { rules.refreshActionsWithInfluence(nullptr, nullptr); }},
        {"finishGameForPlayerModel", [&](GameRulesNode& rules) { rules.finishGameForPlayerModel(nullptr, nullptr); }},
        {"nextPlayerColorForColor", [&](GameRulesNode& rules) { rules.nextPlayerColorForColor(nullptr, nullptr); }},
        {"countOfNewTechnologiesForCleanupPhase", [&](GameRulesNode& rules) { rules.countOfNewTechnologiesForCleanupPhase(nullptr); }},
        {"refreshResearchTrack", [&](GameRulesNode& rules) { rules.refreshResearchTrack(0, nullptr); }},
        {"upkeepActionsForPlayerColor", [&](GameRulesNode& rules) { rules.upkeepActionsForPlayerColor(nullptr, nullptr, nullptr); }},
        {"moneyAfterUpkeepForPlayerModel", [&](GameRulesNode& rules) { rules.moneyAfterUpkeepForPlayerModel(nullptr, 0, nullptr); }},
        {"influencesToRemoveForBankruptcy", [&](GameRulesNode& rules) { rules.influencesToRemoveForBankruptcy(nullptr, nullptr); }},
        {"reactionsForPlayerColor", [&](GameRulesNode& rules) { rules.reactionsForPlayerColor(nullptr, nullptr, nullptr); }},
        {"buildShip", [&](GameRulesNode& rules) { rules.buildShip(nullptr, 0, nullptr, nullptr); }},
        {"buildSpaceStructure", [&](GameRulesNode& rules) { rules.buildSpaceStructure(nullptr, 0, nullptr, nullptr); }},
        {"colonize", [&](GameRulesNode& rules) { rules.colonize(0, 0, 0, nullptr, nullptr, nullptr); }},
        {"hexesToBuildOnByPlayerColor", [&](GameRulesNode& rules) { rules.hexesToBuildOnByPlayerColor(nullptr, nullptr, nullptr); }},
        {"canFormDiplomaticRelationsWithAnyPlayer", [&](GameRulesNode& rules) { rules.canFormDiplomaticRelationsWithAnyPlayer(nullptr, nullptr); }},
        {"canFormDiplomaticRelations", [&](GameRulesNode& rules) { rules.canFormDiplomaticRelations(nullptr, nullptr, nullptr); }},
        {"formAlliance", [&](GameRulesNode& rules) { rules.formAlliance(nullptr, nullptr, nullptr, nullptr, random, nullptr); }},
        {"hexModelsToExploreFromHexModel", [&](GameRulesNode& rules) { rules.hexModelsToExploreFromHexModel(nullptr, nullptr, nullptr); }},
        {"cancelExploreSector", [&](GameRulesNode& rules) { rules.cancelExploreSector(nullptr, 0, nullptr); }},
        {"canPlayerDiscover", [&](GameRulesNode& rules) { rules.canPlayerDiscover(nullptr, nullptr, nullptr); }},
        {"sectorsToExploreForHexIndex", [&](GameRulesNode& rules) { rules.sectorsToExploreForHexIndex(0, 0, nullptr, nullptr); }},
        {"destinationHexesForMoveShipType", [&](GameRulesNode& rules) { rules.destinationHexesForMoveShipType(nullptr, 0, 0, nullptr, nullptr, nullptr); }},
        {"bestRouteToMoveShipType", [&](GameRulesNode& rules) { rules.bestRouteToMoveShipType(nullptr, 0, 0, nullptr, *hexes, false, nullptr); }},
        {"moveShipType", [&](GameRulesNode& rules) { rules.moveShipType(nullptr, *hexes, nullptr, nullptr); }},
        {"playersWithBreakAlliancesDuringMove", [&](GameRulesNode& rules) { rules.playersWithBreakAlliancesDuringMove(*hexes, nullptr, nullptr, nullptr); }},
        {"researchTechnologyWithIdx", [&](GameRulesNode& rules) { rules.researchTechnologyWithIdx(0, false, nullptr, nullptr); }},
        {"tradeFromToResourceType", [&](GameRulesNode& rules) { rules.tradeFromToResourceType(nullptr, nullptr, 0, nullptr, nullptr); }},
        {"canUpgradeShipType", [&](GameRulesNode& rules) { rules.canUpgradeShipType(nullptr, nullptr, 0, nullptr, nullptr); }},
        {"canUpgradeAnyShipType", [&](GameRulesNode& rules) { rules.canUpgradeAnyShipType(nullptr, nullptr, nullptr); }},
        {"canDowngradeShipType", [&](GameRulesNode& rules) { rules.canDowngradeShipType(nullptr, 0, nullptr, nullptr); }},
        {"upgradeShipType", [&](GameRulesNode& rules) { rules.upgradeShipType(nullptr, nullptr, 0, nullptr, nullptr); }},
        {"downgradeShipType", [&](GameRulesNode& rules) { rules.downgradeShipType(nullptr, 0, nullptr, nullptr); }},
        {"checkShipDesignForShipType", [&](GameRulesNode& rules) { rules.checkShipDesignForShipType(nullptr, nullptr, nullptr); }},
        {"packetsCountForArtifactKeyForPlayerColor", [&](GameRulesNode& rules) { rules.packetsCountForArtifactKeyForPlayerColor(nullptr, nullptr); }},
        {"canInfluenceSector", [&](GameRulesNode& rules) { rules.canInfluenceSector(0, nullptr, nullptr); }},
        {"packetSizeForArtifactKey", [&](GameRulesNode& rules) { rules.packetSizeForArtifactKey(); }},
        {"breakAlliance", [&](GameRulesNode& rules) { rules.breakAlliance(nullptr, nullptr, nullptr); }},
        {"checkLimitsForBuildShip", [&](GameRulesNode& rules) { rules.checkLimitsForBuildShip(nullptr, 0, nullptr, nullptr); }},
        {"cheapestTechnologyIdxesForPlayerColor", [&](GameRulesNode& rules) { rules.cheapestTechnologyIdxesForPlayerColor(nullptr, nullptr, nullptr); }},
        {"autoAssignHitsWithHitIndexes", [&](GameRulesNode& rules) { rules.autoAssignHitsWithHitIndexes(*indexes, nullptr, nullptr, false, nullptr); }},
        {"roll6DieWithLogicRandom", [&](GameRulesNode& rules) { rules.roll6DieWithLogicRandom(random, nullptr); }},
        {"isHexModelWithEasyPopulationDestruction", [&](GameRulesNode& rules) { rules.isHexModelWithEasyPopulationDestruction(nullptr, nullptr); }},
        {"destroySectorOnHexModel", [&](GameRulesNode& rules) { rules.destroySectorOnHexModel(nullptr, out, out, nullptr); }},
        {"reputationTilesCountForBattleResult", [&](GameRulesNode& rules) { rules.reputationTilesCountForBattleResult(nullptr, nullptr, nullptr); }},
        {"destroyShips", [&](GameRulesNode& rules) { rules.destroyShips(nullptr, 0, nullptr, nullptr, nullptr); }},
        {"isHit", [&](GameRulesNode& rules) { rules.isHit(nullptr, nullptr, nullptr); }},
        {"isPlanetHit", [&](GameRulesNode& rules) { rules.isPlanetHit(nullptr, nullptr); }},
        {"retreatShipType", [&](GameRulesNode& rules) { rules.retreatShipType(nullptr, 0, 0, nullptr, nullptr); }},
        {"takeControlSector", [&](GameRulesNode& rules) { rules.takeControlSector(0, nullptr, nullptr); }},
        {"hexesToTakeControl", [&](GameRulesNode& rules) { rules.hexesToTakeControl(nullptr, nullptr); }},
        {"canAttackPlanetsOnHexModel", [&](GameRulesNode& rules) { rules.canAttackPlanetsOnHexModel(nullptr); }},
        {"isAnyShipCanAttackPlanetForPlayerColor", [&](GameRulesNode& rules) { rules.isAnyShipCanAttackPlanetForPlayerColor(nullptr, nullptr, nullptr); }},
        {"placesByPlayerColorsOnGameEnd", [&](GameRulesNode& rules) { rules.placesByPlayerColorsOnGameEnd(nullptr); }},
        {"orderedHexModelsWithBattle", [&](GameRulesNode& rules) { rules.orderedHexModelsWithBattle(nullptr, nullptr); }},
        {"canPlayerStandWithAncientOnHexModel", [&](GameRulesNode& rules) { rules.canPlayerStandWithAncientOnHexModel(nullptr, nullptr, nullptr); }},
        {"hexModelsToRetreatShipType", [&](GameRulesNode& rules) { rules.hexModelsToRetreatShipType(nullptr, nullptr, nullptr, nullptr); }},
        {"isAnyCombatOnHexModel", [&](GameRulesNode& rules) { rules.isAnyCombatOnHexModel(nullptr, nullptr); }},
        {"autoAssignPlanetHitsWithHitIndexes", [&](GameRulesNode& rules) { rules.autoAssignPlanetHitsWithHitIndexes(*indexes, 0, nullptr, nullptr); }},
        {"maximalResourcesToObtainByTradeForResourceType", [&](GameRulesNode& rules) { rules.maximalResourcesToObtainByTradeForResourceType(nullptr, nullptr, nullptr); }},
        {"maximalResourcesFromTradeForResourceType", [&](GameRulesNode& rules) { rules.maximalResourcesFromTradeForResourceType(nullptr, nullptr, nullptr); }},
        {"assignResourcesWithCount", [&](GameRulesNode& rules) { rules.assignResourcesWithCount(0, *GameRulesNode::allowedResourcesForOrbitals(), counts, nullptr); }},
        {"hexesToInfluenceByPlayerColor", [&](GameRulesNode& rules) { rules.hexesToInfluenceByPlayerColor(nullptr, nullptr, nullptr); }},
        {"canResearchTechnology", [&](GameRulesNode& rules) { rules.canResearchTechnology(nullptr, false, nullptr, nullptr); }},
        {"currentTechnologyCost", [&](GameRulesNode& rules) { rules.currentTechnologyCost(nullptr, nullptr, nullptr); }},
        {"isDiplomacyAvailableForGameMode", [&](GameRulesNode& rules) { rules.isDiplomacyAvailableForGameMode(nullptr); }},
        {"possiblePlayerColorsToAlliance", [&](GameRulesNode& rules) { rules.possiblePlayerColorsToAlliance(nullptr, nullptr, nullptr); }},
        {"canBuildShipOnHexIndex", [&](GameRulesNode& rules) { rules.canBuildShipOnHexIndex(nullptr, 0, nullptr, nullptr); }},
        {"checkTechnologyRequirementsForBuildShip", [&](GameRulesNode& rules) { rules.checkTechnologyRequirementsForBuildShip(nullptr, nullptr, nullptr); }},
        {"checkTechnologyRequirementsForBuildSpaceStructure", [&](GameRulesNode& rules) { rules.checkTechnologyRequirementsForBuildSpaceStructure(nullptr, nullptr, nullptr); }},
        {"canMoveShipTypeFrom", [&](GameRulesNode& rules) { rules.canMoveShipTypeFrom(nullptr, 0, nullptr, nullptr); }},
        {"canPlayerStandWithAncientOnSector", [&](GameRulesNode& rules) { rules.canPlayerStandWithAncientOnSector(nullptr, nullptr, nullptr); }},
        {"hexModelsWithAncientForPlayerColor", [&](GameRulesNode& rules) { rules.hexModelsWithAncientForPlayerColor(nullptr, false, nullptr); }},
        {"canBuildShips", [&](GameRulesNode& rules) { rules.canBuildShips(nullptr, 0, nullptr, nullptr); }},
        {"canBuildSpaceStructure", [&](GameRulesNode& rules) { rules.canBuildSpaceStructure(nullptr, 0, nullptr, nullptr); }},
        {"actionsPoolForPlayerColor", [&](GameRulesNode& rules) { rules.actionsPoolForPlayerColor(nullptr, nullptr, nullptr); }},
        {"canColonizeHexIndex", [&](GameRulesNode& rules) { rules.canColonizeHexIndex(0, 0, 0, nullptr, nullptr, nullptr); }},
        {"destinationHexesWithIgnorePinnedRuleForMoveShipType", [&](GameRulesNode& rules) { rules.destinationHexesWithIgnorePinnedRuleForMoveShipType(nullptr, 0, 0, nullptr, nullptr, nullptr); }},
        {"bestRouteWithIgnorePinnedRuleToMoveShipType", [&](GameRulesNode& rules) { rules.bestRouteWithIgnorePinnedRuleToMoveShipType(nullptr, 0, 0, nullptr, *hexes, nullptr); }},
        {"checkLimitsForStructure", [&](GameRulesNode& rules) { rules.checkLimitsForStructure(nullptr, 0, nullptr, nullptr); }},
        {"sortHexesForBankruptcyWithHexModels", [&](GameRulesNode& rules) { rules.sortHexesForBankruptcyWithHexModels(nullptr, nullptr); }},
        {"cheapestTechnologiesForPlayerColor", [&](GameRulesNode& rules) { rules.cheapestTechnologiesForPlayerColor(nullptr, nullptr, nullptr); }},
    };
    // Pins the length of the table, so an entry dropped by mistake fails here instead of silently
    // shrinking the coverage. Adding an operation to the table means raising this number with it.
    ASSERT_EQ(operations.size(), 98u);
    // The base class itself is created, not one of the rule sets, so no override can answer in
    // place of the refusal.
    auto bare = Node::create<GameRulesNode>();
    for (const Operation& operation : operations) {
        // All operations fail on the same source line below; the trace adds the name that tells
        // them apart.
        SCOPED_TRACE(operation.name);
        // The message is the same for the whole table, so an operation that throws for another
        // reason, such as a null argument, does not pass as a refusal.
        EXPECT_ERROR(operation.call(*bare), runtime::error::Error, "this method has to be implemented by a subclass");
    }
}

// Goes through the runtime class registry instead of the C++ constructors: a class is looked up by
// its qualified name, an object is made from the entry found, and that object must lead back to
// the same entry.
TEST(GameRulesNode, RulesNodesAreNamedGameRulesAndMadeByTheirClasses) {
    for (const char* name : {"com.veltrane.logic::GameRulesNode", "com.veltrane.logic::StandardGameRules",
                             "com.veltrane.logic::TutorialGameRules"}) {
        // Names the class in a failure message, as the three rounds of the loop share their
        // checks.
        SCOPED_TRACE(name);
        // The lookup goes by registered name, which is not the C++ namespace of the class, so the
        // two can change independently.
        const runtime::ClassInfo* clazz = runtime::ClassRegistry::instance().find(name);
        // A name that is not registered must end the test here, because the next step creates an
        // object through this pointer.
        ASSERT_NE(clazz, nullptr);
        // The cast gives null when the created object is not a rules node, so the check below
        // covers both a failed creation and a wrong type.
        auto made = std::dynamic_pointer_cast<GameRulesNode>(clazz->create());
        ASSERT_NE(made, nullptr);
        // The node name is the same for all three classes, so code that finds the rules by name
        // does not depend on which rule set is in use.
        EXPECT_EQ(made->name(), "GameRules");
        // Compared by address: the object must report the very ClassInfo it was created from. A
        // subclass that did not report its own class would give its parent's entry here, although
        // its node name would still match.
        EXPECT_EQ(&made->getClass(), clazz);
    }
    // The subclass relation is recorded in the runtime class data, so it is checked there and not
    // inferred from the C++ inheritance.
    EXPECT_TRUE(TutorialGameRules::staticClass().isSubclassOf(StandardGameRules::staticClass()));
}

// Notes the addresses of both shared lists, creates two rule sets, and expects the same addresses
// afterwards. Only then are the contents compared, so the test covers both the identity of the
// lists and the order of their elements.
TEST(GameRulesNode, TheReturnedCubeOrdersAreBuiltOnceInTheirOrder) {
    const auto& places = GameRulesNode::allowedResourcesForPopulationPlaces();
    const auto& orbitals = GameRulesNode::allowedResourcesForOrbitals();
    // The raw address is saved because places is bound as a reference: if the accessor's pointer
    // were replaced later, the reference could follow it and hide the change.
    auto placesBefore = places.get();
    auto orbitalsBefore = orbitals.get();
    // Created only for what construction might do to the shared lists; the node itself is dropped
    // at once.
    Node::create<StandardGameRules>();
    Node::create<TutorialGameRules>();
    EXPECT_EQ(GameRulesNode::allowedResourcesForPopulationPlaces().get(), placesBefore);
    EXPECT_EQ(GameRulesNode::allowedResourcesForOrbitals().get(), orbitalsBefore);
    // Turns a list into its type names, so that one comparison covers length, contents and order,
    // and a failure prints readable text.
    auto order = [](const TypedList<ResourceType>& list) {
        std::vector<std::string> names;
        for (const auto& type : list) names.push_back(type->toString());
        return names;
    };
    // Vectors compare element by element, so the same three resources in another order would fail.
    EXPECT_EQ(order(*places), (std::vector<std::string>{"Materials", "Science", "Money"}));
    // The same three resources as for population places, but Materials moves from first to last.
    // The two lists are therefore not interchangeable.
    EXPECT_EQ(order(*orbitals), (std::vector<std::string>{"Science", "Money", "Materials"}));
}

// Builds a fresh model for each game size and compares both counts with a table, then tries the
// two inputs that have no game size: a model without seats, which gives zero, and a null model,
// which raises an error.
TEST(StandardGameRules, NewGameCountsFollowTheNumberOfSeats) {
    game_model_test_support::Factories factories;
    // One game size with the two counts expected for it.
    struct Case {
        size_t seats;
        int32_t technologies;
        int32_t outerSectors;
    };
    // Technologies follow 8 + 2 * seats: 2 seats give 12 and 6 seats give 20. The outer sectors
    // have no even step, rising by 5, 4, 2 and 2 from one size to the next, so they have to be
    // listed one by one.
    for (const Case& c : std::vector<Case>{{2, 12, 5}, {3, 14, 10}, {4, 16, 14}, {5, 18, 16}, {6, 20, 18}}) {
        // The seat count is the only thing that tells the rounds of this loop apart in a failure
        // message.
        SCOPED_TRACE(c.seats);
        auto model = factories.standard(game_model_test_support::firstSeats(c.seats));
        EXPECT_EQ(StandardGameRules::countOfNewTechnologiesForNewGame(model), c.technologies);
        EXPECT_EQ(StandardGameRules::countOfOuterSectorsForNewGame(model), c.outerSectors);
    }
    // A model without seats knows no game size.
    auto empty = Node::create<tavimore::model::GameModelNode>();
    // An unlisted size yields zero and no error, so a caller cannot tell from an exception that
    // the model was not set up.
    EXPECT_EQ(StandardGameRules::countOfNewTechnologiesForNewGame(empty), 0);
    EXPECT_EQ(StandardGameRules::countOfOuterSectorsForNewGame(empty), 0);
    // Null is not treated like an empty model: it raises the runtime's null reference error, whose
    // text is part of the expectation.
    EXPECT_ERROR(StandardGameRules::countOfOuterSectorsForNewGame(nullptr), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}

// Collects the count for each reason in the order in which Reason::all() lists them and compares
// the whole row at once.
TEST(StandardGameRules, ReputationTilesPerReasonAndTheirWorth) {
    using Reason = tavimore::model::reputation::ReputationTileReasonType;
    std::vector<int32_t> counts;
    // Because the results are gathered by position, the expectation below depends on the order of
    // the enumeration as well as on the counts; a reordered or added reason fails here too.
    for (const auto& reason : Reason::all()) counts.push_back(StandardGameRules::reputationTilesCountPer(reason));
    // Battle, Interceptor, Starbase, Cruiser, Dreadnought, Ancient, GCDS.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 1, 2, 3, 1, 3}));
    // A missing reason earns no tiles and raises no error.
    EXPECT_EQ(StandardGameRules::reputationTilesCountPer(nullptr), 0);
    // Together with the maximum below this fixes the worth of a single tile to the range 1 to 4,
    // both ends included.
    EXPECT_EQ(StandardGameRules::minimalVictoryPointsPerReputationTile(), 1);
    EXPECT_EQ(StandardGameRules::maximalVictoryPointsPerReputationTile(), 4);
}

// Takes the hexes that carry a sector from a three-seat board, sorts them with the comparator and
// checks the result against the same numbers sorted independently. After that it calls compare
// directly for its signs and for the inputs it rejects.
TEST(HexModelBySectorNumberComparator, OrdersHexesBySectorNumberHighestFirst) {
    game_model_test_support::Factories factories;
    auto model = factories.standard(game_model_test_support::firstSeats(3));
    auto placed = TypedList<HexModel>::create();
    // Keeps one hex without a sector tile for the error case at the end of the test.
    std::shared_ptr<HexModel> unexplored;
    const auto& cells = *model->boardModel()->hexModels();
    for (int32_t i = 0; i < cells.size(); ++i) {
        const auto& hex = cells.at(i);
        // Hexes without a tile must stay out of the list to be sorted, since the comparator throws
        // for them.
        if (hex->sector()) {
            placed->add(hex);
        } else {
            // Overwritten on each such hex, so the last one found is kept; which one it is makes
            // no difference to the test.
            unexplored = hex;
        }
    }
    // Guards the accesses to entries 0 and 1 further down and makes sure the sort has several
    // tiles to put in order.
    ASSERT_GE(placed->size(), 4);
    // The error case reads the index of this hex for its expected message, so the board must have
    // at least one hex without a tile.
    ASSERT_NE(unexplored, nullptr);

    auto comparator = std::make_shared<HexModelBySectorNumberComparator>();
    // Sorts the list in place, so the positions used from here on are those after sorting.
    orvik::collection::CollectionUtil::sort(*placed, comparator);
    std::vector<int32_t> numbers;
    for (const auto& hex : *placed) numbers.push_back(hex->sector()->sectorNumber());
    auto descending = numbers;
    // Sorts plain numbers with b - a, which puts the highest first: for a = 1 and b = 102 the
    // result is 101, positive, so 1 goes after 102. The comparator under test has no part in this
    // order.
    orvik::collection::CollectionUtil::sortVector(descending, [](int32_t a, int32_t b) { return b - a; });
    EXPECT_EQ(numbers, descending);
    EXPECT_EQ(numbers.back(), 1);  // the galactic centre
    // A hex compared with itself is a tie.
    EXPECT_EQ(comparator->compare(Value(placed->at(0)), Value(placed->at(0))), 0);
    // Strictly negative: the hex with the higher number counts as the smaller one and goes first.
    // This also requires the two leading hexes to have different numbers.
    EXPECT_LT(comparator->compare(Value(placed->at(0)), Value(placed->at(1))), 0);
    // Swapping the arguments flips the sign, which a sort relies on for a consistent order.
    EXPECT_GT(comparator->compare(Value(placed->at(1)), Value(placed->at(0))), 0);

    // Equality is not identity here: the comparator answers false even when it is handed itself.
    EXPECT_FALSE(comparator->equals(Value(comparator)));
    EXPECT_EQ(comparator->hashCode(), 0);
    // An argument that is not a hex raises a type error that quotes the value, in place of being
    // given some position in the order.
    EXPECT_ERROR(comparator->compare(Value(placed->at(0)), Value(7)), runtime::error::TypeError, "not a hex model: 7");
    // A hex without a tile has no number to order by. The error names the hex by its board index,
    // so the expected text is built from the hex found above.
    EXPECT_ERROR(comparator->compare(Value(placed->at(0)), Value(unexplored)), runtime::error::TypeError,
                 "hex model " + std::to_string(unexplored->idx()) + " has no sector tile");
}
