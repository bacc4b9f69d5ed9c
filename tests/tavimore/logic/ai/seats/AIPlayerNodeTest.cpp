// The computer seat: its queue of computed answers, the pause and resume
// around a decision in place and in the worker, and the hit plugins.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/logic/ai/seats/AIConcurrencyPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/logic/ai/seats/AIPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/ChooseActionAIDecision.h"
#include "tavimore/logic/ai/decisions/DiscoveryAIDecision.h"
#include "tavimore/logic/ai/decisions/TakeControlAIDecision.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/QuestionsState.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using logic_test_support::AIScenario;
using logic_test_support::QuestionsState;
using logic_test_support::TraceLines;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::concurrency::AsyncConcurrencyProviderNode;
using tavimore::concurrency::ConcurrencyProviderNode;
using tavimore::logic::ai::seats::AIConcurrencyPluginNode;
using tavimore::logic::ai::seats::AIPlayerNode;
using tavimore::logic::ai::seats::AIPlayerTakeControlRequestPluginNode;
using tavimore::logic::ai::decisions::AIDecisionPtr;
using tavimore::logic::ai::decisions::DiscoveryAIDecision;
using tavimore::logic::ai::decisions::TakeControlAIDecision;
using tavimore::logic::request::action::InfluenceRequest;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::PlayerColor;
using tavimore::logic::ai::decisions::ChooseActionAIDecision;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::player::aiplayer::aidecision::AIShipSetFactory;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory;
using RequestPtr = std::shared_ptr<Request>;

namespace {

// The colour of the computer seat in the rig, and the one for which run() asks its requests.
const auto& first = PlayerColor::First();

// A provider that answers each computation with the next prepared list
// (none beyond them), at once or when the test says so, and counts.
class ScriptedProvider : public ConcurrencyProviderNode {
    ORVIK_CLASS(ScriptedProvider)
public:
    // The outer list is indexed by computation, the inner one holds the answers of that
    // computation in queue order. With deferred set, a computation stays open until the test calls
    // finish().
    explicit ScriptedProvider(std::vector<std::vector<RequestPtr>> replies, bool deferred = false)
        : _replies(std::move(replies)), _deferred(deferred) {}
    // Nothing is copied here: the answers are prepared, so the count is enough to show how often
    // the seat asked for a fresh copy.
    void cloneGameModel(const tavimore::model::GameModelNodePtr&) override { ++clones; }
    void startSimulation(const AIDecisionPtr& decision, const std::shared_ptr<PlayerColor>&) override {
        // The results of the previous computation have to go first, or finish() would add the new
        // answers behind the old ones.
        computedRequests()->clear();
        // The decision is recorded before finish() can run, because finish() derives the job
        // number from the length of this list.
        decisions.push_back(decision);
        if (!_deferred) finish();
    }
    void finish() {
        // The latest decision is the job: after the second startSimulation the index is 1 and
        // _replies[1] is given. A job past the prepared lists leaves computedRequests() empty,
        // which is how a computation without an answer is played. Call it after a decision has
        // been started.
        const size_t job = decisions.size() - 1;
        if (job < _replies.size()) {
            for (const auto& reply : _replies[job]) computedRequests()->add(reply);
        }
        // The notice goes out last, so that whoever reacts to it finds the results already in
        // computedRequests().
        dispatchFinished();
    }
    // Just the flag changes and nothing is dispatched, so a rig that is already built can be put
    // back to waiting.
    void notReady() { setInitialized(false); }
    void ready() {
        // The flag is set before the notice, so a listener that checks initialized() at once sees
        // true.
        setInitialized(true);
        dispatchInitialized();
    }

