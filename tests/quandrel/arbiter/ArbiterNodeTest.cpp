/*
 * Checks the synchronous arbiter, which runs a game by executing the state on top of a stack and
 * acting on what it returns. A returned state changes the stack, a token reruns, goes back or
 * stops, and a request goes to its seat, whose answer leads to executeWithResponse. Events are
 * sent around these steps, and a listener may stop the run from inside one. SyncGame sets up the
 * arbiter and event log; ScriptedState and the seats' script functions supply a test's own
 * results. Scripts and listeners must be in place before beginExecution, which plays on until the
 * run ends, stops or fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/arbiter/support/ToyGame.h"
#include "quandrel/error/ArbiterIllegalStopError.h"
#include "quandrel/error/SynchronousArbiterError.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using quandrel::arbiter::ArbiterInternal;
using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::arbiter::player::PlayerContainerNode;
using quandrel::arbiter::player::PlayerNode;
using quandrel::arbiter::player::PluggablePlayerNode;
using quandrel::arbiter::player::PlayerPluginNode;
using quandrel::arbiter::request::Request;
using quandrel::arbiter::state::StateContainerNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::Node;
using quandrel::error::ArbiterIllegalStopError;
using quandrel::error::SynchronousArbiterError;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::tests::arbiter::ArbiterEventLog;
using quandrel::tests::arbiter::PickRequest;
using quandrel::tests::arbiter::ToyGame;
using quandrel::tests::arbiter::ToyPlayer;
using runtime::Value;

namespace {

// A state whose execute and executeWithResponse run the functions given.
class ScriptedState : public StateNode {
    ORVIK_CLASS(ScriptedState)
public:
    explicit ScriptedState(std::string name = "Scripted") : StateNode(std::move(name)) {}
    Value execute() override {
        // Counts before calling, so a script sees 1 on its first run.
        ++executed;
        // Without a script the result is undefined, which the arbiter refuses with an error.
        return onExecute ? onExecute(*this) : Value();
    }
    Value executeWithResponse() override {
        ++executedWithResponse;
        return onResponse ? onResponse(*this) : Value();
    }
    std::function<Value(ScriptedState&)> onExecute;
    std::function<Value(ScriptedState&)> onResponse;
    int executed = 0;
    int executedWithResponse = 0;
};
ORVIK_DEFINE_CLASS(ScriptedState, "tests.arbiter.sync::ScriptedState", StateNode)

const std::vector<std::string> kOneTurn = {
    "didExecuteStateEvent Rounds>none",
    "willSwitchStateEvent Rounds>Turn",
    "didExecuteStateEvent Turn>none",
    "willProcessRequestEvent A [PickRequest turn=0 value=-1]",
    "didProcessRequestEvent A [PickRequest turn=0 value=101]",
    "didExecuteStateWithResponseEvent Turn>none",
    "willSwitchStateEvent Turn>Score",
    "didExecuteStateEvent Score>none",
    "willSwitchStateEvent Score>Turn",
    "didExecuteStateEvent Turn>none",
    "willSwitchStateEvent Turn>Rounds",
    "didExecuteStateEvent Rounds>none",
    "willSwitchStateEvent Rounds>none",
};

// A toy game with a synchronous arbiter whose events are written to log. The arbiter is added in
// the initializer list, so it exists when the body attaches the log.
struct SyncGame : ToyGame {
    explicit SyncGame(int32_t turns = 3) : ToyGame(false, turns), arbiter(addArbiter<ArbiterNode>("Arbiter")) {
        log.attach(*arbiter);
    }
    std::shared_ptr<ArbiterNode> arbiter;
    ArbiterEventLog log;
};

}  // namespace

TEST(ArbiterNode, FindsItsSiblingContainersByReference) {
    SyncGame game;
    EXPECT_EQ(game.arbiter->players(), game.players);
    EXPECT_EQ(game.arbiter->states(), game.states);
    // Once the container has left the root the arbiter no longer finds it, though game.players
    // still keeps it alive.
    game.root->removeNode(game.players);
    EXPECT_EQ(game.arbiter->players(), nullptr);
    EXPECT_EQ(Node::create<ArbiterNode>()->name(), "BasicArbiter");
}

TEST(ArbiterNode, TokensAreTheirTexts) {
    EXPECT_EQ(ArbiterNode::stopExecutionResult().string(), "stopExecutionResult");
    EXPECT_EQ(ArbiterNode::executeCurrentStateResult().string(), "executeCurrentState");
    EXPECT_EQ(ArbiterNode::executePreviousStateResult().string(), "executePreviousState");
    EXPECT_EQ(ArbiterNode::stopExecutionResponse().string(), "stopExecutionResponse");
    EXPECT_EQ(ArbiterNode::pauseExecutionResponse().string(), "pauseExecutionResponse");
    auto request = std::make_shared<PickRequest>();
    auto seat = Node::create<ToyPlayer>("A");
    // The request itself is the result, not a wrapper, and making the result also records the seat
    // in it.
    EXPECT_EQ(ArbiterNode::sendRequestResult(request, seat), request);
    EXPECT_EQ(request->player(), seat);
    // Likewise the answer is just the request handed back.
    EXPECT_EQ(ArbiterNode::requestProcessedResponse(request), request);
}

TEST(ArbiterNode, EventOrderOfAStateThatAsksASeatAndMovesOn) {
    SyncGame game(1);
    game.pushGame();
    EXPECT_TRUE(game.arbiter->isStopped());
    game.arbiter->beginExecution();
    // The lines follow the stack. Rounds puts Turn on top, Turn asks seat A and with the answer
    // 101 puts Score on top, Score goes back to Turn and Turn to Rounds. Rounds then goes back to
    // a state below it that does not exist, hence the last line ends in none.
    EXPECT_EQ(game.log.lines, kOneTurn);
    // The bottom state returned to its absent previous state: the stack is
    // empty and the run is over, still running.
    EXPECT_FALSE(game.arbiter->isStopped());
    EXPECT_EQ(game.states->stateCount(), 0);
    EXPECT_EQ(game.states->currentState(), nullptr);
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101}));
}

TEST(ArbiterNode, PlaysTheToyGameToItsEnd) {
    SyncGame game;
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101, 112, 121}));
    EXPECT_EQ(game.model.pickers, (std::vector<std::string>{"A", "B", "A"}));
    // The three turns go to A, B and A again, so the sum is 101 + 112 + 121 = 334, with A asked
    // twice and B once.
    EXPECT_EQ(game.model.total, 334);
    EXPECT_EQ(game.a->asked, 2);
    EXPECT_EQ(game.b->asked, 1);
    // No phase may be left active after the run, even though nobody stopped it.
    EXPECT_EQ(ArbiterInternal::activePhase(*game.arbiter), nullptr);
}

TEST(ArbiterNode, EventsNoOneListensForAreOnlyResetAndTheGamePlaysTheSame) {
    SyncGame logged;
    logged.pushGame();
    logged.arbiter->beginExecution();
    std::vector<std::string> expected;
    // The log of a full game gives the expected lines. Cutting after the first space turns
    // "didExecuteStateEvent Rounds>none" into "Rounds>none", the form the single listener below
    // writes.
    for (const std::string& line : logged.log.lines) {
        if (line.starts_with("didExecuteStateEvent ")) {
            expected.push_back(line.substr(line.find(' ') + 1));
        }
    }

    // Only the states' execution is heard: the other four kinds go nowhere.
    ToyGame game(false);
    // This arbiter gets no log, since the log would listen to the other kinds too.
    auto arbiter = game.addArbiter<ArbiterNode>("Arbiter");
    std::vector<std::string> heard;
    arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE, Listener::keyed(&heard, [&](Event& e) {
                                  const auto& state = static_cast<ArbiterStateEvent&>(e);
                                  heard.push_back(state.currentState()->name() + ">" +
                                                  (state.newState() ? state.newState()->name() : "none"));
                              }));
    game.pushGame();
    arbiter->beginExecution();
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(game.model.picks, logged.model.picks);
    EXPECT_EQ(game.model.pickers, logged.model.pickers);
    // These were never delivered, so they have no target. Their payload must be empty too, so that
    // an idle event does not hold on to a state of the finished game.
    for (const auto* own : {&ArbiterInternal::willSwitchStateEvent(*arbiter),
                            &ArbiterInternal::didExecuteStateWithResponseEvent(*arbiter)}) {
        EXPECT_EQ((*own)->target(), nullptr);
        EXPECT_EQ((*own)->currentState(), nullptr);
        EXPECT_EQ((*own)->newState(), nullptr);
    }
    for (const auto* own :
         {&ArbiterInternal::willSendRequestEvent(*arbiter), &ArbiterInternal::didSendRequestEvent(*arbiter)}) {
        EXPECT_EQ((*own)->target(), nullptr);
        EXPECT_EQ((*own)->player(), nullptr);
        EXPECT_EQ((*own)->request(), nullptr);
    }
    // The heard kind keeps its target after each delivery and lets go of its payload.
    EXPECT_EQ(ArbiterInternal::didExecuteStateEvent(*arbiter)->target(), arbiter.get());
    EXPECT_EQ(ArbiterInternal::didExecuteStateEvent(*arbiter)->currentState(), nullptr);
}

TEST(ArbiterNode, StateAndSeatHoldArbiterAndRequestOnlyWhileTheyRun) {
    SyncGame game(1);
    std::vector<std::string> seen;
    // Notes for one moment whether the holder has this game's arbiter and any request; a dash
    // stands for a missing one.
    auto describe = [&](const std::string& what, const std::shared_ptr<ArbiterNode>& a,
                        const std::shared_ptr<Request>& r) {
        seen.push_back(what + (a == game.arbiter ? " arbiter" : " -") + (r ? " request" : " -"));
    };
    // The script replaces the seat's own pick and runs while the seat is being asked, when both
    // must be set.
    game.a->script = [&](ToyPlayer& seat) {
        describe("seat asked", seat.arbiter(), seat.request());
        auto pick = std::dynamic_pointer_cast<PickRequest>(seat.request());
        pick->value = 7;
        return Value(pick);
    };
    game.arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE_WITH_RESPONSE,
                                   Listener::keyed(&seen, [&](Event& e) {
                                       auto& se = static_cast<ArbiterStateEvent&>(e);
                                       // At this event the state still has both, while the seat
                                       // was already cleared after its answer.
                                       describe("state did", se.currentState()->arbiter(),
                                                se.currentState()->request());
                                       describe("seat did", game.a->arbiter(), game.a->request());
                                       EXPECT_EQ(se.arbiter(), game.arbiter.get());
                                   }));
    game.pushGame();
    // Taken now because the stack is empty after the run, and currentState would then be null.
    auto rounds = game.states->currentState();
    game.arbiter->beginExecution();
    describe("state after", rounds->arbiter(), rounds->request());
    EXPECT_EQ(seen, (std::vector<std::string>{"seat asked arbiter request", "state did arbiter request",
                                              "seat did - -", "state after - -"}));
}

TEST(ArbiterNode, DidProcessCarriesTheAnswerAndTheSeatAsked) {
    SyncGame game(1);
    auto other = std::make_shared<PickRequest>(0);
    other->value = 5;
    // The seat answers with a different request object from the one it was sent. The event before
    // the answer carries the sent one, the event after it the returned one, and the pick 5 shows
    // that the game goes on with the returned one.
    game.a->script = [&](ToyPlayer&) { return Value(other); };
    std::shared_ptr<Request> sent;
    game.arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST, Listener::keyed(&sent, [&](Event& e) {
                                       // Kept for the comparison in the second listener, which
                                       // runs later in the same turn.
                                       sent = static_cast<ArbiterPlayerEvent&>(e).request();
                                   }));
    game.arbiter->addEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST, Listener::keyed(&other, [&](Event& e) {
                                       auto& pe = static_cast<ArbiterPlayerEvent&>(e);
                                       EXPECT_EQ(pe.request(), other);
                                       EXPECT_NE(pe.request(), sent);
                                       EXPECT_EQ(pe.player(), game.a);
                                   }));
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{5}));
}

TEST(ArbiterNode, ExecuteCurrentRunsTheStateAgainWithTheStackUnchanged) {
    SyncGame game;
    auto state = Node::create<ScriptedState>("Again");
    state->onExecute = [](ScriptedState& s) {
        // The first run asks for a rerun, the second stops; with no such limit the loop would not
        // end.
        return s.executed == 1 ? s.arbiter()->executeCurrentStateResult() : s.arbiter()->stopExecutionResult();
    };
    game.states->pushState(state);
    game.arbiter->beginExecution();
    EXPECT_EQ(state->executed, 2);
    // A rerun is announced as a switch from the state to itself, and the stop at the end announces
    // no switch.
    EXPECT_EQ(game.log.lines, (std::vector<std::string>{"didExecuteStateEvent Again>none",
                                                        "willSwitchStateEvent Again>Again",
                                                        "didExecuteStateEvent Again>none"}));
    EXPECT_EQ(game.states->stateCount(), 1);
    EXPECT_TRUE(game.arbiter->isStopped());
}

TEST(ArbiterNode, ReturningToTheStateBelowPopsAndADeeperStateMovesToTheTop) {
    SyncGame game;
    auto bottom = Node::create<ScriptedState>("Bottom");
    auto middle = Node::create<ScriptedState>("Middle");
    auto top = Node::create<ScriptedState>("Top");
    game.states->pushState(bottom);
    game.states->pushState(middle);
    game.states->pushState(top);
    // Top returns Middle (the state below it): a pop. Middle then returns
    // Bottom through executeStateResult... which is below it too: a pop.
    top->onExecute = [&](ScriptedState& s) { return Value(s.arbiter()->executeStateResult(middle)); };
    // By then Middle is on top, so naming Bottom again means the state right below.
    middle->onExecute = [&](ScriptedState& s) {
        return s.executed == 1 ? Value(s.arbiter()->executeStateResult(bottom)) : s.arbiter()->stopExecutionResult();
    };
    bottom->onExecute = [&](ScriptedState& s) { return s.arbiter()->stopExecutionResult(); };
    game.arbiter->beginExecution();
    // Two pops take the stack Bottom, Middle, Top down to Bottom alone.
    EXPECT_EQ(game.states->stateCount(), 1);
    EXPECT_EQ(game.states->currentState(), bottom);

    // A state deeper than the one below moves to the top and is executed.
    auto deep = Node::create<ScriptedState>("Deep");
    auto mid = Node::create<ScriptedState>("Mid");
    auto last = Node::create<ScriptedState>("Last");
    // The second half needs an empty stack. The same arbiter can begin anew after its stop.
    game.states->removeNodes();
    game.states->pushState(deep);
    game.states->pushState(mid);
    game.states->pushState(last);
    last->onExecute = [&](ScriptedState& s) { return Value(s.arbiter()->executeStateResult(deep)); };
    deep->onExecute = [&](ScriptedState& s) { return s.arbiter()->stopExecutionResult(); };
    game.arbiter->beginExecution();
    EXPECT_EQ(deep->executed, 1);
    // Nothing is popped here. Deep leaves position 0 and goes to the top, so the order Deep, Mid,
    // Last becomes Mid, Last, Deep.
    ASSERT_EQ(game.states->stateCount(), 3);
    EXPECT_EQ(game.states->getNodeAt(0), mid);
    EXPECT_EQ(game.states->getNodeAt(1), last);
    EXPECT_EQ(game.states->currentState(), deep);
}

TEST(ArbiterNode, StopsAtAStopResultOrAStopAnswer) {
    SyncGame game;
    // Seat A answers turn 0 as usual, so one pick is stored before B stops the run on turn 1.
    game.b->script = [](ToyPlayer&) { return ArbiterNode::stopExecutionResponse(); };
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_TRUE(game.arbiter->isStopped());
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101}));
    // After a stop answer the seat keeps its arbiter and request.
    EXPECT_EQ(game.b->arbiter(), game.arbiter);
    ASSERT_NE(game.b->request(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<PickRequest>(game.b->request())->turn, 1);
    // The stop answer ends the run at once: no event about a processed request follows.
    EXPECT_EQ(game.log.lines.back(), "willProcessRequestEvent B [PickRequest turn=1 value=-1]");
}

TEST(ArbiterNode, StopFromWillProcessEndsTheRunBeforeTheSeatIsAsked) {
    SyncGame game;
    // The arbiter has to notice the stop after delivering the event and before calling the seat;
    // otherwise the seat would be asked once.
    game.arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                                   Listener::keyed(&game, [&] { game.arbiter->stopExecution(); }));
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_TRUE(game.arbiter->isStopped());
    EXPECT_EQ(game.a->asked, 0);
    EXPECT_EQ(game.log.lines.back(), "willProcessRequestEvent A [PickRequest turn=0 value=-1]");
}

TEST(ArbiterNode, StopFromWillSwitchLeavesTheStackUnchanged) {
    SyncGame game;
    // This event goes out before the stack is touched, so a listener that stops here sees Turn
    // announced but never pushed.
    game.arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                   Listener::keyed(&game, [&] { game.arbiter->stopExecution(); }));
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_TRUE(game.arbiter->isStopped());
    EXPECT_EQ(game.states->stateCount(), 1);
    EXPECT_EQ(game.states->currentState()->name(), "Rounds");
    EXPECT_EQ(game.log.lines, (std::vector<std::string>{"didExecuteStateEvent Rounds>none",
                                                        "willSwitchStateEvent Rounds>Turn"}));
}

TEST(ArbiterNode, StopFromDidExecuteEndsBeforeTheNextPhaseAndBeginStartsAgain) {
    SyncGame game;
    bool stopOnce = true;
    game.arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE, Listener::keyed(&game, [&] {
                                       // The exchange returns the old flag and clears it, so just
                                       // the first delivery stops the run and the second
                                       // beginExecution can finish.
                                       if (std::exchange(stopOnce, false)) {
                                           game.arbiter->stopExecution();
                                       }
                                   }));
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_TRUE(game.arbiter->isStopped());
    // Rounds had already returned its next state, yet no switch is announced: that result is
    // dropped and the state is executed anew later.
    EXPECT_EQ(game.log.lines, (std::vector<std::string>{"didExecuteStateEvent Rounds>none"}));
    EXPECT_EQ(game.states->stateCount(), 1);
    // A later beginExecution starts with the execute-state phase at the current state.
    game.arbiter->beginExecution();
    EXPECT_EQ(game.log.lines[1], "didExecuteStateEvent Rounds>none");
    // The stop cost no turn: the same three picks come out as in an undisturbed game.
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101, 112, 121}));
    EXPECT_EQ(game.states->stateCount(), 0);
}

TEST(ArbiterNode, StopOutsideADispatchIsRefused) {
    SyncGame game;
    // A stop is accepted only while an event is being delivered.
    EXPECT_ERROR(game.arbiter->stopExecution(), ArbiterIllegalStopError,
                 "arbiter can only be stopped from an even handler");
    // The node tree's notifications to the arbiter count as dispatches.
    game.arbiter->addEventListener(Event::REMOVED_FROM_PARENT,
                                   Listener::keyed(&game, [&] { game.arbiter->stopExecution(); }));
    // Here the stop comes from a listener called by the tree, with no run going on, and is
    // accepted all the same.
    EXPECT_NO_THROW(game.root->removeNode(game.arbiter));
    // Once the delivery is over the mark is gone and the call is refused again.
    EXPECT_ERROR(game.arbiter->stopExecution(), ArbiterIllegalStopError,
                 "arbiter can only be stopped from an even handler");
}

TEST(ArbiterNode, CannotBePaused) {
    SyncGame game;
    EXPECT_FALSE(game.arbiter->isPaused());
    const char* message = "This is a synchronous arbiter instance - it cannot be paused";
    EXPECT_ERROR(game.arbiter->pauseExecution(), SynchronousArbiterError, message);
    EXPECT_ERROR(game.arbiter->resumeExecution(), SynchronousArbiterError, message);
    // A seat can also ask for a pause by its answer. The same error then comes out of
    // beginExecution.
    game.a->script = [](ToyPlayer&) { return ArbiterNode::pauseExecutionResponse(); };
    game.pushGame();
    EXPECT_ERROR(game.arbiter->beginExecution(), SynchronousArbiterError, message);
}

TEST(ArbiterNode, ResultsAndAnswersOfTheWrongKindAreRefused) {
    struct Case {
        Value value;
        std::string message;
    };
    // Results a state may not return. The text "stopExecutionResponse" is among them because it is
    // a seat's token, while a state stops with stopExecutionResult.
    const std::vector<Case> cases = {
        {Value(), "invalid response: undefined"},
        {Value(nullptr), "invalid response: null"},
        {Value(42), "invalid response: 42"},
        {Value(true), "invalid response: true"},
        {Value("stopExecutionResponse"), "invalid response: stopExecutionResponse"},
        {Value(Node::create<ToyPlayer>("X")), "invalid response: [ToyPlayer name=\"X\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case gets a new game, since the error leaves the run halfway.
        SyncGame game;
        auto state = Node::create<ScriptedState>();
        state->onExecute = [&](ScriptedState&) { return c.value; };
        game.states->pushState(state);
        EXPECT_ERROR(game.arbiter->beginExecution(), runtime::error::Error, c.message);
    }
    // The reverse for seats: a state's stop token is not an answer.
    for (const Case& c : {Case{Value(7), "invalid response: 7"},
                          Case{ArbiterNode::stopExecutionResult(), "invalid response: stopExecutionResult"}}) {
        SyncGame game;
        game.a->script = [&](ToyPlayer&) { return c.value; };
        game.pushGame();
        EXPECT_ERROR(game.arbiter->beginExecution(), runtime::error::Error, c.message);
    }
}

TEST(ArbiterNode, BaseOperationsMustBeSupplied) {
    const char* message = "this method has to be implemented by a subclass";
    // The base classes can be created, but these operations throw until a subclass overrides them.
    auto state = Node::create<StateNode>();
    EXPECT_EQ(state->name(), "StateNode");
    EXPECT_ERROR(state->execute(), runtime::error::Error, message);
    EXPECT_ERROR(state->executeWithResponse(), runtime::error::Error, message);
    auto seat = Node::create<PlayerNode>();
    EXPECT_EQ(seat->name(), "Player");
    EXPECT_ERROR(seat->processRequest(), runtime::error::Error, message);

    SyncGame game;
    // The error of the base state comes through the arbiter with its message unchanged.
    game.states->pushState(Node::create<StateNode>());
    EXPECT_ERROR(game.arbiter->beginExecution(), runtime::error::Error, message);
    // The failed run leaves the dispatch mark as it was.
    EXPECT_ERROR(game.arbiter->stopExecution(), ArbiterIllegalStopError,
                 "arbiter can only be stopped from an even handler");
}

TEST(ArbiterNode, ContainersHoldOnlyTheirKind) {
    auto states = Node::create<StateContainerNode>();
    auto players = Node::create<PlayerContainerNode>();
    EXPECT_EQ(states->name(), "StateContainer");
    EXPECT_EQ(players->name(), "PlayerContainer");
    auto home = Node::create<quandrel::core::ContainerNode>("Home");
    auto stray = Node::create<Node>("Stray");
    home->addNode(stray);
    // The kind must be tested before the node is taken from its old parent, or stray would be left
    // without one.
    EXPECT_ERROR(states->addNode(stray), runtime::error::TypeError, "StateContainer can only hold StateNodes");
    EXPECT_ERROR(players->addNode(stray), runtime::error::TypeError, "PlayerContainer can only hold PlayerNodes");
    EXPECT_ERROR(players->addNode(Node::create<StateNode>()), runtime::error::TypeError,
                 "PlayerContainer can only hold PlayerNodes");
    // A refused node stays where it was.
    EXPECT_EQ(stray->parentNode(), home.get());
    EXPECT_EQ(states->stateCount(), 0);
    EXPECT_EQ(players->playerCount(), 0);

    // Nodes deeper down are not tested: plugins of a seat, a seat in a proxy seat.
    auto seat = Node::create<PluggablePlayerNode>("Red");
    players->registerPlayer(seat);
    EXPECT_NO_THROW(seat->registerPlugin(Node::create<PlayerPluginNode>()));
    EXPECT_NO_THROW(seat->addNode(Node::create<PlayerNode>("Inner")));
    EXPECT_EQ(players->getPlayer(0), seat);
    // Inner is a child of the seat and not of the container, so it does not count.
    EXPECT_EQ(players->playerCount(), 1);
    players->unregisterPlayer(seat);
    EXPECT_EQ(players->playerCount(), 0);
    // The index equals the count, so even 0 is out of range in an empty container.
    EXPECT_ERROR(players->getPlayer(0), runtime::error::RangeError, "Error #1125: The index 0 is out of range 0.");
}

TEST(ArbiterNode, StateStackPushesMovesAndPops) {
    auto states = Node::create<StateContainerNode>();
    // Popping an empty stack throws, while asking it for the previous state gives null.
    EXPECT_ERROR(states->popState(), runtime::error::RangeError, "Invalid child index");
    auto one = Node::create<StateNode>("One");
    auto two = Node::create<StateNode>("Two");
    EXPECT_EQ(states->previousState(), nullptr);
    states->pushState(one);
    // A single state has nothing below it.
    EXPECT_EQ(states->previousState(), nullptr);
    states->pushState(two);
    EXPECT_EQ(states->currentState(), two);
    EXPECT_EQ(states->previousState(), one);
    states->pushState(one);  // a child moves to the top
    EXPECT_EQ(states->currentState(), one);
    EXPECT_EQ(states->stateCount(), 2);
    auto other = Node::create<StateContainerNode>();
    other->pushState(two);  // detached from the first stack first
    EXPECT_EQ(states->stateCount(), 1);
    // The call hands back the state it removed, now without a parent.
    EXPECT_EQ(states->popState(), one);
    EXPECT_EQ(one->parentNode(), nullptr);
    EXPECT_EQ(states->stateCount(), 0);
}

TEST(ArbiterNode, EventsHaveTheirTypesAndDoNotBubble) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
    EXPECT_STREQ(ArbiterPlayerEvent::WILL_PROCESS_REQUEST, "willProcessRequestEvent");
    EXPECT_STREQ(ArbiterPlayerEvent::DID_PROCESS_REQUEST, "didProcessRequestEvent");
    EXPECT_STREQ(ArbiterStateEvent::WILL_SWITCH_STATE, "willSwitchStateEvent");
    EXPECT_STREQ(ArbiterStateEvent::DID_EXECUTE_STATE, "didExecuteStateEvent");
    EXPECT_STREQ(ArbiterStateEvent::DID_EXECUTE_STATE_WITH_RESPONSE, "didExecuteStateWithResponseEvent");
    auto arbiter = Node::create<ArbiterNode>();
    EXPECT_EQ(ArbiterInternal::willSwitchStateEvent(*arbiter)->toString(),
              "[ArbiterStateEvent type=\"willSwitchStateEvent\" bubbles=false]");
    // The accessor says send where the event type says process; both name the same event.
    EXPECT_EQ(ArbiterInternal::didSendRequestEvent(*arbiter)->toString(),
              "[ArbiterPlayerEvent type=\"didProcessRequestEvent\" bubbles=false]");
}

TEST(ArbiterNode, RequestBaseEqualsAnyRequestAndWritesNoKey) {
    auto base = std::make_shared<Request>();
    // Here equality rests on the class alone: a subclass instance is equal, an object of another
    // kind or null is not.
    EXPECT_TRUE(base->equals(Value(std::make_shared<Request>())));
    EXPECT_TRUE(base->equals(Value(std::make_shared<PickRequest>())));
    EXPECT_FALSE(base->equals(Value(std::make_shared<runtime::PlainObject>())));
    EXPECT_FALSE(base->equals(Value(nullptr)));
    EXPECT_EQ(Request::staticClass().qualifiedName(), "quandrel.arbiter.request::Request");
    EXPECT_NE(Request::staticClass().create(), nullptr);

    // Seat and arbiter are settable, held without ownership and never streamed.
    auto arbiter = Node::create<ArbiterNode>();
    auto seat = Node::create<ToyPlayer>("A");
    base->setArbiter(arbiter);
    base->setPlayer(seat);
    EXPECT_EQ(base->arbiter(), arbiter);
    orvik::object::ObjectOutputStream out;
    // The request is written under the key r, turned into JSON and read back. Seat and arbiter
    // were set before, so their absence in the copy shows that they are not written.
    out.writeObject(Value(base), "r");
    auto copy = orvik::object::ObjectInputStream::readFromJSONString(out.saveToJSONString())->readObjectAs<Request>("r");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->player(), nullptr);
    EXPECT_EQ(copy->arbiter(), nullptr);
    // This was the last owner of the seat, so dropping it empties the request's own reference
    // instead of the request keeping the player alive.
    seat.reset();
    EXPECT_EQ(base->player(), nullptr);
}
