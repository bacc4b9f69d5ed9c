// The concurrency providers: in place, through the background worker, and
// the worker protocol's failures, each ending in an in-place answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/concurrency/BackgroundProcess.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/concurrency/WorkerContext.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"
#include "tavimore/AIGameRootNode.h"
#include "tavimore/AIWorkerMain.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyWorkerNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/ai/decisions/CleanupPopulationAIDecision.h"
#include "tavimore/logic/ai/decisions/DiplomacyReplyAIDecision.h"
#include "tavimore/logic/ai/decisions/DiscoveryAIDecision.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/AICharacter.h"

using logic_test_support::AIScenario;
using logic_test_support::TraceLines;
using quandrel::concurrency::BackgroundProcess;
using quandrel::concurrency::SharingMode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::event::Listener;
using runtime::Value;
using tavimore::AIGameRootNode;
using tavimore::concurrency::AsyncConcurrencyProviderNode;
using tavimore::concurrency::ConcurrencyProviderEvent;
using tavimore::concurrency::ConcurrencyProviderNode;
using tavimore::concurrency::ConcurrencyWorkerNode;
using tavimore::logic::ai::decisions::AIDecision;
using tavimore::logic::ai::decisions::AIDecisionPtr;
using tavimore::logic::ai::decisions::CleanupPopulationAIDecision;
using tavimore::logic::ai::decisions::DiplomacyReplyAIDecision;
using tavimore::logic::ai::decisions::DiscoveryAIDecision;
using tavimore::model::PlayerColor;
using Requests = ConcurrencyProviderNode::Requests;