    int clones = 0;
    // Kept as objects, not just counted, so that tests can check their class and whether the seat
    // holds the same one.
    std::vector<AIDecisionPtr> decisions;

private:
    std::vector<std::vector<RequestPtr>> _replies;
    bool _deferred;
};
ORVIK_DEFINE_CLASS(ScriptedProvider, "tests.aiplayer::ScriptedProvider", ConcurrencyProviderNode)

orvik::collection::ArrayListPtr ints(std::initializer_list<int32_t> values) {
    auto list = orvik::collection::ArrayList::create();
    for (int32_t value : values) list->add(runtime::Value(value));
    return list;
}

// The whole line has to match, not a part of it, so tests build the expected text in full.
bool hasLine(const TraceLines& trace, const std::string& line) {
    for (const auto& l : trace.lines()) {
        if (l == line) return true;
    }
    return false;
}

int countLines(const TraceLines& trace, const std::string& line) {
    int count = 0;
    for (const auto& l : trace.lines()) count += l == line ? 1 : 0;
    return count;
}

// First is a Medium computer seat with a money discovery waiting, under a
// stand-in root with the provider given, the standard rules and an arbiter
// (the asynchronous one, stepped with the scene, for a provider with a
// worker; the synchronous one, which refuses any pause, otherwise).
struct SeatRig {
    // Both branches need one pointer type, hence the explicit conversion of the asynchronous
    // arbiter. The other members have their defaults before the body runs, so the body can already
    // use the scenario, the scene and the containers.
    explicit SeatRig(std::shared_ptr<ConcurrencyProviderNode> p, bool async = false)
        : provider(std::move(p)),
          arbiter(async ? std::shared_ptr<quandrel::arbiter::ArbiterNode>(
                              Node::create<quandrel::arbiter::AsyncArbiterNode>("Arbiter"))
                        : Node::create<quandrel::arbiter::ArbiterNode>("Arbiter")) {
        s.seat(first).computer(tavimore::model::player::AICharacter::Medium());
        // One discovery at current index 0 is what DiscoveryRequest(0) refers to; without it the
        // real decision would have nothing to weigh.
        auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(
            2, tavimore::model::ResourceType::Money(), 8));
        s.model()->setDiscoveries(tiles);
        s.model()->setCurrentDiscoveryIndex(0);
        // The scene is started first and the nodes join a running scene. The containers, the
        // model, the rules and the provider are under the root before the seat is registered, and
        // the arbiter comes last.
        scene->start();
        scene->addNode(root);
        root->addNode(states);
        root->addNode(players);
        root->addNode(s.model());
        root->addNode(s.rules());
        root->addNode(provider);
        // The seat gets the rig's own factories, so a test can check by identity that they reach
        // the decision.
        seat = Node::create<AIPlayerNode>(s.player(first), shipSets, schedules);
        players->registerPlayer(seat);
        root->addNode(arbiter);
    }

