// The simulation root: its own dice from a parent generator and a record
// number, its seats, and their queue-answering plugins.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/FakeGameRootNode.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/CombatStandInRules.h"
#include "tavimore/logic/support/QuestionsState.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/ship/ShipType.h"

using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::FakeGameRootNode;
using tavimore::logic::player::fakeplayer::FakePlayerNode;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::PlayerColor;

namespace {

// Rolls twelve dice, enough that two different generators hardly give the same list by chance.
// Rolling advances the generator, so a second call on it gives other numbers.
std::vector<int32_t> dice(orvik::random::Random& random) {
    std::vector<int32_t> rolls;
    for (int i = 0; i < 12; ++i) rolls.push_back(random.nextIntegerInRange(1, 6));
    return rolls;
}

// Puts the pairs in the given order; a repeated key goes through put again.
orvik::collection::TypedMapPtr<int32_t, int32_t> mapOf(std::vector<std::pair<int32_t, int32_t>> pairs) {
    auto map = orvik::collection::TypedMap<int32_t, int32_t>::create();
    for (const auto& [key, value] : pairs) map->put(key, value);
    return map;
}

// Copies a map into a list that can be compared. A null map reads as empty, so tests that care
// about the difference check the pointer first.
std::vector<std::pair<int32_t, int32_t>> pairsOf(const orvik::collection::TypedMapPtr<int32_t, int32_t>& map) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (map) map->forEach([&](const int32_t& key, const int32_t& value) { pairs.emplace_back(key, value); });
    return pairs;
}

// The list is untyped, so each index is wrapped in a Value.
orvik::collection::ArrayListPtr hitIndexes(std::initializer_list<int32_t> indexes) {
    auto list = orvik::collection::ArrayList::create();
    for (int32_t index : indexes) list->add(runtime::Value(index));
    return list;
}

// A simulated game as the simulator sets it up: a root on a copy's player
// models, with the stand-in rules and the copy added, and a battle on the
// copy between First (attacking) and Second.
class SimulationTest : public ::testing::Test {
protected:
    // Finishes the battle on the model before the model joins the root. The rules and the model
    // are added to the root before the seat is fetched, because the seats are there only once both
    // have joined. The seat under test is the first one.
    SimulationTest() {
        auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
        defender->initializeWithPlayerColor(PlayerColor::Second());
        attacker->initializeWithPlayerColor(PlayerColor::First());
        battle->initializeWithDefenderFleet(defender, PlayerColor::First(), model->boardModel()->hexModelForIndex(0),
                                            false);
        battle->setAttackerFleet(attacker);
        model->setBattleModel(battle);
        scene->addNode(root);
        root->addNode(rules);
        root->addNode(model);
        seat = std::dynamic_pointer_cast<FakePlayerNode>(root->players()->nodes().at(0));
    }

    // Puts one question to the seat and returns its answer. That is either the request itself,
    // filled in, or another one taken from the seat's queue, so tests compare the returned object
    // as well as the request's fields.
    runtime::Value ask(const std::shared_ptr<Request>& request) {
        seat->setRequest(request);
        return seat->processRequest();
    }

    // Later members are built from earlier ones: the model from the factories, then the root from
    // the model's players and the parent generator. Changing the order would use members before
    // they are built.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(2));
    orvik::random::Random parent{123456};
    std::shared_ptr<FakeGameRootNode> root = Node::create<FakeGameRootNode>(model->playerModels(), parent, 0);
    std::shared_ptr<quandrel::core::SceneNode> scene = Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<logic_test_support::CombatStandInRules> rules =
        Node::create<logic_test_support::CombatStandInRules>();
    tavimore::model::combat::FleetPtr defender = std::make_shared<tavimore::model::combat::Fleet>();
    tavimore::model::combat::FleetPtr attacker = std::make_shared<tavimore::model::combat::Fleet>();
    std::shared_ptr<FakePlayerNode> seat;
};

}  // namespace