namespace {

// The seat that the decisions in these tests are computed for, in place and through the worker
// alike, so that their request texts can be compared.
const auto& first = PlayerColor::First();

// A discovery that only a thread of the main program can decide.
class MainThreadOnlyDecision : public DiscoveryAIDecision {
    ORVIK_CLASS(MainThreadOnlyDecision)
public:
    MainThreadOnlyDecision() = default;
    explicit MainThreadOnlyDecision(int32_t count) : DiscoveryAIDecision(count) {}
    void compute(const tavimore::model::player::PlayerModelPtr& player,
                 const tavimore::logic::ai::helper::AIConfig& config) override {
        // WorkerContext::current() is set on a worker's thread, so there the decision throws. On
        // the main thread it falls through to the plain discovery, so a fallback in place must
        // give the same requests as a DiscoveryAIDecision of the same count.
        if (quandrel::concurrency::WorkerContext::current()) throw runtime::error::RangeError("no thinking here");
        DiscoveryAIDecision::compute(player, config);
    }
};
ORVIK_DEFINE_CLASS(MainThreadOnlyDecision, "tests.concurrency::MainThreadOnlyDecision", DiscoveryAIDecision)

// Reads whole jobs (three commands with their payloads) and answers each
// with the reply `reply` gives.
class ScriptedWorker : public BackgroundProcess {
protected:
    // Called after one whole job has been read; a subclass sends its single answer from here
    // through answer().
    virtual void reply() = 0;
    void run() override {
        createMessageChannel("comm");
        while (true) {
            // Six messages make one job: i = 0, 2, 4 are command names sent by copy, and i = 1, 3,
            // 5 are their serialized payloads. The contents are dropped, since the reply does not
            // depend on them. Nothing in the loop breaks out, so the worker keeps serving until a
            // call throws or it is ended from outside.
            for (int i = 0; i < 6; ++i) receive("comm", i % 2 == 0 ? SharingMode::Copy() : SharingMode::Serialize());
            reply();
        }
    }
    // Uses the same shape as a job's messages: the command name by copy first, then its payload
    // serialized. Swapping the two sends would make the receiver read the payload as a command.
    void answer(const std::string& command, const Value& payload) {
        send("comm", Value(command), SharingMode::Copy());
        send("comm", payload, SharingMode::Serialize());
    }
};

// Sends a command name the provider does not know. The name differs from the accepted
// "computedRequests" just in its word order, so the failure is found on the command, before the
// payload matters.
class UnknownReplyWorker : public ScriptedWorker {
    ORVIK_CLASS(UnknownReplyWorker)
protected:
    void reply() override { answer("requestsComputed", Value(std::string("nothing"))); }
};
// The parent named here is BackgroundProcess and not ScriptedWorker, because ScriptedWorker
// carries no ORVIK_CLASS of its own.
ORVIK_DEFINE_CLASS(UnknownReplyWorker, "tests.concurrency::UnknownReplyWorker", BackgroundProcess)

class NoListReplyWorker : public ScriptedWorker {
    ORVIK_CLASS(NoListReplyWorker)
protected:
    // The command is the right one and just the payload is wrong: a string where a list of
    // requests is expected. This reaches the check that comes after the command name has been
    // accepted.
    void reply() override { answer("computedRequests", Value(std::string("not a list"))); }
};
ORVIK_DEFINE_CLASS(NoListReplyWorker, "tests.concurrency::NoListReplyWorker", BackgroundProcess)

// Dies halfway through its first job.
class VanishingWorker : public BackgroundProcess {
    ORVIK_CLASS(VanishingWorker)
protected:
    void run() override {
        createMessageChannel("comm");
        // Takes the first command of the job and then throws, so the rest of the job stays unread
        // and no reply is ever sent. The provider can learn of it only from the worker's end.
        receive("comm", SharingMode::Copy());
        throw runtime::error::RangeError("lost");
    }
};
ORVIK_DEFINE_CLASS(VanishingWorker, "tests.concurrency::VanishingWorker", BackgroundProcess)

// Delivers the main thread's notices until `done` holds, waiting for them
// without spinning, for at most a generous bound; false when it never held.
bool pumpUntil(const std::function<bool()>& done) {
    const auto& queue = quandrel::concurrency::NoticeQueue::current();
    // The deadline is fixed once, so all waits share one budget of 60 seconds: if the first
    // notices took 45 seconds, the next wait lasts at most 15. The steady clock keeps a change of
    // the system time from stretching or cutting it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before any wait, so one that already holds returns true without
    // delivering a notice. It is tested again after each delivery, because a notice may have
    // nothing to do with it.
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        queue->waitFor(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        // Listeners run here, on the calling thread. That is how the counters and flags read by
        // `done` change, and why they need no lock.
        queue->deliver();
    }
    return true;
}

// Turns a request list into JSON text so that two lists can be compared by content; lists from
// different providers hold different objects.
std::string streamText(const Requests& requests) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(Value(requests.self()), "requests");
    return output.saveToJSONString();
}

// A computer seat with a discovery waiting, and the three decisions asked of it.
struct Game {
    // Index 0 points at the single tile in the list, which makes it the discovery the seat has to
    // decide on.
    Game() {
        s.seat(first).computer(tavimore::model::player::AICharacter::Medium());
        auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(
            2, tavimore::model::ResourceType::Money(), 8));
        s.model()->setDiscoveries(tiles);
        s.model()->setCurrentDiscoveryIndex(0);
    }
    // Gives factories and not finished decisions, because a decision keeps the requests it has
    // computed. A test calls the same factory several times to get fresh, equal decisions for the
    // provider and for the expected answer.
    static std::vector<std::function<AIDecisionPtr()>> decisions() {
        return {
            [] { return std::make_shared<DiscoveryAIDecision>(1); },
            [] { return std::make_shared<CleanupPopulationAIDecision>(2, 1); },
            [] { return std::make_shared<DiplomacyReplyAIDecision>(PlayerColor::Second()); },
        };
    }
    AIScenario s;
};