    // Asks the requests of First in order and gives the answers.
    std::vector<RequestPtr> run(std::vector<std::function<RequestPtr()>> asks) {
        // The script holds functions rather than finished requests, so a test can build its
        // request inside the function and keep a pointer to the live one.
        std::vector<QuestionsState::Ask> script;
        for (auto& ask : asks) script.emplace_back(first, std::move(ask));
        auto state = Node::create<QuestionsState>(std::move(script));
        states->pushState(state);
        arbiter->beginExecution();
        // The synchronous arbiter needs no stepping, and its answers are there when
        // beginExecution() returns. The asynchronous one moves with the scene, so it is stepped
        // until the state has left the container. The result of stepUntil is not used: running out
        // of time shows as too few answers, which the callers check.
        if (auto async = std::dynamic_pointer_cast<quandrel::arbiter::AsyncArbiterNode>(arbiter)) {
            stepUntil([&] { return states->stateCount() == 0; });
        }
        return state->answers;
    }
    // Delivers the main thread's notices and steps the scene until done
    // holds, for at most a generous bound; false when it never held.
    bool stepUntil(const std::function<bool()>& done) {
        // The queue of the calling thread, which has to be the one that runs the scene.
        const auto& queue = quandrel::concurrency::NoticeQueue::current();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The condition is tested before any step, so one that already holds returns true without
        // moving the scene.
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            // Notices go before the step: a worker's reply that has arrived can resume the
            // arbiter, and the step right after carries it on.
            queue->deliver();
            quandrel::QuandrelInternal::step(*scene, 1.0 / 60);
            // While the arbiter is paused there is nothing to do but wait for a notice, so the
            // loop sleeps up to 20 ms instead of spinning. When it is running, the next step
            // follows at once.
            if (arbiter->isPaused()) queue->waitFor(std::chrono::milliseconds(20));
        }
        return true;
    }
    // Null for a rig built without async, so it is dereferenced just in tests that pass true.
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> asyncArbiter() const {
        return std::dynamic_pointer_cast<quandrel::arbiter::AsyncArbiterNode>(arbiter);
    }
    // Asks the seat directly, as the arbiter does.
    runtime::Value ask(const RequestPtr& request) {
        // The arbiter and the request have to be set before processRequest(). The result is either
        // the answering request or the pause response as a string. In the second case nothing has
        // paused the arbiter yet: a test that needs it paused calls pauseExecution() itself.
        seat->setArbiter(arbiter);
        seat->setRequest(request);
        return seat->processRequest();
    }
    // Returned as the base type, which is where the tests read simulationStarted().
    std::shared_ptr<AIConcurrencyPluginNode> takeControlPlugin() const {
        return seat->getNodeByClass<AIPlayerTakeControlRequestPluginNode>();
    }

    AIScenario s;
    // Shared with the seat, and kept here so that tests can compare the pointers.
    std::shared_ptr<AIShipSetFactory> shipSets = std::make_shared<AIShipSetFactory>();
    std::shared_ptr<AIUpgradeScheduleFactory> schedules = std::make_shared<AIUpgradeScheduleFactory>();
    std::shared_ptr<quandrel::core::SceneNode> scene = Node::create<quandrel::core::SceneNode>("Scene");
    std::shared_ptr<logic_test_support::TestGameRootNode> root = Node::create<logic_test_support::TestGameRootNode>(3);
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states =
        Node::create<quandrel::arbiter::state::StateContainerNode>();
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players =
        Node::create<quandrel::arbiter::player::PlayerContainerNode>();
    std::shared_ptr<ConcurrencyProviderNode> provider;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter;
    // Empty until the constructor body creates it, since it needs the player of the scenario.
    std::shared_ptr<AIPlayerNode> seat;
};

RequestPtr discoveryAnswer(bool take) {
    // Index 7 differs from the 0 that askDiscovery() asks with, so a test can tell whether it got
    // the live request or this queued one.
    auto answer = std::make_shared<DiscoveryRequest>(7);
    answer->setGetDiscovery(take);
    return answer;
}

// What the discovery decision answers for First, computed in place.
bool expectedDiscovery(SeatRig& rig) {
    // A separate provider outside the scene, so the computation neither touches the rig's queue
    // nor counts in its provider. It finishes inside startSimulation, which is why the result can
    // be read straight after.
    auto provider = Node::create<ConcurrencyProviderNode>();
    provider->cloneGameModel(rig.s.model());
    provider->startSimulation(std::make_shared<DiscoveryAIDecision>(1), first);
    return std::static_pointer_cast<DiscoveryRequest>(provider->computedRequests()->at(0))->getDiscovery();
}

// Builds a new request at each call, so no answer of an earlier question is carried in its fields.
std::function<RequestPtr()> askDiscovery() {
    return [] { return std::make_shared<DiscoveryRequest>(0); };
}

}  // namespace

TEST(AIPlayerNode, IsNamedAfterItsColourAndRegistersItsPluginsInOrder) {
    SeatRig rig(Node::create<ConcurrencyProviderNode>());
    EXPECT_EQ(rig.seat->name(), "First");
    std::vector<std::string> names;
    for (int32_t i = 0; i < rig.seat->nodeCount(); ++i) names.push_back(rig.seat->getNodeAt(i)->name());
    // The list is compared in order, so adding, removing or moving a plugin changes this
    // expectation as well.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "AIPlayerChooseActionRequestPluginNode", "AIPlayerDiscoveryRequestPluginNode",
                         "AIPlayerDiplomacyReplyRequestPluginNode",
                         "AIPlayerAssignHitsRequestPluginNode", "AIPlayerAssignPlanetHitsRequestPluginNode",
                         "AIPlayerBattleRetreatRequestPluginNode", "AIPlayerTakeControlRequestPluginNode",
                         "AIPlayerBankruptcyRequestPluginNode", "AIPlayerCleanupPopulationRequestPluginNode",
                         "AIPlayerAutomatedResponsePluginNode"}));
    // An empty queue gives a null head rather than an error.
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
    EXPECT_EQ(rig.seat->topRequest(), nullptr);
}