// The dice depend on the parent's seed and the record number alone: number 0 twice gives equal
// rolls, number 1 gives others.
TEST(FakeGameRootNode, RecordNumbersGiveEachSimulationItsOwnRepeatableDice) {
    orvik::random::Random parent(123456);
    const uint32_t parentSeed = parent.seed();
    // No player models are needed, as only the dice are looked at.
    auto models = orvik::collection::TypedList<tavimore::model::player::PlayerModel>::create();
    auto first = Node::create<FakeGameRootNode>(models, parent, 0);
    auto again = Node::create<FakeGameRootNode>(models, parent, 0);
    auto second = Node::create<FakeGameRootNode>(models, parent, 1);
    // Kept in a variable because rolling uses up the generator, and the same list is compared
    // twice.
    auto firstDice = dice(*first->logicRandom());
    EXPECT_EQ(firstDice, dice(*again->logicRandom()));
    EXPECT_NE(firstDice, dice(*second->logicRandom()));
    // Creating the roots and rolling their dice must leave the parent as it was; otherwise the
    // result would depend on how many simulations ran before.
    EXPECT_EQ(parent.seed(), parentSeed);
}

TEST(FakeGameRootNode, ADerivedStateOfZeroBecomesOne) {
    orvik::random::Random parent(99);
    // The seed for record 0 is the parent's seed as Random::fromExisting mixes it, and a record
    // number n is added to that.
    const uint32_t mixed = FakeGameRootNode::derivedSeed(parent, 0);
    EXPECT_EQ(mixed, orvik::random::Random::fromExisting(parent)->seed());
    EXPECT_EQ(FakeGameRootNode::derivedSeed(parent, 1), mixed + 1);
    // Picks the record number that makes the sum wrap round to zero. If mixed were 5, the number
    // would be -5, the 32-bit sum 0 and the resulting seed 1.
    EXPECT_EQ(FakeGameRootNode::derivedSeed(parent, static_cast<int32_t>(0u - mixed)), 1u);
}

TEST_F(SimulationTest, TheRootBuildsOnlyTheSeatsOnePerPlayerModelOnceModelAndRulesAreAdded) {
    std::vector<std::string> children;
    for (const auto& child : root->nodes()) children.push_back(child->name());
    // The root makes the factories and the two containers itself. The last two are the rules and
    // the model that the fixture added, in that order.
    EXPECT_EQ(children, (std::vector<std::string>{"TechnologyFactory", "ShipFactory", "ShipPartFactory",
                                                  "PlayerProfileFactory", "SpeciesFactory", "GameModelFactory",
                                                  "StateContainer", "PlayerContainer", "GameRules", "GameModel"}));
    const auto& seats = root->players()->nodes();
    ASSERT_EQ(seats.size(), 2u);
    // Seats stand in the order of the player models, so seat i plays for model i.
    for (int32_t i = 0; i < 2; ++i) {
        auto fake = std::dynamic_pointer_cast<FakePlayerNode>(seats[static_cast<size_t>(i)]);
        ASSERT_TRUE(fake);
        EXPECT_EQ(fake->name(), "FakePlayer");
        EXPECT_EQ(fake->playerModel(), model->playerModels()->at(i));
    }
}

