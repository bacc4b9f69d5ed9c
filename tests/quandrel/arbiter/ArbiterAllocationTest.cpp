#include <gtest/gtest.h>

#include <memory>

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
    Value execute() override {
        if (round == 10) {
            before = tavimore::test::allocationCount();
        } else if (round == 110) {
            after = tavimore::test::allocationCount();
            return arbiter()->stopExecutionResult();
        }
        return Value(arbiter()->sendRequestResult(question, arbiter()->players()->getPlayer(0)));
    }
    Value executeWithResponse() override {
        ++round;
        return Value(arbiter()->executeStateResult(selfAs<StateNode>()));
    }
    std::shared_ptr<Request> question = std::make_shared<Request>();
    int round = 0;
    long before = 0;
    long after = -1;
};
ORVIK_DEFINE_CLASS(AskingState, "tests.arbiter.allocation::AskingState", StateNode)

class AnsweringPlayer : public PlayerNode {
    ORVIK_CLASS(AnsweringPlayer)
public:
    using PlayerNode::PlayerNode;
    Value processRequest() override { return Value(ArbiterNode::requestProcessedResponse(request())); }
};
ORVIK_DEFINE_CLASS(AnsweringPlayer, "tests.arbiter.allocation::AnsweringPlayer", PlayerNode)

struct Calls : runtime::Object {
    int count = 0;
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
    EXPECT_EQ(calls->count, 110 * 5 + 1);
}