// One computation yields three answers: the first request starts it, and the two that follow are
// served from the queue without a new copy of the model or a new decision.
TEST(AIPlayerNode, ATurnOfSeveralRequestsIsComputedOnceAndAnsweredFromTheQueue) {
    auto influence = std::make_shared<InfluenceRequest>();
    // The queued request carries hex 4 as a hex to add, while the live one below starts without
    // it, so the field shows that the answer was copied over.
    auto takeControl = std::make_shared<TakeControlRequest>(ints({4}));
    takeControl->setHexIndexesToAdd(ints({4}));
    auto provider = Node::create<ScriptedProvider>(
        std::vector<std::vector<RequestPtr>>{{discoveryAnswer(true), influence, takeControl}});
    SeatRig rig(provider);
    // Filled by the third function when it is called, which lets the test compare the answer with
    // the very request that was asked.
    RequestPtr liveTakeControl;
    auto answers = rig.run({askDiscovery(), [] { return std::make_shared<InfluenceRequest>(); },
                            [&] { return liveTakeControl = std::make_shared<TakeControlRequest>(ints({4})); }});
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_EQ(provider->decisions.size(), 1u);
    EXPECT_EQ(provider->clones, 1);
    // The first request picks the kind of decision, even though the answers that come with it are
    // of three classes.
    EXPECT_TRUE(std::dynamic_pointer_cast<DiscoveryAIDecision>(provider->decisions[0]));
    EXPECT_EQ(rig.seat->aiDecision(), provider->decisions[0]);
    // A concurrency plugin answers with the live request, the queued answer's fields copied...
    auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(answers[0]);
    ASSERT_TRUE(discovery);
    // 0 is the index of the live request; the queued answer has 7, so this is not the queued
    // object.
    EXPECT_EQ(discovery->discoveryIndex(), 0);
    EXPECT_TRUE(discovery->getDiscovery());
    EXPECT_EQ(answers[2], liveTakeControl);
    // The pointers are compared: the live request now holds the same list as the queued answer.
    EXPECT_EQ(std::static_pointer_cast<TakeControlRequest>(answers[2])->hexIndexesToAdd(),
              takeControl->hexIndexesToAdd());
    // ...a follow-up is answered with the queued object itself.
    EXPECT_EQ(answers[1], influence);
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
}

TEST(AIPlayerNode, InPlaceTheDecisionIsComputedWithoutAPause) {
    // Made before the rig, so that it also records what happens while the rig is built.
    TraceLines trace;
    SeatRig rig(Node::create<ConcurrencyProviderNode>());
    // The synchronous arbiter would refuse a pause.
    const bool expected = expectedDiscovery(rig);
    // The expected value is computed first, on the model as it stands before the run.
    auto answers = rig.run({askDiscovery()});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<DiscoveryRequest>(answers[0])->getDiscovery(), expected);
    EXPECT_FALSE(hasLine(trace, "paused - resuming"));
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
}

