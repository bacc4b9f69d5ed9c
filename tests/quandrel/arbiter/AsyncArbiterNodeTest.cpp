/*
 * Drives a toy game through AsyncArbiterNode and checks when the engine moves: beginning or
 * resuming execution only leaves a phase pending, and a later scene step runs phases until the
 * game ends, a pause is open or an error escapes. A typical test builds an AsyncGame, pushes the
 * game's states, begins execution and steps the scene. It then compares the event log, the model's
 * picks, the state count and the pause count, which together show how far the engine got. Pauses
 * are counted, so the engine goes on only once the count is back at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/arbiter/support/ToyGame.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/error/ArbiterIllegalResumeError.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::arbiter::AsyncArbiterNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::Node;
using quandrel::core::SceneStepEvent;
using quandrel::error::ArbiterIllegalResumeError;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::tests::arbiter::ArbiterEventLog;
using quandrel::tests::arbiter::ToyGame;
using quandrel::tests::arbiter::ToyPlayer;
using runtime::Value;
using tavimore::test::ArbiterProbe;

namespace {

// Toy game with its arbiter already in place. Pass start = false when a test has to arrange nodes
// or listeners before startScene().
struct AsyncGame : ToyGame {
    explicit AsyncGame(int32_t turns = 3, bool start = true)
        : ToyGame(false, turns), arbiter(addArbiter<AsyncArbiterNode>("Arbiter")) {
        // The log is attached before a test can add its own listeners, so it has already recorded
        // an event when a test's listener pauses on it. Tests that look at the last line or count
        // the lines inside a listener depend on this order.
        log.attach(*arbiter);
        if (start) {
            startScene();
        }
    }
    std::shared_ptr<AsyncArbiterNode> arbiter;
    ArbiterEventLog log;
};

class ThrowingState : public StateNode {
    ORVIK_CLASS(ThrowingState)
public:
    ThrowingState() : StateNode("Throwing") {}
    Value execute() override { throw runtime::error::Error("the state failed"); }
};
ORVIK_DEFINE_CLASS(ThrowingState, "tests.arbiter.async::ThrowingState", StateNode)

}  // namespace

TEST(AsyncArbiterNode, RunsNothingBeforeTheNextStep) {
    AsyncGame game;
    EXPECT_EQ(Node::create<AsyncArbiterNode>()->name(), "AsyncArbiter");
    game.pushGame();
    game.arbiter->beginExecution();
    EXPECT_TRUE(game.log.lines.empty());
    EXPECT_FALSE(game.arbiter->isStopped());
    // beginExecution() stores the first phase instead of running it, so the arbiter counts as
    // running while the log is still empty.
    EXPECT_TRUE(ArbiterProbe::hasPendingPhase(*game.arbiter));
    // One step runs as many phases as it can: the whole game here.
    game.step();
    // One pick per turn, in turn order, for the default three turns.
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101, 112, 121}));
    EXPECT_EQ(game.states->stateCount(), 0);
    EXPECT_FALSE(ArbiterProbe::hasPendingPhase(*game.arbiter));
    EXPECT_ARBITER_IDLE(*game.arbiter);
}

TEST(AsyncArbiterNode, NeverRunsOutsideAStartedScene) {
    AsyncGame game(3, false);
    game.pushGame();
    game.arbiter->beginExecution();
    game.step(3);  // the scene has not started
    EXPECT_TRUE(game.log.lines.empty());
    // Removing the root takes the arbiter under it out of the scene, so the scene now starts
    // without it.
    game.scene->removeNode(game.root);
    game.startScene();
    game.step(3);  // the arbiter belongs to no scene
    EXPECT_TRUE(game.log.lines.empty());
    game.scene->addNode(game.root);
    // There is no second beginExecution(): the phase left pending by the first call has outlived
    // both waits and the move out of the scene.
    game.step();
    EXPECT_EQ(game.model.picks.size(), 3u);
}

TEST(AsyncArbiterNode, TwoPausesNeedTwoResumes) {
    AsyncGame game;
    game.pushGame();
    game.arbiter->beginExecution();
    game.arbiter->pauseExecution();
    game.arbiter->pauseExecution();
    EXPECT_TRUE(game.arbiter->isPaused());
    EXPECT_ARBITER_PAUSED_BY(*game.arbiter, 2);
    game.step();
    game.arbiter->resumeExecution();
    EXPECT_TRUE(game.arbiter->isPaused());
    // The count is 1 here after going 2 to 1, and a single open pause holds the engine as firmly
    // as two.
    game.step(2);
    EXPECT_TRUE(game.log.lines.empty());
    game.arbiter->resumeExecution();
    // A resume runs nothing at once: the engine goes on at the next step.
    EXPECT_TRUE(game.log.lines.empty());
    game.step();
    EXPECT_EQ(game.model.picks.size(), 3u);
    EXPECT_ARBITER_IDLE(*game.arbiter);
}

TEST(AsyncArbiterNode, ResumeWithoutAPauseIsRefused) {
    AsyncGame game;
    EXPECT_ERROR(game.arbiter->resumeExecution(), ArbiterIllegalResumeError,
                 "arbiter already resumed, pausedCount == 0");
    // The refused resume leaves the count at 0 and does not take it to -1, so a later pause still
    // counts as 1.
    EXPECT_EQ(game.arbiter->pausedCount(), 0);
    // An error built without arguments carries its own text, different from the one the refused
    // resume throws.
    EXPECT_STREQ(ArbiterIllegalResumeError().what(), "arbiter can only be resumed outside of an even handler");
    // Pausing is allowed at any time, also on a stopped arbiter.
    EXPECT_TRUE(game.arbiter->isStopped());
    game.arbiter->pauseExecution();
    EXPECT_ARBITER_PAUSED_BY(*game.arbiter, 1);
}

TEST(AsyncArbiterNode, BeginAndContinueDropOpenPauses) {
    AsyncGame game;
    game.pushGame();
    game.arbiter->pauseExecution();
    game.arbiter->pauseExecution();
    game.arbiter->beginExecution();
    // beginExecution() takes the count from 2 straight to 0, so no resume is owed for the earlier
    // pauses.
    EXPECT_ARBITER_IDLE(*game.arbiter);
    game.arbiter->pauseExecution();
    auto replay = Node::create<ArbiterNode>("Replay");
    // The phase stored by beginExecution() is replaced by the replay's state, and the pause just
    // added is dropped as well. Afterwards the arbiter is not stopped and yet has nothing to run,
    // so the two checks are not interchangeable.
    game.arbiter->continueExecution(*replay);
    EXPECT_ARBITER_IDLE(*game.arbiter);
    EXPECT_FALSE(game.arbiter->isStopped());
    // The replay had no pending phase, so nothing is left to run.
    EXPECT_FALSE(ArbiterProbe::hasPendingPhase(*game.arbiter));
    game.step();
    EXPECT_TRUE(game.log.lines.empty());
}

TEST(AsyncArbiterNode, PauseDuringWillProcessDelaysTheQuestionWithoutASecondEvent) {
    AsyncGame game(1);
    game.arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                                   Listener::keyed(&game, [&] { game.arbiter->pauseExecution(); }));
    game.pushGame();
    game.arbiter->beginExecution();
    game.step(2);
    EXPECT_EQ(game.a->asked, 0);
    EXPECT_EQ(game.log.lines.back(), "willProcessRequestEvent A [PickRequest turn=0 value=-1]");
    // Index of the next line to be logged, used below to find the first event after the resume.
    const size_t before = game.log.lines.size();
    game.arbiter->resumeExecution();
    EXPECT_EQ(game.a->asked, 0);
    game.step();
    EXPECT_EQ(game.a->asked, 1);
    EXPECT_EQ(game.log.lines[before], "didProcessRequestEvent A [PickRequest turn=0 value=101]");
    // The resume goes on behind the event. Raising it again would also run the listener again,
    // which would pause once more before A is asked.
    EXPECT_EQ(std::count(game.log.lines.begin(), game.log.lines.end(),
                         "willProcessRequestEvent A [PickRequest turn=0 value=-1]"),
              1);
    EXPECT_EQ(game.states->stateCount(), 0);
}

TEST(AsyncArbiterNode, PauseAnswerAsksTheSameRequestAgainAfterTheResume) {
    AsyncGame game(1);
    // Holding the requests keeps them alive, so the comparison of pointers below proves that the
    // very same object is asked twice.
    std::vector<std::shared_ptr<quandrel::arbiter::request::Request>> asked;
    game.a->script = [&](ToyPlayer& seat) {
        asked.push_back(seat.request());
        if (asked.size() == 1) {
            // pauseExecutionResponse() raises the pause count itself, so the script must not call
            // pauseExecution() too unless it wants two pauses.
            return seat.arbiter()->pauseExecutionResponse();
        }
        return Value(seat.request());
    };
    game.pushGame();
    game.arbiter->beginExecution();
    game.step();
    EXPECT_ARBITER_PAUSED_BY(*game.arbiter, 1);
    // The seat keeps its arbiter and request across the pause.
    EXPECT_EQ(game.a->arbiter(), game.arbiter);
    EXPECT_EQ(game.a->request(), asked[0]);
    game.step(2);
    EXPECT_EQ(game.a->asked, 1);
    game.a->arbiter()->resumeExecution();
    game.step();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], asked[0]);
    EXPECT_EQ(game.a->arbiter(), nullptr);
    EXPECT_EQ(game.states->stateCount(), 0);
    EXPECT_ARBITER_IDLE(*game.arbiter);
}

TEST(AsyncArbiterNode, PauseDuringDidExecuteStopsTheLoopAfterTheResultIsInterpreted) {
    AsyncGame game(1);
    game.arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE, Listener::keyed(&game, [&](Event& e) {
                                       if (static_cast<ArbiterStateEvent&>(e).currentState()->name() == "Rounds") {
                                           game.arbiter->pauseExecution();
                                       }
                                   }));
    game.pushGame();
    game.arbiter->beginExecution();
    game.step();
    // The switch to "Turn" is already decided but not yet announced, so only the execution is in
    // the log.
    EXPECT_EQ(game.log.lines, (std::vector<std::string>{"didExecuteStateEvent Rounds>none"}));
    game.arbiter->resumeExecution();
    game.step();
    // The interpreted result (the switch to "Turn") runs first.
    EXPECT_EQ(game.log.lines[1], "willSwitchStateEvent Rounds>Turn");
    EXPECT_EQ(game.arbiter->pausedCount(), 1);  // paused again by the second "Rounds"
    game.arbiter->resumeExecution();
    game.step();
    EXPECT_EQ(game.states->stateCount(), 0);
    EXPECT_ARBITER_IDLE(*game.arbiter);
}

TEST(AsyncArbiterNode, PauseDuringDidProcessGoesOnWithTheHeldAnswer) {
    AsyncGame game(1);
    game.arbiter->addEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST,
                                   Listener::keyed(&game, [&] { game.arbiter->pauseExecution(); }));
    game.pushGame();
    game.arbiter->beginExecution();
    game.step();
    EXPECT_EQ(game.log.lines.back(), "didProcessRequestEvent A [PickRequest turn=0 value=101]");
    // The answer 101 has been announced but not applied to the model. The resume applies it
    // without asking the seat again.
    EXPECT_TRUE(game.model.picks.empty());
    game.arbiter->resumeExecution();
    game.step();
    EXPECT_EQ(game.a->asked, 1);
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101}));
}

TEST(AsyncArbiterNode, PauseDuringWillSwitchHoldsTheSwitch) {
    AsyncGame game(1);
    game.arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE, Listener::keyed(&game, [&] {
                                       // The log holds "didExecuteStateEvent Rounds>none" and then
                                       // this switch, so a size of 2 picks out the first switch
                                       // alone. Later switches find a longer log and do not pause.
                                       if (game.log.lines.size() == 2) {
                                           game.arbiter->pauseExecution();
                                       }
                                   }));
    game.pushGame();
    game.arbiter->beginExecution();
    game.step();
    EXPECT_EQ(game.log.lines.back(), "willSwitchStateEvent Rounds>Turn");
    // Only "Rounds" is on the stack, as the announced "Turn" has not been pushed yet.
    EXPECT_EQ(game.states->stateCount(), 1);
    game.arbiter->resumeExecution();
    game.step();
    // Index 2 directly follows the switch event, which shows that the resume performs the switch
    // without announcing it again.
    EXPECT_EQ(game.log.lines[2], "didExecuteStateEvent Turn>none");
    EXPECT_EQ(game.states->stateCount(), 0);
}

TEST(AsyncArbiterNode, LeavingTheSceneWhilePausedKeepsCountAndPhase) {
    AsyncGame game;
    game.pushGame();
    game.arbiter->beginExecution();
    game.arbiter->pauseExecution();
    game.root->removeNode(game.arbiter);
    // The count goes from 1 to 0 and back to 1 while the arbiter is detached. Had leaving the
    // scene cleared it, this resume would be refused with an error.
    game.arbiter->resumeExecution();
    game.arbiter->pauseExecution();
    game.root->addNode(game.arbiter);
    EXPECT_ARBITER_PAUSED_BY(*game.arbiter, 1);
    EXPECT_TRUE(ArbiterProbe::hasPendingPhase(*game.arbiter));
    game.step();
    EXPECT_TRUE(game.log.lines.empty());
    game.arbiter->resumeExecution();
    game.step();
    EXPECT_EQ(game.model.picks.size(), 3u);
}

TEST(AsyncArbiterNode, StepListenersBeforeItMayResumeItForTheSameFrame) {
    // A step listener added before the arbiter's (a game loop added at
    // start-up, whose tween resumes the arbiter) lets it go on in that frame;
    // one added after it only for the next frame.
    for (bool resumerFirst : {true, false}) {
        SCOPED_TRACE(resumerFirst ? "resumer first" : "resumer last");
        AsyncGame game(3, false);
        auto resume = Listener::keyed(&game, [&] {
            // The listener runs on each step, and resuming with no open pause throws, so the guard
            // is needed from the second step on.
            if (game.arbiter->isPaused()) {
                game.arbiter->resumeExecution();
            }
        });
        if (resumerFirst) {
            // The constructor has already put the arbiter into the scene. Taking the root out and
            // adding it back places the arbiter's step listener behind the resumer.
            game.scene->removeNode(game.root);
            game.scene->addEventListener(SceneStepEvent::STEP, resume);
            game.scene->addNode(game.root);
        } else {
            game.scene->addEventListener(SceneStepEvent::STEP, resume);
        }
        game.startScene();
        game.pushGame();
        game.arbiter->beginExecution();
        game.arbiter->pauseExecution();
        game.step();
        EXPECT_EQ(game.model.picks.size(), resumerFirst ? 3u : 0u);
        // The resumer has run in both orders, so the count is 0 either way; only the picks show
        // whether the arbiter still had its turn in this frame.
        EXPECT_ARBITER_IDLE(*game.arbiter);
        game.step();
        EXPECT_EQ(game.model.picks.size(), 3u);
    }
}

TEST(AsyncArbiterNode, ErrorsLeaveTheStep) {
    AsyncGame game;
    // The throwing state is the only one pushed, so the first step reaches it at once and the
    // error must pass through the step to the caller.
    game.states->pushState(Node::create<ThrowingState>());
    game.arbiter->beginExecution();
    EXPECT_ERROR(game.step(), runtime::error::Error, "the state failed");
}

TEST(AsyncArbiterNode, PauseAnswersOfPluginsCountAsOnePauseEach) {
    AsyncGame game(2);
    int pauses = 0;
    game.a->script = [&](ToyPlayer& seat) {
        if (pauses++ == 0) {
            seat.arbiter()->pauseExecution();  // one party pauses...
            return seat.arbiter()->pauseExecutionResponse();  // ...and the seat's answer is another
        }
        return Value(seat.request());
    };
    game.pushGame();
    game.arbiter->beginExecution();
    game.step();
    EXPECT_ARBITER_PAUSED_BY(*game.arbiter, 2);
    game.arbiter->resumeExecution();
    game.step();
    // The count went from 2 to 1, so the step did nothing and the seat was not asked again. The
    // next resume brings it to 0, and the script's second call then answers with the request.
    EXPECT_EQ(game.a->asked, 1);
    game.arbiter->resumeExecution();
    game.step();
    EXPECT_EQ(game.model.picks.size(), 2u);
    EXPECT_ARBITER_IDLE(*game.arbiter);
}
