// The simulator: battle estimates repeatable and on copies only, and the
// exploration preview.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "runtime/Value.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/FakeGameRootNode.h"
#include "tavimore/logic/gamesimulator/GameSimulator.h"
#include "tavimore/logic/gamesimulator/SimulationCatalogues.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::gamesimulator::GameSimulator;
using tavimore::logic::gamesimulator::SimulationCatalogues;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::model::GameModelNode;
using tavimore::model::ship::ShipType;

namespace {

using RuleData = GameSimulator::RuleData;
using Roots = GameSimulator::Roots;

// Writes the whole model as JSON text, so that two models can be compared in every streamed field
// at once. Taken before and after a call, it shows whether the call changed the model.
std::string streamed(const std::shared_ptr<GameModelNode>& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// Both counts start at -1, so an estimate that leaves them unset cannot be taken for a correct
// 0/0.
struct Counts {
    int32_t win = -1;
    int32_t lost = -1;
    bool operator==(const Counts&) const = default;
};

// GoogleTest prints the values of a failed comparison with this operator: 7 wins and 3 losses show
// as 7/3.
std::ostream& operator<<(std::ostream& out, const Counts& counts) {
    return out << counts.win << "/" << counts.lost;
}

// First's Interceptors and Cruiser attack Second's Cruisers on an unowned
// tile next to the centre: a close fight.
class GameSimulatorTest : public ::testing::Test {
protected:
    // The tile index is stored before the battle tile is laid, because the helpers and tests find
    // the tile through it. The fight is kept close so that ten runs give both wins and losses.
    GameSimulatorTest() {
        s.lay(0, {.number = 1}).owner(PlayerColor::First());
        battle = s.next(0, F());
        s.lay(battle, {.number = 101, .planets = {{money()}}})
            .ships(PlayerColor::Second(), ShipType::Cruiser(), 2)
            .ships(PlayerColor::First(), ShipType::Interceptor(), 2)
            .ships(PlayerColor::First(), ShipType::Cruiser(), 1);
    }

    // Makes a new generator with the same seed on each call, so two calls differ only through
    // their arguments and the state of the scenario. The hex is read at the time of the call:
    // changes to the tile have to come first. Wins are counted for the given attacker.
    Counts estimate(int32_t count, bool ignorePlanetAttack = false, RuleData ruleData = RuleData::Shared,
                    const std::shared_ptr<PlayerColor>& attacker = PlayerColor::First()) {
        Counts counts;
        orvik::random::Random random(123456);
        GameSimulator::simulateBattles(s.hex(battle), attacker, count, counts.win, counts.lost, ignorePlanetAttack,
                                       s.config(), random, ruleData);
        return counts;
    }

    // Takes neither hex nor attacker, as the battle comes from the model. For a count above 0,
    // startBattle() has to be called first.
    Counts fromRetreat(int32_t count, RuleData ruleData = RuleData::Shared, Roots roots = Roots::Reused) {
        Counts counts;
        orvik::random::Random random(123456);
        GameSimulator::simulateBattlesFromRetreatPhase(count, counts.win, counts.lost, s.config(), random, ruleData,
                                                       roots);
        return counts;
    }

    // Puts a battle between First and Second on the battle tile into the scenario's own model,
    // where fromRetreat() finds it. It stays there for the rest of the test.
    void startBattle() {
        auto model = std::make_shared<tavimore::model::combat::BattleModel>();
        model->initialize(PlayerColor::Second(), PlayerColor::First(), s.hex(battle), true);
        s.model()->setBattleModel(model);
    }

    AIScenario s;
    int32_t battle = 0;
};

}  // namespace

TEST_F(GameSimulatorTest, AnEstimateRepeatsWithAFreshGeneratorOfTheSameSeedAndItsRunsRollTheirOwnDice) {
    // Each run counts either as a win or as a loss, so the two have to add up to the number of
    // runs; there is no third outcome.
    Counts first = estimate(10);
    EXPECT_EQ(first.win + first.lost, 10);
    // Ten runs with the same dice would all end alike.
    EXPECT_GT(first.win, 0);
    EXPECT_GT(first.lost, 0);
    // The repeats also show that nothing is carried over from one estimate to the next, as each
    // starts from the same seed.
    for (int run = 0; run < 3; ++run) EXPECT_EQ(estimate(10), first);
}

TEST_F(GameSimulatorTest, ACountOfZeroGivesNoWinAndNoLoss) {
    // Zero is a result that has to be written: the counts come in as -1 and must leave as 0.
    EXPECT_EQ(estimate(0), (Counts{0, 0}));
    // Takes away Second's two Cruisers, so that no battle is due. That case is decided by the hex
    // alone, and it too must count nothing when no run is asked for.
    s.tile(battle).sector()->subtractShips(2, *PlayerColor::Second(), *ShipType::Cruiser());
    EXPECT_EQ(estimate(0), (Counts{0, 0}));
    EXPECT_EQ(fromRetreat(0), (Counts{0, 0})) << "no battle is read for no run";
}

TEST_F(GameSimulatorTest, TheEstimatesLeaveTheCallersModelAsItWas) {
    // Planets attacked too: Second's population is at stake.
    s.tile(battle).owner(PlayerColor::Second()).occupy(0, 0);
    startBattle();
    // Taken after the battle was set, so the battle is part of the text that has to stay the same
    // for both kinds of estimate.
    const std::string before = streamed(s.model());
    Counts counts = estimate(10);
    EXPECT_EQ(counts.win + counts.lost, 10);
    EXPECT_EQ(streamed(s.model()), before);
    counts = fromRetreat(10);
    EXPECT_EQ(counts.win + counts.lost, 10);
    EXPECT_EQ(streamed(s.model()), before);
    // The text above need not show where the model hangs, so this checks separately that no
    // simulator took the caller's model into its own tree.
    EXPECT_EQ(s.model()->parentNode(), nullptr);
}

TEST_F(GameSimulatorTest, WithoutABattleDueTheHexAsItStandsDecidesEveryRun) {
    // Only First's ships are left on the tile. Without dice each run ends alike: 10/0 when asked
    // for First, 0/10 when asked for Second.
    s.tile(battle).sector()->subtractShips(2, *PlayerColor::Second(), *ShipType::Cruiser());
    EXPECT_EQ(estimate(10), (Counts{10, 0}));
    EXPECT_EQ(estimate(10, false, RuleData::Shared, PlayerColor::Second()), (Counts{0, 10}));
}

TEST_F(GameSimulatorTest, OnAPopulatedSectorWithPlanetsCountedOwnershipAloneDecides) {
    // With an owner and population on the tile, the estimate asks who owns the sector after the
    // fight. First does not become its owner by winning, so each of its ten runs counts as lost.
    s.tile(battle).owner(PlayerColor::Second()).occupy(0, 0);
    // Even the runs in which First wins and bombs the population away.
    EXPECT_EQ(estimate(10), (Counts{0, 10}));
    EXPECT_EQ(estimate(10, false, RuleData::Shared, PlayerColor::Second()), (Counts{10, 0}));
    // With planets ignored, First wins the runs in which it keeps a ship.
    Counts ignored = estimate(10, true);
    EXPECT_EQ(ignored.win + ignored.lost, 10);
    // Only a lower bound is checked, since the dice decide how many runs First survives. One win
    // is enough to tell this from the 0/10 above.
    EXPECT_GT(ignored.win, 0);
}

TEST_F(GameSimulatorTest, RetreatPhaseEstimatesRepeat) {
    // The retreat estimate reads its battle from the model, so this has to come before the first
    // call.
    startBattle();
    Counts first = fromRetreat(10);
    EXPECT_EQ(first.win + first.lost, 10);
    EXPECT_EQ(fromRetreat(10), first);
}

// Shared rule data is only allowed to save work, not to change a result. The totals are compared
// first, then the fought models, since equal totals could hide different fights.
TEST_F(GameSimulatorTest, SharedRuleDataGivesTheResultsOfRuleDataBuiltForEachRun) {
    EXPECT_EQ(estimate(10, false, RuleData::Shared), estimate(10, false, RuleData::Fresh));
    EXPECT_EQ(estimate(10, true, RuleData::Shared), estimate(10, true, RuleData::Fresh));
    startBattle();
    EXPECT_EQ(fromRetreat(10, RuleData::Shared), fromRetreat(10, RuleData::Fresh));

    // Run by run, the fought copies end stream-equal.
    for (int32_t run = 0; run < 4; ++run) {
        std::string ends[2];
        // Each pass takes a new copy, a new generator with the same seed and the same run number,
        // so the rule data is the one thing that differs. Index 0 holds the shared result, index 1
        // the fresh one.
        for (RuleData ruleData : {RuleData::Shared, RuleData::Fresh}) {
            auto copy = GameModelNode::smartPartialCopyForBattle(*s.model());
            orvik::random::Random random(123456);
            auto simulator = GameSimulator::create(
                GameSimulator::AIConfig(copy, s.config().gameRules(), s.config().aiHelper()), random, run, ruleData);
            // The hex has to be looked up on the copy. The scenario's own hex would belong to
            // another model than the one the simulator plays on.
            simulator->startCombatPhase(copy->boardModel()->hexModelForIndex(battle));
            ends[ruleData == RuleData::Shared ? 0 : 1] = streamed(copy);
        }
        EXPECT_EQ(ends[0], ends[1]) << "run " << run;
    }
}

// Compares a simulator that is restarted for each run with new ones, first by totals and then by
// the complete model after each run, so that state left over from an earlier run would show.
TEST_F(GameSimulatorTest, OneRestartedSimulatorPlaysTheTenRunsOfTenNewOnes) {
    // A plain fight, and one for Second's population with its planets attacked.
    for (bool populated : {false, true}) {
        if (populated) s.tile(battle).owner(PlayerColor::Second()).occupy(0, 0);
        for (bool ignorePlanetAttack : {false, true}) {
            Counts counts[2];
            for (Roots roots : {Roots::Reused, Roots::PerRun}) {
                orvik::random::Random random(123456);
                // Refers to the slot for this kind of root, so the simulator writes straight into
                // it: 0 for the reused root, 1 for a root per run.
                Counts& out = counts[roots == Roots::Reused ? 0 : 1];
                GameSimulator::simulateBattles(s.hex(battle), PlayerColor::First(), 10, out.win, out.lost,
                                               ignorePlanetAttack, s.config(), random, RuleData::Shared, roots);
            }
            EXPECT_EQ(counts[0], counts[1]) << "populated " << populated << ", ignored " << ignorePlanetAttack;
            EXPECT_EQ(counts[0].win + counts[0].lost, 10);
        }

        // Run by run, the fought copies end stream-equal, and the restarted
        // root's seats hold the players of the copy they play on.
        orvik::random::Random random(123456);
        // Stays empty until run 0 creates the simulator; runs 1 to 9 restart it. It lives outside
        // the loop over the runs for that reason, and starts anew for the populated case.
        tavimore::logic::gamesimulator::GameSimulatorPtr reused;
        for (int32_t run = 0; run < 10; ++run) {
            // This copy and the one below are both taken from the scenario's model, which no fight
            // changes, so the two simulators start each run from the same position.
            auto fresh = GameModelNode::smartPartialCopyForBattle(*s.model());
            GameSimulator::create(GameSimulator::AIConfig(fresh, s.rules(), s.helper()), random, run)
                ->startCombatPhase(fresh->boardModel()->hexModelForIndex(battle));
            auto copy = GameModelNode::smartPartialCopyForBattle(*s.model());
            if (reused) {
                reused->restart(copy, random, run);
            } else {
                reused = GameSimulator::create(GameSimulator::AIConfig(copy, s.rules(), s.helper()), random, run);
            }
            const auto& root = *reused->gameRoot();
            EXPECT_EQ(root.gameModel(), copy);
            EXPECT_EQ(reused->aiConfig().gameModel(), copy);
            // The dice of a run depend on the caller's generator and the run number alone. A
            // restarted root therefore has to hold the seed that a new one would get for this run.
            EXPECT_EQ(root.logicRandom()->seed(), tavimore::FakeGameRootNode::derivedSeed(random, run));
            // Stops the test here if the count is wrong, because the loop below asks for seats 0
            // and 1 by index.
            ASSERT_EQ(root.players()->playerCount(), 2);
            for (int32_t i = 0; i < 2; ++i) {
                auto seat = std::dynamic_pointer_cast<TavimorePlayerNode>(root.players()->getPlayer(i));
                ASSERT_NE(seat, nullptr);
                // A seat that still held the player of the previous copy would let the fight
                // change the wrong model, so this is checked before the combat starts.
                EXPECT_EQ(seat->playerModel(), copy->playerModels()->at(i)) << "run " << run << ", seat " << i;
            }
            reused->startCombatPhase(copy->boardModel()->hexModelForIndex(battle));
            EXPECT_EQ(streamed(copy), streamed(fresh)) << "populated " << populated << ", run " << run;
        }
    }
    // The tile is still Second's and populated at this point, so this compares the two kinds of
    // root for the retreat phase on that board.
    startBattle();
    EXPECT_EQ(fromRetreat(10, RuleData::Shared, Roots::Reused), fromRetreat(10, RuleData::Shared, Roots::PerRun));
}

TEST_F(GameSimulatorTest, ARestartOnACopyOfOtherPlayersIsRefused) {
    orvik::random::Random random(123456);
    auto simulator = GameSimulator::create(
        GameSimulator::AIConfig(GameModelNode::smartPartialCopyForBattle(*s.model()), s.rules(), s.helper()), random);
    auto other = GameModelNode::smartPartialCopyForBattle(*s.model());
    // Leaves one player on a copy for a simulator whose root was built with two seats. The restart
    // has to refuse it, as the seats could not be matched to the players.
    other->playerModels()->removeAt(1);
    EXPECT_THROW(simulator->restart(other, random, 1), runtime::error::ArgumentError);
    EXPECT_THROW(simulator->restart(nullptr, random, 1), runtime::error::TypeError);
}

TEST(SimulationCatalogues, ACatalogueGoesBackToItsThreadsPoolWhenItsLastHolderLetsGo) {
    auto first = SimulationCatalogues::borrow();
    auto second = SimulationCatalogues::borrow();
    EXPECT_NE(first.get(), second.get()) << "a catalogue serves one root at a time";
    // Read while both catalogues are held, so giving back one of them has to raise the number by
    // exactly 1.
    const int32_t idle = SimulationCatalogues::idleCount();
    // Remembers the address for a comparison only. It is not followed after second has let go of
    // the catalogue.
    const auto* kept = second.get();
    second.reset();
    EXPECT_EQ(SimulationCatalogues::idleCount(), idle + 1);
    // The catalogue given back last is the one lent next. The borrowed holder is a temporary, so
    // it returns to the pool at the end of this statement.
    EXPECT_EQ(SimulationCatalogues::borrow().get(), kept);
}

TEST_F(GameSimulatorTest, TheSimulatorBuildsItsOwnGameAroundTheModel) {
    auto copy = GameModelNode::smartPartialCopyForBattle(*s.model());
    orvik::random::Random random(123456);
    // Read before create(), which may derive a seed from the caller's generator but must not
    // advance it. Otherwise the number of simulators made would change the dice that follow.
    const uint32_t seed = random.seed();
    auto simulator =
        GameSimulator::create(GameSimulator::AIConfig(copy, s.rules(), s.helper()), random, 3);
    EXPECT_EQ(random.seed(), seed);
    const auto& root = simulator->gameRoot();
    // The ownership chain is simulator, root, arbiter: the root hangs under the simulator, and the
    // arbiter, checked last, under the root.
    EXPECT_EQ(root->parentNode(), simulator.get());
    EXPECT_EQ(root->name(), "GameRoot");
    EXPECT_EQ(root->gameModel(), copy);
    EXPECT_NE(root->gameRules(), nullptr);
    EXPECT_NE(root->gameRules(), s.rules()) << "the caller's rules stay where they are";
    EXPECT_EQ(root->logicRandom()->seed(), tavimore::FakeGameRootNode::derivedSeed(random, 3));
    EXPECT_EQ(root->players()->nodes().size(), 2u);
    EXPECT_EQ(simulator->arbiter()->parentNode(), root.get());
}

TEST_F(GameSimulatorTest, TheExplorationPreviewLeavesTheExploredTileOnTheCopyAndItsStackShorter) {
    s.model()->setCurrentPlayerColor(PlayerColor::First());
    auto stack = orvik::collection::TypedList<Sector>::create();
    // The order counts: the exploration takes 102 from the front, which leaves {103} on the copy.
    // The discard pile is emptied so that the stack is the only source.
    stack->add(makeSector(102, allEdges()));
    stack->add(makeSector(103, allEdges()));
    s.model()->setInnerSectors(stack);
    s.model()->discardInnerSectors()->clear();
    const int32_t target = s.next(0, FR());
    // Taken after the stacks are set up, so any sector drawn from the caller's model instead of
    // the copy would change this text.
    const std::string before = streamed(s.model());

    // A copy of the seats' tracks too: taking control places a disc.
    auto copy = GameModelNode::smartPartialCopyForUI(*s.model());
    orvik::random::Random random(123456);
    auto simulator = GameSimulator::create(GameSimulator::AIConfig(copy, s.rules(), s.helper()), random, 0);
    // Kept for the comparison at the end, where the simulator has to hold another arbiter after
    // the exploration.
    auto arbiter = simulator->arbiter();
    auto answers = GameSimulator::RequestList::create();
    // One prepared answer decides the whole exploration. Its hex, direction and taking of control
    // have to come back as the place, direction and owner of sector 102.
    auto answer = std::make_shared<ExploreRequest>();
    answer->setHexIndex(target);
    answer->setHexDirection(B());
    answer->setIsTakeControl(true);
    answers->add(answer);
    logic_test_support::TraceLines trace;
    simulator->exploreActionWithAbility(*answers,
                                        std::make_shared<tavimore::model::speciesability::ExploreSpeciesAbility>(1, 1));

    const auto& explored = copy->boardModel()->hexModelForIndex(target)->sector();
    // The exploration could have placed nothing, so the test stops here before the sector is read.
    ASSERT_NE(explored, nullptr);
    EXPECT_EQ(explored->sectorNumber(), 102);
    EXPECT_EQ(explored->direction(), B());
    EXPECT_EQ(explored->ownerColor(), PlayerColor::First());
    EXPECT_EQ(numbersOf(*copy->innerSectors()), (std::vector<int32_t>{103}));
    EXPECT_NE(simulator->arbiter(), arbiter) << "a fresh arbiter for the next piece";
    EXPECT_EQ(simulator->arbiter()->parentNode(), simulator->gameRoot().get());
    EXPECT_EQ(streamed(s.model()), before);
}