// Runs the real decision through the worker and looks at the seat in the middle of the pause,
// which run() would hide; so the state is pushed and the arbiter started by hand.
TEST(AIPlayerNode, WithTheWorkerTheArbiterIsPausedOnceAndResumedOnce) {
    TraceLines trace;
    SeatRig rig(Node::create<AsyncConcurrencyProviderNode>(), true);
    // The worker has to be ready first; otherwise the pause seen below would be the wait for the
    // worker and not for the answer.
    ASSERT_TRUE(rig.stepUntil([&] { return rig.provider->initialized(); }));
    std::vector<RequestPtr> answers;
    auto state = Node::create<QuestionsState>(std::vector<QuestionsState::Ask>{{first, askDiscovery()}});
    rig.states->pushState(state);
    rig.arbiter->beginExecution();
    // A single step brings the arbiter to the request. No notices are delivered here, so the reply
    // cannot come in before the checks.
    quandrel::QuandrelInternal::step(*rig.scene, 1.0 / 60);
    // The worker's reply comes with the main thread's notices, not before.
    EXPECT_ARBITER_PAUSED_BY(*rig.asyncArbiter(), 1);
    EXPECT_TRUE(std::static_pointer_cast<AIConcurrencyPluginNode>(rig.seat->activePlugin())->simulationStarted());
    ASSERT_TRUE(rig.stepUntil([&] { return rig.states->stateCount() == 0; }));
    ASSERT_EQ(state->answers.size(), 1u);
    // The worker has to reach the same answer as the decision computed in place on the rig's
    // model.
    EXPECT_EQ(std::static_pointer_cast<DiscoveryRequest>(state->answers[0])->getDiscovery(), expectedDiscovery(rig));
    EXPECT_EQ(countLines(trace, "paused - resuming"), 1);
    EXPECT_ARBITER_IDLE(*rig.asyncArbiter());
}

TEST(AIPlayerNode, AWorkerNotReadyPausesAndTheRequestIsComputedAfreshOnceItIs) {
    TraceLines trace;
    SeatRig rig(Node::create<AsyncConcurrencyProviderNode>(), true);
    // The starting condition of this test: no notices have been delivered since the rig was built,
    // so the worker has not reported itself ready.
    ASSERT_FALSE(rig.provider->initialized());
    auto state = Node::create<QuestionsState>(std::vector<QuestionsState::Ask>{{first, askDiscovery()}});
    rig.states->pushState(state);
    rig.arbiter->beginExecution();
    quandrel::QuandrelInternal::step(*rig.scene, 1.0 / 60);
    EXPECT_ARBITER_PAUSED_BY(*rig.asyncArbiter(), 1);
    // A decision exists already while the worker is awaited. It is kept so that the check after
    // the run can show it was replaced.
    AIDecisionPtr before = rig.seat->aiDecision();
    ASSERT_TRUE(before);
    ASSERT_TRUE(rig.stepUntil([&] { return rig.states->stateCount() == 0; }));
    ASSERT_EQ(state->answers.size(), 1u);
    // The decision made before the worker was ready is not reused: the seat ends with another
    // object.
    EXPECT_NE(rig.seat->aiDecision(), before);
    EXPECT_EQ(countLines(trace, "paused - resuming"), 1);
    EXPECT_ARBITER_IDLE(*rig.asyncArbiter());
}

TEST(AIPlayerNode, AProviderNotInitializedIsAwaitedAndTheDecisionMadeAgain) {
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{{discoveryAnswer(true)}});
    SeatRig rig(provider, true);
    // Done after the rig is built, so that joining the scene cannot undo it.
    provider->notReady();
    auto live = std::make_shared<DiscoveryRequest>(0);
    // While the provider is not ready the seat answers with a pause, and no computation has been
    // started.
    EXPECT_EQ(rig.ask(live).string(), quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE);
    // ask() returns the pause response without acting on it, so the test pauses the arbiter as the
    // response demands.
    rig.arbiter->pauseExecution();
    AIDecisionPtr before = rig.seat->aiDecision();
    EXPECT_TRUE(provider->decisions.empty());
    // The notice alone resumes the arbiter; the request is then asked a second time, as below.
    provider->ready();
    EXPECT_ARBITER_IDLE(*rig.asyncArbiter());
    EXPECT_EQ(rig.ask(live).as<Request>(), live);
    ASSERT_EQ(provider->decisions.size(), 1u);
    EXPECT_EQ(provider->decisions[0], rig.seat->aiDecision());
    // Asking again makes a new decision, and it is this one that reaches the provider, not the one
    // from before the pause.
    EXPECT_NE(provider->decisions[0], before);
}