TEST_F(SimulationTest, WithAnEmptyQueueHitsFollowTheRulesAndAnAssignmentOfNothingIsAnEmptyMap) {
    rules->hitAssignment = mapOf({{0, 2}, {1, 3}});
    auto hits =
        std::make_shared<AssignHitsRequest>(hitIndexes({0, 1}), tavimore::model::GameModelNode::ATTACKER_FLEET_INDEX);
    // The seat answers with the very request it was asked, now filled in.
    EXPECT_EQ(ask(hits).as<Request>(), hits);
    EXPECT_EQ(pairsOf(hits->assignedHits()), (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {1, 3}}));
    // The attacker's fleet index in the request must reach the rules as the attacking fleet
    // object.
    EXPECT_EQ(rules->lastFleetTarget, attacker);

    // Now the rules give no assignment at all. The request must still end with an empty map, so
    // that whoever reads the answer need not handle null.
    rules->hitAssignment = nullptr;
    auto none = std::make_shared<AssignHitsRequest>(hitIndexes({4}), 0);
    // Clears the map first, so that the one found below can only have come from the answer.
    none->setAssignedHits(nullptr);
    ask(none);
    ASSERT_TRUE(none->assignedHits());
    EXPECT_EQ(none->assignedHits()->size(), 0);

    // The same for hits on a planet, where the second argument is the hex index that the rules
    // must receive.
    auto planets = std::make_shared<AssignPlanetHitsRequest>(hitIndexes({5}), 7);
    planets->setAssignedHits(nullptr);
    ask(planets);
    EXPECT_EQ(rules->lastPlanetHexIndex, 7);
    ASSERT_TRUE(planets->assignedHits());
    EXPECT_EQ(planets->assignedHits()->size(), 0);
}

TEST_F(SimulationTest, APreparedHitAssignmentAtTheHeadIsCopiedIntoEveryHitRequestAndStays) {
    auto prepared = std::make_shared<AssignHitsRequest>(hitIndexes({0}), 0);
    // Hit index 0 is assigned to 9, a value the rules were not told to give, so finding it later
    // shows where the answer came from.
    prepared->assignHitIndex(0, 9);
    auto queue = FakePlayerNode::RequestList::create();
    queue->add(prepared);
    seat->setRequestsToSimulate(queue);
    // Asks twice: if the first answer used up the prepared request, the second run would not get
    // its assignment.
    for (int run = 0; run < 2; ++run) {
        auto hits = std::make_shared<AssignHitsRequest>(hitIndexes({0}), 0);
        ask(hits);
        EXPECT_EQ(pairsOf(hits->assignedHits()), (std::vector<std::pair<int32_t, int32_t>>{{0, 9}}));
    }
    EXPECT_EQ(seat->topRequestToSimulate(), prepared);
    // The count is still -1, so no assignment went through the rules.
    EXPECT_EQ(rules->lastHitCount, -1) << "the rules are not asked";
}

TEST_F(SimulationTest, ASimulationSeatNeverRetreatsByChoiceAndGoesToTheFirstListedHex) {
    auto hexes = orvik::collection::TypedList<tavimore::model::board::HexModel>::create();
    hexes->add(model->boardModel()->hexModelForIndex(0));
    rules->retreatHexes = hexes;
    auto retreat = std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                          PlayerColor::Second(), true);
    // Both fields start with values that the answer has to change: a retreat already chosen, and
    // hex 55, which is not in the list.
    retreat->setIsRetreat(true);
    retreat->setRetreatingHexModelIndex(55);
    ask(retreat);
    EXPECT_FALSE(retreat->isRetreat());
    // Index 0 belongs to the only hex listed. The seat takes it although isRetreat is false, since
    // the last constructor argument is true here.
    EXPECT_EQ(retreat->retreatingHexModelIndex(), 0);
    EXPECT_EQ(rules->lastRetreatColor, PlayerColor::Second());

    // Without listed hexes and with the last argument false, the hex index set beforehand stays at
    // 55.
    rules->retreatHexes = nullptr;
    auto stay = std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                       PlayerColor::Second(), false);
    stay->setRetreatingHexModelIndex(55);
    ask(stay);
    EXPECT_EQ(stay->retreatingHexModelIndex(), 55);
    EXPECT_FALSE(stay->isRetreat());

    // A free retreat, always declined, never asks the rules for hexes.
    rules->retreatHexes = hexes;
    // Clears what the first question left behind, so that a null at the end proves the rules were
    // not asked again.
    rules->lastRetreatColor = nullptr;
    auto declined = std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                           PlayerColor::Second(), false);
    declined->setRetreatingHexModelIndex(55);
    ask(declined);
    EXPECT_EQ(declined->retreatingHexModelIndex(), 55);
    EXPECT_FALSE(declined->isRetreat());
    EXPECT_EQ(rules->lastRetreatColor, nullptr);
}

