/*
 * Checks that the arbiter's loop allocates nothing once it is running, and that tokens kept by a
 * state keep their text. The state classes drive the loop themselves: what execute or
 * executeWithResponse returns decides the next phase, and beginExecution comes back when a stop
 * result ends the run. Two of the states read an allocation counter at two rounds, and the test
 * compares the readings afterwards. The state container, the player container and the arbiter are
 * put under one parent, since the arbiter works with the containers beside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "support/AllocationCounter.h"
#include "runtime/ClassBuilder.h"

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::arbiter::player::PlayerContainerNode;
using quandrel::arbiter::player::PlayerNode;
using quandrel::arbiter::request::Request;
using quandrel::arbiter::state::StateContainerNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::Node;
using runtime::Value;

namespace {

// Asks its seat the same request over and over, returning itself after each
// answer, and notes the program's allocations between rounds 10 and 110.
class AskingState : public StateNode {
    ORVIK_CLASS(AskingState)
public:
    AskingState() : StateNode("Asking") {}
    // The count is read at round 10 and again at round 110, so the difference covers 100 full
    // rounds. The first ten are left out, so storage that is set up once does not count. Round 110
    // asks nothing more and stops.
    Value execute() override {
        if (round == 10) {
            before = tavimore::test::allocationCount();
        } else if (round == 110) {
            after = tavimore::test::allocationCount();
            return arbiter()->stopExecutionResult();
        }
        // The same request object goes out each time, so the state itself adds no new request to
        // the measured span.
        return Value(arbiter()->sendRequestResult(question, arbiter()->players()->getPlayer(0)));
    }
    // Runs after the seat has answered. Only here does round grow, so execute sees each round
    // number once.
    Value executeWithResponse() override {
        ++round;
        return Value(arbiter()->executeStateResult(selfAs<StateNode>()));
    }
    std::shared_ptr<Request> question = std::make_shared<Request>();
    int round = 0;
    long before = 0;
    // With before at 0, a run that never reaches the readings gives -1 and not a passing 0.
    long after = -1;
};
ORVIK_DEFINE_CLASS(AskingState, "tests.arbiter.allocation::AskingState", StateNode)

class AnsweringPlayer : public PlayerNode {
    ORVIK_CLASS(AnsweringPlayer)
public:
    using PlayerNode::PlayerNode;
    // Answers with the request it was given, so the seat makes no new one either.
    Value processRequest() override { return Value(ArbiterNode::requestProcessedResponse(request())); }
};
ORVIK_DEFINE_CLASS(AnsweringPlayer, "tests.arbiter.allocation::AnsweringPlayer", PlayerNode)

// Runs itself again and again through the arbiter's token, noting the
// allocations between rounds 10 and 110.
class RerunningState : public StateNode {
    ORVIK_CLASS(RerunningState)
public:
    RerunningState() : StateNode("Rerunning") {}
    // Here round grows in execute, because a rerun through the token never gets a response.
    Value execute() override {
        if (round == 10) {
            before = tavimore::test::allocationCount();
        } else if (round == 110) {
            after = tavimore::test::allocationCount();
            return arbiter()->stopExecutionResult();
        }
        ++round;
        return arbiter()->executeCurrentStateResult();
    }
    int round = 0;
    long before = 0;
    long after = -1;
};
ORVIK_DEFINE_CLASS(RerunningState, "tests.arbiter.allocation::RerunningState", StateNode)

// Pushes its child five times, then stops.
class PushingState : public StateNode {
    ORVIK_CLASS(PushingState)
public:
    PushingState() : StateNode("Pushing") {}
    Value execute() override {
        // This state runs again each time the child returns to it. The fifth return finds pushes
        // at 5 and ends the run.
        if (pushes == 5) return arbiter()->stopExecutionResult();
        ++pushes;
        return Value(arbiter()->executeStateResult(child));
    }
    std::shared_ptr<StateNode> child;
    int pushes = 0;
};
ORVIK_DEFINE_CLASS(PushingState, "tests.arbiter.allocation::PushingState", StateNode)

// Runs itself once, then returns to the state below; keeps every token it
// returned.
class ReturningState : public StateNode {
    ORVIK_CLASS(ReturningState)
public:
    ReturningState() : StateNode("Returning") {}
    Value execute() override {
        if (early.isUndefined()) early = arbiter()->executePreviousStateResult();
        // Flips before it is read: the first run gives the current-state token, the second the
        // previous-state token. The flag keeps its value between pushes, and a push uses two runs,
        // so the next one starts from false again.
        rerun = !rerun;
        Value token = rerun ? arbiter()->executeCurrentStateResult() : arbiter()->executePreviousStateResult();
        // The list keeps the token past its use by the engine, so the test can see whether later
        // tokens alter it.
        returned.push_back(token);
        return token;
    }
    bool rerun = false;
    Value early;
    std::vector<Value> returned;
};
ORVIK_DEFINE_CLASS(ReturningState, "tests.arbiter.allocation::ReturningState", StateNode)

struct Calls : runtime::Object {
    int count = 0;
    // Only counts, so listening adds no allocation of its own.
    void onEvent(quandrel::event::Event&) { ++count; }
};

}  // namespace

TEST(ArbiterAllocation, AQuestionAndItsAnswerAllocateNothingInTheEngine) {
    auto root = Node::create<quandrel::core::ContainerNode>("GameRoot");
    auto states = Node::create<StateContainerNode>();
    auto players = Node::create<PlayerContainerNode>();
    auto arbiter = Node::create<ArbiterNode>();
    root->addNode(states);
    root->addNode(players);
    root->addNode(arbiter);
    players->registerPlayer(Node::create<AnsweringPlayer>("A"));
    auto calls = std::make_shared<Calls>();
    for (const char* type : {ArbiterStateEvent::WILL_SWITCH_STATE, ArbiterStateEvent::DID_EXECUTE_STATE,
                             ArbiterStateEvent::DID_EXECUTE_STATE_WITH_RESPONSE,
                             ArbiterPlayerEvent::WILL_PROCESS_REQUEST, ArbiterPlayerEvent::DID_PROCESS_REQUEST}) {
        arbiter->addEventListener(type, quandrel::event::Listener::of(calls.get(), &Calls::onEvent));
    }
    auto state = Node::create<AskingState>();
    states->pushState(state);
    arbiter->beginExecution();
    EXPECT_TRUE(arbiter->isStopped());
    EXPECT_EQ(state->after - state->before, 0);
    // A round sends five events: state executed, request about to be processed, request processed,
    // state executed with response, state about to switch. The stopping run of execute at round
    // 110 adds one more.
    EXPECT_EQ(calls->count, 110 * 5 + 1);
}

TEST(ArbiterAllocation, RunningAStateAgainAllocatesNothingInTheEngine) {
    auto root = Node::create<quandrel::core::ContainerNode>("GameRoot");
    auto states = Node::create<StateContainerNode>();
    auto arbiter = Node::create<ArbiterNode>();
    root->addNode(states);
    // The container stays empty, since this state asks no seat.
    root->addNode(Node::create<PlayerContainerNode>());
    root->addNode(arbiter);
    auto state = Node::create<RerunningState>();
    states->pushState(state);
    arbiter->beginExecution();
    EXPECT_TRUE(arbiter->isStopped());
    EXPECT_EQ(state->after - state->before, 0);
}

// The engine makes a token's text in storage it let go of: every token a
// state kept, returned or not, stays its own whatever tokens come after it.
TEST(ArbiterAllocation, TokensKeptByStatesKeepTheirText) {
    auto root = Node::create<quandrel::core::ContainerNode>("GameRoot");
    auto states = Node::create<StateContainerNode>();
    auto arbiter = Node::create<ArbiterNode>();
    root->addNode(states);
    root->addNode(Node::create<PlayerContainerNode>());
    root->addNode(arbiter);
    auto bottom = Node::create<PushingState>();
    auto top = Node::create<ReturningState>();
    bottom->child = top;
    states->pushState(bottom);
    arbiter->beginExecution();

    EXPECT_EQ(bottom->pushes, 5);
    // Five pushes with two runs of the child each give ten tokens: even indexes hold the
    // current-state token, odd ones the previous-state token.
    ASSERT_EQ(top->returned.size(), 10u);
    for (std::size_t i = 0; i < top->returned.size(); ++i) {
        EXPECT_EQ(top->returned[i].string(),
                  i % 2 == 0 ? ArbiterNode::EXECUTE_CURRENT_STATE_RESULT : ArbiterNode::EXECUTE_PREVIOUS_STATE_RESULT)
            << i;
    }
    // Taken before the first run and never returned: no later token reuses it.
    ASSERT_TRUE(top->early.isString());
    EXPECT_EQ(top->early.string(), "executePreviousState");
    EXPECT_EQ(ArbiterNode::executePreviousStateResult().string(), "executePreviousState");
    EXPECT_EQ(ArbiterNode::executeCurrentStateResult().string(), "executeCurrentState");
    EXPECT_EQ(ArbiterNode::stopExecutionResult().string(), "stopExecutionResult");
}