TEST(AIPlayerNode, HitsAreAnsweredAtOnceOnTheLiveModelAndLeaveTheQueueAlone) {
    using namespace logic_test_support::scenario;
    // No replies are prepared: a hit that went through a computation would show up in
    // provider->decisions.
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{});
    SeatRig rig(provider);
    auto& model = *rig.s.model();
    // The target of the planet hit: one science place, occupied and owned by Second, the defender.
    auto sector = makeSector(1, allEdges(), false, {{science()}});
    sector->setOwnerColor(PlayerColor::Second());
    sector->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    lay(model, 0, sector);
    auto defender = std::make_shared<tavimore::model::combat::Fleet>();
    auto attacker = std::make_shared<tavimore::model::combat::Fleet>();
    defender->initializeWithPlayerColor(PlayerColor::Second());
    attacker->initializeWithPlayerColor(first);
    // The defender has a single unit, so the ship hit can go to just one target and the expected
    // number is certain.
    defender->addFleetUnit(tavimore::model::ship::ShipType::Interceptor());
    auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
    battle->initializeWithDefenderFleet(defender, first, hexAt(model, 0), false);
    battle->setAttackerFleet(attacker);
    model.setBattleModel(battle);
    auto weapon = logic_test_support::battle::cannon(1);
    // The model keeps the hit and gives back its number, by which both requests below refer to it.
    const int32_t hit = model.hits()->recordHit(std::make_shared<tavimore::model::combat::Hit>(
        logic_test_support::battle::makeShip({weapon}), 1, hexAt(model, 0), weapon, 6));
    auto queued = discoveryAnswer(true);
    // Queued before the hits are asked, to show that they neither use up this answer nor drop it
    // as unfitting.
    rig.seat->addResponseForRequest(queued);

    auto shipHits = std::make_shared<AssignHitsRequest>(ints({hit}), 0);
    EXPECT_EQ(rig.ask(shipHits).as<Request>(), shipHits);
    const int32_t unit = defender->allFleetUnits()->iterator()->next().as<tavimore::model::combat::FleetUnit>()->ID();
    ASSERT_EQ(shipHits->assignedHits()->size(), 1);
    // The -1 is the value for a missing entry, so a hit that was left unassigned cannot pass for a
    // unit.
    EXPECT_EQ(shipHits->assignedHits()->valueFor(hit, -1), unit);

    auto planetHits = std::make_shared<AssignPlanetHitsRequest>(ints({hit}), 0);
    EXPECT_EQ(rig.ask(planetHits).as<Request>(), planetHits);
    ASSERT_EQ(planetHits->assignedHits()->size(), 1);
    // The value is 0 here, which the default of -1 keeps apart from a hit that was not assigned.
    EXPECT_EQ(planetHits->assignedHits()->valueFor(hit, -1), 0);

    EXPECT_TRUE(provider->decisions.empty());
    // The discovery answer is still the head of the queue after both hit requests.
    ASSERT_EQ(rig.seat->responsesForRequests()->size(), 1);
    EXPECT_EQ(rig.seat->topRequest(), queued);
}

TEST(AIPlayerNode, AResetEmptiesTheQueueAndDeactivatesThePlugin) {
    // The provider is deferred, so the computation stays open and the reset meets a plugin that is
    // still waiting.
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{{}}, true);
    SeatRig rig(provider, true);
    EXPECT_EQ(rig.ask(std::make_shared<TakeControlRequest>(ints({2}))).string(),
              quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE);
    // Added after the request is asked; before it, the answer would be an unfitting head and would
    // be dropped.
    rig.seat->addResponseForRequest(discoveryAnswer(false));
    auto plugin = rig.takeControlPlugin();
    EXPECT_EQ(rig.seat->activePlugin(), plugin);
    EXPECT_TRUE(plugin->simulationStarted());
    // Clears the queue and the active plugin together, and the plugin's own started flag as well;
    // a flag left behind would tell of a computation that nobody awaits.
    rig.seat->resetActivePlugin();
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
    EXPECT_EQ(rig.seat->activePlugin(), nullptr);
    EXPECT_FALSE(plugin->simulationStarted());
}

