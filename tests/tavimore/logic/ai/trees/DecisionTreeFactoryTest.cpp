// The graph a computer seat gets, by phase and species, and the soundness
// of every graph the factory builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/graph/GraphShape.h"
#include "tavimore/logic/ai/graph/SeatTree.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"

using namespace seat_tree;
using graph_shape::faultOf;
using graph_shape::nameOf;
using graph_shape::reachable;
using graph_shape::reachableOf;
using tavimore::logic::ai::conditions::ShouldBuildOrbitalsAICondition;

namespace {

const std::vector<std::shared_ptr<AICharacter>>& characters() { return AICharacter::all(); }

// Keeps the order in which reachable() lists the nodes, so comparing two results compares that
// order as well as the names.
std::vector<std::string> reachableNames(const CommonDecisionTreePtr& tree) {
    std::vector<std::string> names;
    for (const auto& node : reachable(tree->rootNode())) names.push_back(nameOf(*node));
    return names;
}

}  // namespace

// Runs each species with each character, so the tree's class is shown to depend on the species and
// the phase but not on the character.
TEST(DecisionTreeFactory, TheActionPhaseTreeFollowsTheSpeciesAndTheUpkeepTreeServesEverySeat) {
    struct Row {
        std::string species;
        std::string tree;
    };
    const std::vector<Row> rows = {
        {SpeciesFactory::terranRepublicSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::terranDirectorateSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::terranFederationSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::terranConglomerateSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::terranAllianceSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::terranUnionSpecies(), "TerranDecisionTree"},
        {SpeciesFactory::duduzSpecies(), "DuduzDecisionTree"},
        {SpeciesFactory::vedevizSpecies(), "VedevizDecisionTree"},
        {SpeciesFactory::rerudoSpecies(), "RerudoDecisionTree"},
        {SpeciesFactory::zidevaradSpecies(), "ZidevaradDecisionTree"},
        {SpeciesFactory::zadurSpecies(), "ZadurDecisionTree"},
        {SpeciesFactory::dazeroSpecies(), "DazeroDecisionTree"},
    };
    // Ties the table to the list of seats: a species added to seatSpecies() fails here until it
    // gets a row.
    ASSERT_EQ(rows.size(), seatSpecies().size());
    for (const auto& row : rows) {
        for (const auto& character : characters()) {
            SCOPED_TRACE(row.species + " " + character->toString());
            // A new seat for each pair, because the phase is switched to upkeep further down and
            // must not carry over. The first tree is asked for before any phase is set, which
            // gives the action-phase one.
            SeatTree seat(row.species, character);
            auto action = seat.tree();
            ASSERT_TRUE(action);
            EXPECT_EQ(action->getClass().name(), row.tree);
            seat.s.phase(GamePhaseType::Upkeep());
            auto upkeep = seat.tree();
            ASSERT_TRUE(upkeep);
            EXPECT_EQ(upkeep->getClass().name(), "CommonUpkeepDecisionTree");
        }
    }
}

TEST(DecisionTreeFactory, TheShipSetAndScheduleAreAskedInEveryPhase) {
    SeatTree seat(SpeciesFactory::zadurSpecies());
    seat.s.phase(GamePhaseType::Upkeep());
    seat.tree();
    // A single call in upkeep already fills both caches with one entry, so neither lookup may be
    // moved into the action-phase branch alone.
    EXPECT_EQ(seat.shipSets->cachedShipSetsCount(), 1);
    EXPECT_EQ(seat.schedules->cachedSchedulesCount(), 1);
}

TEST(DecisionTreeFactory, EachCallBuildsANewGraph) {
    SeatTree seat(SpeciesFactory::terranUnionSpecies());
    auto first = seat.tree();
    auto second = seat.tree();
    // Compares node addresses, not contents. Both trees are still held here, so the second root
    // cannot have reused the memory of a freed first one.
    EXPECT_NE(first->rootNode(), second->rootNode());
}

TEST(DecisionTreeFactory, EveryGraphIsAcyclicWithTwoChildrenPerConditionAndVerdictLeaves) {
    for (const auto& species : seatSpecies()) {
        for (const auto& character : characters()) {
            SCOPED_TRACE(species + " " + character->toString());
            SeatTree seat(species, character);
            // Comparing the text rather than a flag makes a failure print the fault that was
            // found.
            EXPECT_EQ(faultOf(seat.tree()->rootNode()), "");
            seat.s.phase(GamePhaseType::Upkeep());
            EXPECT_EQ(faultOf(seat.tree()->rootNode()), "");
        }
    }
}

// The two seats differ in character as well as species: Beginner for the Terran, the default of
// SeatTree for the Rerudo. Only condition and verdict names are compared, not the limits set
// inside the nodes.
TEST(DecisionTreeFactory, TheUpkeepGraphIsTheSameForRerudoAndTerranSeats) {
    SeatTree rerudo(SpeciesFactory::rerudoSpecies());
    SeatTree terran(SpeciesFactory::terranRepublicSpecies(), AICharacter::Beginner());
    rerudo.s.phase(GamePhaseType::Upkeep());
    terran.s.phase(GamePhaseType::Upkeep());
    EXPECT_EQ(reachableNames(rerudo.tree()), reachableNames(terran.tree()));
}

TEST(DecisionTreeFactory, DazeroAndRerudoSeatsPlanUpToTwoOrbitalsTheOthersOne) {
    for (const auto& species : seatSpecies()) {
        SCOPED_TRACE(species);
        SeatTree seat(species);
        auto orbitals = reachableOf<ShouldBuildOrbitalsAICondition>(seat.tree()->rootNode());
        // Exactly one such node per graph, which also guards the front() below. A second node
        // could carry another limit unnoticed.
        ASSERT_EQ(orbitals.size(), 1u);
        bool two = species == SpeciesFactory::dazeroSpecies() || species == SpeciesFactory::rerudoSpecies();
        EXPECT_EQ(orbitals.front()->orbitalsLimit(), two ? 2 : 1);
    }
}