// What a computer seat does with a provider: one decision at a time; the
// arbiter is paused only while an answer is still out, and resumed once
// when it comes.
struct SeatDriver {
    explicit SeatDriver(const std::shared_ptr<ConcurrencyProviderNode>& p)
        : provider(p), arbiter(Node::create<quandrel::arbiter::AsyncArbiterNode>("Arbiter")) {
        // Counts every answer, but resumes only when start() has paused. An answer in place
        // arrives inside startSimulation, before `paused` is set, so it resumes nothing. Clearing
        // `paused` first means that a second event cannot resume the same pause again.
        provider->addEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED, Listener::keyed(this, [this] {
                                       ++finished;
                                       if (paused) {
                                           paused = false;
                                           arbiter->resumeExecution();
                                           ++resumes;
                                       }
                                   }));
    }
    ~SeatDriver() {
        // The listener is found by its key, `this`, so the empty function is enough to remove it.
        // It must go, because the registered one captures this driver and the provider may outlive
        // it.
        provider->removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED, Listener::keyed(this, [] {}));
    }
    // Starts the decision; true when the answer came at once.
    bool start(const tavimore::model::GameModelNodePtr& model, const AIDecisionPtr& decision) {
        // The count is taken before the provider is called, so an event fired during
        // startSimulation shows as a higher count afterwards. The model has to be handed over
        // before the decision is started, and just once for each decision.
        const int32_t before = finished;
        provider->cloneGameModel(model);
        provider->startSimulation(decision, first);
        if (finished > before) return true;
        // Reached only while the answer is still out. The worker's answer comes in through notices
        // delivered by pumpUntil on this same thread, so it cannot arrive between the test above
        // and the pause.
        paused = true;
        arbiter->pauseExecution();
        ++pauses;
        return false;
    }
    // The answer, waiting for it when it is out.
    std::string answer(const tavimore::model::GameModelNodePtr& model, const AIDecisionPtr& decision) {
        // Taken before start(), so both ways of answering satisfy the wait: in place the count has
        // already risen and pumpUntil returns at once, otherwise it rises when the worker's answer
        // or the fallback comes.
        const int32_t before = finished;
        start(model, decision);
        EXPECT_TRUE(pumpUntil([&] { return finished > before; }));
        return streamText(*provider->computedRequests());
    }

    std::shared_ptr<ConcurrencyProviderNode> provider;
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> arbiter;
    // True only while a pause made by this driver is still to be resumed.
    bool paused = false;
    // Answers of either kind, in place or from the worker; `pauses` and `resumes` count only those
    // that were waited for.
    int32_t finished = 0;
    int32_t pauses = 0;
    int32_t resumes = 0;
};

// The scene is started before anything is added, since an async provider gets its worker running
// only once it is in a scene.
std::shared_ptr<SceneNode> startedScene() {
    auto scene = Node::create<SceneNode>("Scene");
    scene->start();
    return scene;
}

// An async provider in a scene, its worker running.
std::shared_ptr<AsyncConcurrencyProviderNode> runningProvider(
    SceneNode& scene, const runtime::ClassInfo& program = tavimore::AIWorkerMain::staticClass()) {
    // `program` is the class the worker runs: the real AI worker by default, or one of the
    // scripted ones above to provoke a failure.
    auto provider = Node::create<AsyncConcurrencyProviderNode>(program);
    scene.addNode(provider);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. A provider that never got ready is therefore still returned, with
    // the failure recorded.
    EXPECT_TRUE(pumpUntil([&] { return provider->initialized(); }));
    return provider;
}

// The reference answer. Each call builds a new provider, so nothing is carried over from the
// provider under test or from an earlier decision, and the requests can be read as soon as
// startSimulation returns.
std::string inPlaceText(Game& game, const AIDecisionPtr& decision) {
    auto provider = Node::create<ConcurrencyProviderNode>();
    provider->cloneGameModel(game.s.model());
    provider->startSimulation(decision, first);
    return streamText(*provider->computedRequests());
}