TEST(AIPlayerNode, AnEmptyResultIsAnsweredWithTheFallbackAndNeverWaitedFor) {
    TraceLines trace;
    // Two empty replies are prepared, so a second computation would be possible; the count of
    // decisions shows that it does not happen.
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{{}, {}}, true);
    SeatRig rig(provider, true);
    auto live = std::make_shared<TakeControlRequest>(ints({2, 5}));
    // Hex 2 is already chosen in the live request, so an empty list at the end proves that the
    // fallback cleared it.
    live->addInfluenceToHexIndex(2);
    EXPECT_EQ(rig.ask(live).string(), quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE);
    rig.arbiter->pauseExecution();
    auto plugin = rig.takeControlPlugin();
    // The text is taken before finish(), while the request still holds hex 2, since the fallback
    // changes the request.
    const std::string line = "no answer computed for " + live->toString() + " - answering with the fallback";
    // An empty result ends the wait as a full one does: the simulation is no longer marked as
    // started and the arbiter is resumed.
    provider->finish();
    EXPECT_FALSE(plugin->simulationStarted());
    EXPECT_ARBITER_IDLE(*rig.asyncArbiter());
    EXPECT_TRUE(hasLine(trace, line));
    // The second ask returns the live request with the fallback's choice, without a further pause.
    EXPECT_EQ(rig.ask(live).as<Request>(), live);
    EXPECT_TRUE(live->hexIndexesToAdd()->isEmpty());
    EXPECT_EQ(provider->decisions.size(), 1u);
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
}

TEST(AIPlayerNode, InPlaceAnEmptyResultOrOneOfAnotherClassIsAnsweredWithTheFallback) {
    TraceLines trace;
    // The first pass computes nothing at all, the second a discovery answer for a take control
    // request. Both have to end in the same fallback.
    for (bool empty : {true, false}) {
        std::vector<RequestPtr> reply;
        if (!empty) reply.push_back(discoveryAnswer(true));
        auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{reply});
        SeatRig rig(provider);
        auto answers = rig.run({[] {
            auto live = std::make_shared<TakeControlRequest>(ints({2}));
            live->addInfluenceToHexIndex(2);
            return live;
        }});
        ASSERT_EQ(answers.size(), 1u) << empty;
        EXPECT_TRUE(std::static_pointer_cast<TakeControlRequest>(answers[0])->hexIndexesToAdd()->isEmpty()) << empty;
        // A result that does not fit is not computed again, which in place could repeat without
        // end.
        EXPECT_EQ(provider->decisions.size(), 1u) << empty;
        EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty()) << empty;
    }
}

// Unlike a fresh result of the wrong class, a leftover in the queue leads to a new computation,
// whose answer is then used.
TEST(AIPlayerNode, AStaleHeadOfAnotherClassIsDroppedAndTheDecisionComputedAgain) {
    TraceLines trace;
    auto computed = std::make_shared<TakeControlRequest>(ints({3}));
    computed->setHexIndexesToAdd(ints({3}));
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{{computed}});
    SeatRig rig(provider);
    auto stale = discoveryAnswer(true);
    rig.seat->addResponseForRequest(stale);
    // A second leftover behind the head shows that the whole queue is emptied, not just its first
    // entry.
    rig.seat->addResponseForRequest(std::make_shared<InfluenceRequest>());
    auto answers = rig.run({[] { return std::make_shared<TakeControlRequest>(ints({3})); }});
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(provider->decisions.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TakeControlAIDecision>(provider->decisions[0]));
    EXPECT_EQ(std::static_pointer_cast<TakeControlRequest>(answers[0])->hexIndexesToAdd(),
              computed->hexIndexesToAdd());
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
    // The trace prints the request as it was asked, before the computed hexes were copied in, so a
    // new request for hex 3 gives the same text.
    EXPECT_TRUE(hasLine(trace, "queued answer " + stale->toString() + " does not fit " +
                                   TakeControlRequest(ints({3})).toString() + " - computing again"));
}