TEST_F(SimulationTest, QueuedAnswersAreTakenInOrderAndTheDiscoveryTakesThePreparedOne) {
    auto firstExplore = std::make_shared<ExploreRequest>();
    auto secondExplore = std::make_shared<ExploreRequest>();
    auto discovery = std::make_shared<DiscoveryRequest>(0);
    // Differs from a fresh discovery request, whose flag is false, so the copied answer can be
    // recognised.
    discovery->setGetDiscovery(true);
    auto queue = FakePlayerNode::RequestList::create();
    queue->add(firstExplore);
    queue->add(secondExplore);
    queue->add(discovery);
    seat->setRequestsToSimulate(queue);

    // For an exploration the queued request itself is the answer, in place of the one asked. The
    // first added comes out first.
    EXPECT_EQ(ask(std::make_shared<ExploreRequest>()).as<Request>(), firstExplore);
    EXPECT_EQ(ask(std::make_shared<ExploreRequest>()).as<Request>(), secondExplore);
    auto asked = std::make_shared<DiscoveryRequest>(0);
    // A discovery works the other way: the asked request is returned, with the decision copied
    // from the prepared one.
    EXPECT_EQ(ask(asked).as<Request>(), asked);
    EXPECT_TRUE(asked->getDiscovery());
    // The prepared discovery was used up too, unlike a prepared hit assignment. On an empty queue
    // both looking and taking give null.
    EXPECT_EQ(seat->topRequestToSimulate(), nullptr);
    EXPECT_EQ(seat->nextRequestToSimulate(), nullptr);
}

// The head of the queue is of another kind, so it is neither used nor dropped. The asked discovery
// comes back with its flag still false, and the exploration waits for its own question.
TEST_F(SimulationTest, ADiscoveryWithoutAPreparedOneAtTheHeadLeavesTheQueueAlone) {
    auto explore = std::make_shared<ExploreRequest>();
    auto queue = FakePlayerNode::RequestList::create();
    queue->add(explore);
    seat->setRequestsToSimulate(queue);
    auto asked = std::make_shared<DiscoveryRequest>(0);
    EXPECT_EQ(ask(asked).as<Request>(), asked);
    EXPECT_FALSE(asked->getDiscovery());
    EXPECT_EQ(seat->topRequestToSimulate(), explore);
}

// Runs a whole turn of question and answer through an arbiter, where the tests above call the seat
// directly.
TEST_F(SimulationTest, AStateOnTheSimulationRootDrawsItsDiceAndTheSeatsAnswerFromTheirQueues) {
    auto prepared = std::make_shared<ExploreRequest>();
    auto queue = FakePlayerNode::RequestList::create();
    queue->add(prepared);
    seat->setRequestsToSimulate(queue);
    auto arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
    root->addNode(arbiter);
    // A state that asks the first player one exploration question and records the answers and the
    // generator it was given.
    auto state = Node::create<logic_test_support::QuestionsState>(std::vector<logic_test_support::QuestionsState::Ask>{
        {model->playerModels()->at(0)->color(), [] { return std::make_shared<ExploreRequest>(); }}});
    // The state has to be on the stack before execution begins, so that the arbiter finds it
    // there.
    root->states()->pushState(state);
    arbiter->beginExecution();
    // The same generator object, not just an equal one: dice rolled in the state advance the
    // simulation's own sequence and not the parent's.
    EXPECT_EQ(state->sawRandom, root->logicRandom());
    ASSERT_EQ(state->answers.size(), 1u);
    // The answer is the prepared request from the seat's queue, not the one the state made, and
    // taking it leaves the queue empty.
    EXPECT_EQ(state->answers[0], prepared);
    EXPECT_EQ(seat->topRequestToSimulate(), nullptr);
}