// Matches whole lines exactly, so the ending of a trace line, such as "computing the decision in
// place", is checked as well.
bool hasLine(const TraceLines& trace, const std::string& line) {
    for (const auto& l : trace.lines()) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace

TEST(AIGameRootNode, HoldsTheHelperAndSetsUpNothing) {
    auto scene = startedScene();
    auto root = Node::create<AIGameRootNode>();
    EXPECT_EQ(root->name(), "GameRoot");
    ASSERT_TRUE(root->aiHelper());
    EXPECT_EQ(root->aiHelper()->name(), "AIHelperNode");
    EXPECT_EQ(root->getNodeAt(root->nodeCount() - 1), root->aiHelper());
    // Counted before the root joins a started scene, to show that joining adds no children and
    // leaves the random source and the model unset.
    const int32_t children = root->nodeCount();
    scene->addNode(root);
    EXPECT_EQ(root->nodeCount(), children);
    EXPECT_FALSE(root->logicRandom());
    EXPECT_FALSE(root->gameModel());
}

TEST(ConcurrencyProviderNode, InPlaceAnswersBeforeReturningWithTheDecisionsRequests) {
    Game game;
    auto provider = Node::create<ConcurrencyProviderNode>();
    EXPECT_EQ(provider->name(), "ConcurrencyProvider");
    EXPECT_TRUE(provider->initialized());
    SeatDriver seat(provider);
    for (const auto& make : Game::decisions()) {
        SCOPED_TRACE(make()->getClass().name());
        EXPECT_TRUE(seat.start(game.s.model(), make()));
        // The same decision computed on the scenario itself.
        auto direct = make();
        direct->compute(game.s.player(first), game.s.config());
        // Keeps the comparison below from passing on two empty lists.
        ASSERT_GT(direct->computedRequests()->size(), 0);
        EXPECT_EQ(streamText(*provider->computedRequests()), streamText(*direct->computedRequests()));
    }
    EXPECT_EQ(seat.finished, 3);
    EXPECT_EQ(seat.pauses, 0);
    EXPECT_ARBITER_IDLE(*seat.arbiter);
    // One model copy, one rules node, one helper and nothing else was added.
    const auto& inner = *provider->innerRoot();
    // Three decisions have each handed over a model by now, so a count of 1 shows that every new
    // copy took the place of the former one instead of piling up.
    int32_t models = 0, rules = 0, helpers = 0;
    for (int32_t i = 0; i < inner.nodeCount(); ++i) {
        const auto node = inner.getNodeAt(i);
        models += std::dynamic_pointer_cast<tavimore::model::GameModelNode>(node) != nullptr;
        rules += std::dynamic_pointer_cast<tavimore::logic::GameRulesNode>(node) != nullptr;
        helpers +=
            std::dynamic_pointer_cast<tavimore::logic::ai::helper::AIHelperNode>(node) != nullptr;
    }
    EXPECT_EQ(models, 1);
    EXPECT_EQ(rules, 1);
    EXPECT_EQ(helpers, 1);
    EXPECT_FALSE(inner.getNodeByName("Arbiter"));
    // The node in the inner root is a copy; computing on the live model itself would let a
    // simulation change the real game.
    EXPECT_NE(inner.getNodeByClass<tavimore::model::GameModelNode>(), game.s.model());
}

TEST(ConcurrencyProviderNode, ADecisionThatComputesNothingStillFinishes) {
    Game game;
    auto provider = Node::create<ConcurrencyProviderNode>();
    SeatDriver seat(provider);
    // The plain base decision yields no requests, yet the finished event must still fire, or a
    // seat waiting for it would never go on.
    EXPECT_TRUE(seat.start(game.s.model(), std::make_shared<AIDecision>()));
    EXPECT_EQ(provider->computedRequests()->size(), 0);
    EXPECT_EQ(seat.finished, 1);
    EXPECT_ERROR(provider->startSimulation(nullptr, first), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}

TEST(ConcurrencyProviderNode, AnAdoptedModelIsTheInnerRootsModelItselfAndAnswersAsACopy) {
    Game game;
    auto provider = Node::create<ConcurrencyProviderNode>();
    const auto& inner = *provider->innerRoot();
    for (const auto& make : Game::decisions()) {
        SCOPED_TRACE(make()->getClass().name());
        // A model of the provider's own, as the worker reads one from the channel.
        orvik::object::ObjectOutputStream output;
        // Writing the model and reading it back gives one that belongs to no other parent, so the
        // provider can take it over without touching the scenario's own.
        output.writeObject(Value(game.s.model()), "gameModel");
        orvik::object::ObjectInputStream input(output.takeJsonData());
        auto own = input.readObject("gameModel").cast<tavimore::model::GameModelNode>();
        ASSERT_NE(own, nullptr);
        provider->adoptGameModel(own);
        // The very same object, not a copy of it: adopting skips the cloning that cloneGameModel
        // does.
        EXPECT_EQ(inner.getNodeByClass<tavimore::model::GameModelNode>(), own);
        EXPECT_EQ(own->parentNode(), &inner);
        provider->startSimulation(make(), first);
        EXPECT_EQ(streamText(*provider->computedRequests()), inPlaceText(game, make()));
    }
    int32_t models = 0;
    for (int32_t i = 0; i < inner.nodeCount(); ++i) {
        models += std::dynamic_pointer_cast<tavimore::model::GameModelNode>(inner.getNodeAt(i)) != nullptr;
    }
    EXPECT_EQ(models, 1) << "each adopted model replaces the former one";
    EXPECT_ERROR(provider->adoptGameModel(nullptr), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}

TEST(AsyncConcurrencyProviderNode, TheWorkerGivesTheInPlaceRequestsAndPausesOncePerDecision) {
    Game game;
    auto scene = startedScene();
    auto provider = Node::create<AsyncConcurrencyProviderNode>();
    EXPECT_FALSE(provider->initialized());
    int32_t initializedEvents = 0;
    // The listener is added before the provider joins the scene, so the event cannot be missed.
    // The counter's address serves as the listener's key.
    provider->addEventListener(ConcurrencyProviderEvent::CONCURRENCY_INITIALIZED,
                               Listener::keyed(&initializedEvents, [&] { ++initializedEvents; }));
    scene->addNode(provider);
    ASSERT_TRUE(pumpUntil([&] { return provider->initialized(); }));
    EXPECT_EQ(initializedEvents, 1);

    SeatDriver seat(provider);
    int32_t rounds = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {  // the worker serves job after job
        for (const auto& make : Game::decisions()) {
            SCOPED_TRACE(make()->getClass().name());
            const int32_t before = seat.finished;
            EXPECT_FALSE(seat.start(game.s.model(), make()));
            // From the second decision on, this also shows that the former answer is cleared when
            // a new job starts, so stale requests cannot be taken for the new ones.
            EXPECT_EQ(provider->computedRequests()->size(), 0);
            EXPECT_TRUE(provider->awaitingReply());
            EXPECT_ARBITER_PAUSED_BY(*seat.arbiter, 1);
            ASSERT_TRUE(pumpUntil([&] { return seat.finished > before; }));
            EXPECT_EQ(streamText(*provider->computedRequests()), inPlaceText(game, make()));
            EXPECT_ARBITER_IDLE(*seat.arbiter);
            ++rounds;
        }
    }
    // Two passes over three decisions make six rounds, each with exactly one pause and one resume.
    EXPECT_EQ(seat.pauses, rounds);
    EXPECT_EQ(seat.resumes, rounds);
    EXPECT_EQ(initializedEvents, 1);

    // Leaving the scene ends the worker.
    auto worker = provider->workerNode();
    // The worker does not stop within this call; its end is awaited by pumping notices.
    scene->removeNode(provider);
    EXPECT_TRUE(pumpUntil([&] { return !worker->running(); }));
}

TEST(AsyncConcurrencyProviderNode, ADecisionThatFailsInTheWorkerIsComputedInPlace) {
    Game game;
    auto scene = startedScene();
    auto provider = runningProvider(*scene);
    SeatDriver seat(provider);
    TraceLines trace;
    // The exception is caught in the worker and reported back, and the provider then computes the
    // same decision on the main thread, where it does not throw.
    EXPECT_EQ(seat.answer(game.s.model(), std::make_shared<MainThreadOnlyDecision>(1)),
              inPlaceText(game, std::make_shared<DiscoveryAIDecision>(1)));
    EXPECT_TRUE(hasLine(trace, "AI worker error: RangeError: no thinking here - computing the decision in place"));
    EXPECT_ARBITER_IDLE(*seat.arbiter);
    // The worker goes on with the next job.
    EXPECT_FALSE(seat.start(game.s.model(), std::make_shared<DiscoveryAIDecision>(1)));
    ASSERT_TRUE(pumpUntil([&] { return !provider->awaitingReply(); }));
    // One resume for the decision that fell back and one for this one, which the worker answered.
    EXPECT_EQ(seat.resumes, 2);
    EXPECT_ARBITER_IDLE(*seat.arbiter);
}

TEST(AsyncConcurrencyProviderNode, AMessageOutOfPlaceEndsTheWorkerAndLaterDecisionsRunInPlace) {
    Game game;
    auto scene = startedScene();
    auto provider = runningProvider(*scene);
    TraceLines trace;
    // A second model within one job.
    provider->cloneGameModel(game.s.model());
    // No decision was started after the first model, so this one arrives within the same job.
    // Unlike a decision that throws, a message out of order ends the worker for good.
    provider->cloneGameModel(game.s.model());
    ASSERT_TRUE(pumpUntil([&] { return !provider->workerNode()->running(); }));
    // The line does not speak of computing in place, because no decision was out when the worker
    // failed.
    EXPECT_TRUE(hasLine(trace, "AI worker error: Error: gameModel already set"));
    EXPECT_FALSE(provider->workerAvailable());

    SeatDriver seat(provider);
    // With the worker gone the provider behaves like the in-place one: the answer comes before
    // startSimulation returns, so the arbiter is never paused.
    EXPECT_TRUE(seat.start(game.s.model(), std::make_shared<DiscoveryAIDecision>(1)));
    EXPECT_EQ(streamText(*provider->computedRequests()), inPlaceText(game, std::make_shared<DiscoveryAIDecision>(1)));
    EXPECT_TRUE(hasLine(trace, "AI worker not running - computing the decision in place"));
    EXPECT_EQ(seat.pauses, 0);
}

// Bad replies and a worker that dies mid-job: the decision out is computed
// in place, with a trace line, and the arbiter's one pause is resumed.
TEST(AsyncConcurrencyProviderNode, BadRepliesAndAVanishedWorkerFallBackInPlace) {
    struct Case {
        const runtime::ClassInfo& program;
        std::string line;
    };
    const std::vector<Case> cases = {
        {UnknownReplyWorker::staticClass(),
         "AI worker error: invalid command received: requestsComputed - computing the decision in place"},
        {NoListReplyWorker::staticClass(),
         "AI worker error: computed requests are not a list - computing the decision in place"},
        {VanishingWorker::staticClass(), "AI worker gone - computing the decision in place"},
    };
    Game game;
    // Computed once for all cases, as the providers work on copies and leave the game as it is.
    const std::string expected = inPlaceText(game, std::make_shared<DiscoveryAIDecision>(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.qualifiedName());
        auto scene = startedScene();
        auto provider = runningProvider(*scene, c.program);
        SeatDriver seat(provider);
        TraceLines trace;
        EXPECT_EQ(seat.answer(game.s.model(), std::make_shared<DiscoveryAIDecision>(1)), expected);
        EXPECT_TRUE(hasLine(trace, c.line));
        // One pause proves that the job really went out to the worker first; an answer given in
        // place from the start would leave this at 0.
        EXPECT_EQ(seat.pauses, 1);
        EXPECT_EQ(seat.resumes, 1);
        EXPECT_ARBITER_IDLE(*seat.arbiter);
        // The two scripted workers are still waiting for another job here and end only because the
        // provider leaves the scene; the vanishing one has already ended by itself.
        scene->removeNode(provider);
        EXPECT_TRUE(pumpUntil([&] { return !provider->workerNode()->running(); }));
    }
}