TEST(AIPlayerNode, AFollowUpWithNoAnswerQueuedFindsNoPlugin) {
    // An influence request has no decision of its own: it can be answered from the queue or not at
    // all.
    SeatRig rig(Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{}));
    EXPECT_ERROR(rig.ask(std::make_shared<InfluenceRequest>()), runtime::error::Error,
                 "infinite loop detected - no plugin can handle the request");
    // A queued answer of another class does not help: the error is the same as with an empty
    // queue.
    rig.seat->addResponseForRequest(discoveryAnswer(true));
    EXPECT_ERROR(rig.ask(std::make_shared<InfluenceRequest>()), runtime::error::Error,
                 "infinite loop detected - no plugin can handle the request");
}

// A saved log replays only answers of the asked class: a queued answer of a
// base class is never given to a request of a subclass.
TEST(AIPlayerNode, AFollowUpIsAnsweredOnlyInTheAskedRequestsOwnClass) {
    using tavimore::logic::request::action::ExploreRequest;
    using tavimore::logic::request::action::ExploreWithManySectorsRequest;
    TraceLines trace;
    SeatRig rig(Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{}));
    // The fitting case comes first: the queued request has exactly the asked class, and the seat
    // returns that object itself.
    auto exact = std::make_shared<ExploreWithManySectorsRequest>();
    exact->setHexIndex(5);
    exact->addSelectedSectorNumber(201);
    rig.seat->addResponseForRequest(exact);
    EXPECT_EQ(rig.ask(std::make_shared<ExploreWithManySectorsRequest>()).as<Request>(), exact);

    auto base = std::make_shared<ExploreRequest>();
    base->setHexIndex(5);
    rig.seat->addResponseForRequest(base);
    // This entry waits behind the unfitting one and has to be gone as well when the queue is
    // checked below.
    rig.seat->addResponseForRequest(std::make_shared<InfluenceRequest>());
    auto live = std::make_shared<ExploreWithManySectorsRequest>();
    // Kept before the ask, because the refusal cancels the live request and may change its text.
    const std::string asked = live->toString();
    auto answer = rig.ask(live).as<Request>();
    // The refusal is given in the live request, so the answer has the asked class even though the
    // queued one did not.
    ASSERT_EQ(answer, live);
    EXPECT_EQ(&answer->getClass(), &ExploreWithManySectorsRequest::staticClass());
    EXPECT_TRUE(live->isCanceled());
    // Hex 5 of the queued answer has not been copied: the refused request keeps 0.
    EXPECT_EQ(live->hexIndex(), 0);
    EXPECT_TRUE(rig.seat->responsesForRequests()->isEmpty());
    EXPECT_TRUE(hasLine(trace, "queued answer " + base->toString() + " does not fit " + asked + " - refused"));
}

TEST(AIPlayerNode, AnActionChoiceCarriesTheSeatsFactoriesAndFallsBackToPass) {
    TraceLines trace;
    auto provider = Node::create<ScriptedProvider>(std::vector<std::vector<RequestPtr>>{{}});
    SeatRig rig(provider);
    auto actions = rig.s.player(first)->availableActions();
    // The seat's action list is replaced in place, with trade at index 0 and pass at index 1, so
    // choosing pass can be told from choosing the first action.
    actions->clear();
    actions->add(std::make_shared<tavimore::model::speciesability::coreability::TradeSpeciesAbility>());
    actions->add(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
    auto answers = rig.run({[] { return std::make_shared<ChooseActionRequest>(first); }});
    ASSERT_EQ(answers.size(), 1u);
    // The provider computed nothing, so the fallback looks for pass in the list and answers 1, its
    // index here.
    EXPECT_EQ(std::static_pointer_cast<ChooseActionRequest>(answers[0])->choseActionIndex(), 1);
    ASSERT_EQ(provider->decisions.size(), 1u);
    auto decision = std::dynamic_pointer_cast<ChooseActionAIDecision>(provider->decisions[0]);
    ASSERT_TRUE(decision);
    // The pointers are compared: the decision works with the factories given to the seat's
    // constructor, not with new ones.
    EXPECT_EQ(decision->aiShipSetFactory(), rig.shipSets);
    EXPECT_EQ(decision->aiUpgradeScheduleFactory(), rig.schedules);
}
