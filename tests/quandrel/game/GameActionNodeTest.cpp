/*
 * Drives game actions through advance, either directly or by stepping a scene that holds a loop,
 * and compares what happened with a journal of strings. RecordingAction writes a line for each
 * hook, and its onStarted and onUpdate callbacks let a test finish, cancel, reset or end a step
 * from inside a hook. Delegate actions are tested with callbacks that write their own lines or
 * count calls. The time steps are exact binary fractions, so sums such as 0.25 + 0.5 can be
 * compared with plain equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/DelegateActionNode.h"
#include "quandrel/game/GameActionEvent.h"
#include "quandrel/game/GameActionNode.h"
#include "quandrel/game/GameActionPriorityComparator.h"
#include "quandrel/game/GameLoopNode.h"
#include "quandrel/game/RecordingAction.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using quandrel::QuandrelInternal;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::game::DelegateActionNode;
using quandrel::game::GameActionEvent;
using quandrel::game::GameActionNode;
using quandrel::game::GameActionPriorityComparator;
using quandrel::game::GameLoopNode;
using quandrel::tests::formatTime;
using quandrel::tests::RecordingAction;
using Journal = std::vector<std::string>;

namespace {

// The action writes through the journal's address, so the journal has to outlive it. Calling
// listen() adds the event lines ("A startedGameActionEvent") to the hook lines
// ("A.actionStarted"); actions made without it record hooks alone.
std::shared_ptr<RecordingAction> recording(Journal& journal, std::string name = "A") {
    auto a = Node::create<RecordingAction>(&journal, std::move(name));
    a->listen();
    return a;
}

// A started scene with a loop already attached, so that step() reaches the actions added to the
// loop. The member initializers create both nodes before the constructor body links them.
struct Stage {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<GameLoopNode> loop = Node::create<GameLoopNode>();
    Stage() {
        scene->start();
        scene->addNode(loop);
    }
    void step(double dt) { QuandrelInternal::step(*scene, dt); }
};

}  // namespace

TEST(GameActionNode, Defaults) {
    auto a = Node::create<GameActionNode>();
    EXPECT_EQ(a->name(), "GameAction");
    // This is the largest 32-bit signed value. Lower values run first in a loop, so an action
    // without an explicit priority comes after those with smaller ones.
    EXPECT_EQ(a->priority(), 2147483647);
    EXPECT_TRUE(a->autoReset());
    EXPECT_EQ(a->totalTime(), 0);
    EXPECT_EQ(a->currentStep(), 0);
    EXPECT_FALSE(a->finished());
    EXPECT_FALSE(a->canceled());
    EXPECT_EQ(Node::create<DelegateActionNode>()->name(), "DelegateAction");
    EXPECT_EQ(a->toString(), "[GameActionNode name=\"GameAction\"]");
    GameActionEvent e(GameActionEvent::STARTED);
    EXPECT_EQ(e.toString(), "[GameActionEvent type=\"startedGameActionEvent\" bubbles=false]");
    // An event built by hand carries no action, so a listener can rely on action() only for events
    // that an action sends.
    EXPECT_EQ(e.action(), nullptr);
}

// The first advance starts the action and its first step before updating; later advances go
// straight to the update. The start event follows the actionStarted hook and precedes stepStarted.
TEST(GameActionNode, HookAndEventOrder) {
    Journal j;
    auto a = recording(j);

    a->advance(0.25);
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.stepStarted", "A.actionUpdated 0.25"}));
    j.clear();
    a->advance(0.5);
    EXPECT_EQ(j, (Journal{"A.actionUpdated 0.5"}));
    EXPECT_EQ(a->totalTime(), 0.75);
    // No step has ended yet, so step time and total time agree.
    EXPECT_EQ(a->stepTime(), 0.75);

    // An update that finishes: the times count, then the reset clears them.
    j.clear();
    // No total time is negative, so -1 would reveal a listener that never ran.
    double timeSeenByListener = -1;
    a->addEventListener(GameActionEvent::FINISHED, Listener::keyed(&j, [&](Event& e) {
        timeSeenByListener = static_cast<GameActionEvent&>(e).action()->totalTime();
    }));
    // finishAction takes effect once the update has returned, which is why the update line comes
    // before the finishing ones. The listener therefore sees 0.75 + 0.25 = 1, and the automatic
    // reset follows it.
    a->onUpdate = [](RecordingAction& self, double) { self.finishAction(); };
    a->advance(0.25);
    EXPECT_EQ(j, (Journal{"A.actionUpdated 0.25", "A.stepFinished", "A.actionFinished", "A finishedGameActionEvent"}));
    EXPECT_EQ(timeSeenByListener, 1);
    EXPECT_FALSE(a->finished());
    EXPECT_EQ(a->totalTime(), 0);
    // The reset drops listeners too, so whoever reuses an action has to register them again.
    EXPECT_FALSE(a->hasEventListener(GameActionEvent::FINISHED));
}

TEST(GameActionNode, CancelAndFinishWithoutAutoReset) {
    Journal j;
    auto a = recording(j);
    // With the automatic reset off, the end state and the times stay readable after the advance.
    a->setAutoReset(false);
    a->onUpdate = [](RecordingAction& self, double) { self.cancelAction(); };
    a->advance(0.5);
    // Canceling skips the stepFinished hook that a finish runs, yet the time of the canceling
    // update still counts.
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.stepStarted", "A.actionUpdated 0.5",
                          "A.actionCanceled", "A canceledGameActionEvent"}));
    EXPECT_TRUE(a->canceled());
    EXPECT_EQ(a->totalTime(), 0.5);
    // A canceled action ignores advance until it is reset.
    j.clear();
    a->advance(1);
    EXPECT_TRUE(j.empty());

    // Finishing wins when one update does both.
    Journal k;
    auto b = recording(k, "B");
    b->setAutoReset(false);
    b->onUpdate = [](RecordingAction& self, double) {
        // Cancel is requested first here, so the result shows that the later finish is not
        // ignored.
        self.cancelAction();
        self.finishAction();
    };
    b->advance(0.5);
    EXPECT_EQ(k.back(), "B finishedGameActionEvent");
    EXPECT_TRUE(b->finished());
}

// An update can end the step partway through its time. The remainder goes to the next step within
// the same advance: 0.5 split at 0.125 leaves an update of 0.375.
TEST(GameActionNode, StepEnds) {
    Journal j;
    auto a = recording(j);
    a->setAutoReset(false);
    std::vector<std::string> seen;
    a->addEventListener(GameActionEvent::STEP, Listener::keyed(&seen, [&](Event& e) {
        auto* act = static_cast<GameActionEvent&>(e).action();
        // During the step event the step counter has already moved on to 1, while stepTime() still
        // holds the length of the step that ended.
        seen.push_back(formatTime(act->stepTime()) + "/" + std::to_string(act->currentStep()) + "/" +
                       formatTime(act->totalTime()));
    }));
    // Without this switch the update for the remaining time would end a step as well.
    bool first = true;
    a->onUpdate = [&](RecordingAction& self, double) {
        if (first) {
            first = false;
            self.finishStep(0.125);
        }
    };
    a->advance(0.5);
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.stepStarted", "A.actionUpdated 0.5",
                          "A.stepFinished", "A stepGameActionEvent", "A.stepStarted", "A.actionUpdated 0.375"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"0.125/1/0.125"}));
    EXPECT_EQ(a->totalTime(), 0.5);
    EXPECT_EQ(a->stepTime(), 0.375);

    // A step end at or beyond the update's time takes the whole update; the
    // next step starts at once with an update of 0.
    j.clear();
    first = true;
    a->onUpdate = [&](RecordingAction& self, double) {
        if (first) {
            first = false;
            self.finishStep(2);
        }
    };
    a->advance(0.25);
    EXPECT_EQ(j, (Journal{"A.actionUpdated 0.25", "A.stepFinished", "A stepGameActionEvent", "A.stepStarted",
                          "A.actionUpdated 0"}));
    // This is the second step end of the test. The total grew by the 0.25 of the update, from 0.5
    // to 0.75, and not by the 2 passed to finishStep.
    EXPECT_EQ(a->currentStep(), 2);
    EXPECT_EQ(a->stepTime(), 0);
    EXPECT_EQ(a->totalTime(), 0.75);
}

TEST(GameActionNode, AnActionThatEndsAStepInEveryUpdateStillReturns) {
    Journal j;
    auto a = recording(j);
    // 1 lies beyond the 0.5 of the update, so each call ends the step with no time left over.
    // Repeating zero-time updates without a limit would keep advance from ever returning.
    a->onUpdate = [](RecordingAction& self, double) { self.finishStep(1); };
    a->advance(0.5);
    // The zero-time update ends a step too; the step after it waits for the next advance.
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.stepStarted", "A.actionUpdated 0.5",
                          "A.stepFinished", "A stepGameActionEvent", "A.stepStarted", "A.actionUpdated 0",
                          "A.stepFinished", "A stepGameActionEvent"}));
    EXPECT_EQ(a->currentStep(), 2);
    j.clear();
    a->advance(0.25);
    // The step start held back by the previous advance comes first here, ahead of the update.
    EXPECT_EQ(j.front(), "A.stepStarted");
    EXPECT_EQ(a->totalTime(), 0.75);
}

// Ending the action in its start hook still sends the start event, but no step begins and no
// update runs. That is why stepFinished is absent and the total stays 0.
TEST(GameActionNode, FinishedByItsStart) {
    Journal j;
    auto a = recording(j);
    a->onStarted = [](RecordingAction& self) { self.finishAction(); };
    a->advance(0.5);
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.actionFinished",
                          "A finishedGameActionEvent"}));
    EXPECT_EQ(a->totalTime(), 0);
    // Advanced directly, it is not reset; a loop resets it right after.
    EXPECT_TRUE(a->finished());

    Stage s;
    Journal k;
    auto b = recording(k, "B");
    b->onStarted = [](RecordingAction& self) { self.cancelAction(); };
    s.loop->addNode(b);
    s.step(0.5);
    EXPECT_EQ(k, (Journal{"B.actionStarted", "B startedGameActionEvent", "B.actionCanceled",
                          "B canceledGameActionEvent"}));
    // The loop has reset the action by now, which clears the canceled flag and removes it from its
    // parent.
    EXPECT_FALSE(b->canceled());
    EXPECT_EQ(b->parentNode(), nullptr);
}

// A zero advance does not even start a fresh action, so the start hooks wait for the first advance
// with time in it.
TEST(GameActionNode, NothingHappensForZeroTime) {
    Journal j;
    auto a = recording(j);
    a->advance(0);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(a->totalTime(), 0);
}

// The base class has no usable update: a subclass has to supply one, or advance throws. Time is
// added after the update returns, so the failed one leaves the total at 0.
TEST(GameActionNode, AbstractUpdate) {
    auto a = Node::create<GameActionNode>(3, "Bare");
    EXPECT_ERROR(a->advance(0.5), runtime::error::Error, "abstract method call");
    // The start happened before the update failed.
    EXPECT_EQ(a->totalTime(), 0);
}

// Priority and autoReset are settings and survive a reset. Times, listeners and the place in the
// loop belong to one run and do not.
TEST(GameActionNode, ResetKeepsPriorityAndAutoResetAndLeavesTheLoop) {
    Stage s;
    Journal j;
    auto a = Node::create<RecordingAction>(&j, "A", 7);
    a->setAutoReset(false);
    a->listen();
    s.loop->addNode(a);
    s.step(0.5);
    EXPECT_EQ(a->totalTime(), 0.5);
    a->reset();
    EXPECT_EQ(a->priority(), 7);
    EXPECT_FALSE(a->autoReset());
    EXPECT_EQ(a->totalTime(), 0);
    EXPECT_EQ(a->parentNode(), nullptr);
    EXPECT_FALSE(a->hasEventListener(GameActionEvent::STARTED));
}

// An action that resets itself in its update (the lobby's refresh gate)
// ends that advance with no time counted and starts afresh when it is added
// to a loop again.
TEST(GameActionNode, AnActionResetInItsOwnUpdateStartsAfresh) {
    Stage s;
    Journal j;
    auto a = recording(j);
    a->onUpdate = [](RecordingAction& self, double) {
        // An update sees the time counted before it: 0 in the first, 0.5 in the second and 1 in
        // the third, which is the one that resets.
        if (self.totalTime() >= 1) {
            self.reset();
        }
    };
    s.loop->addNode(a);
    s.step(0.5);
    s.step(0.5);
    j.clear();
    s.step(0.5);
    EXPECT_EQ(j, (Journal{"A.actionUpdated 0.5"}));
    EXPECT_EQ(a->parentNode(), nullptr);
    // The 0.5 of the resetting update must not be added after the reset, or the next run would
    // begin with time already on it.
    EXPECT_EQ(a->totalTime(), 0);
    EXPECT_EQ(a->stepTime(), 0);

    // The reset removed the recording listeners; without this call the event line would be missing
    // from the journal below.
    a->listen();
    s.loop->addNode(a);
    j.clear();
    s.step(0.25);
    EXPECT_EQ(j, (Journal{"A.actionStarted", "A startedGameActionEvent", "A.stepStarted", "A.actionUpdated 0.25"}));
    EXPECT_EQ(a->totalTime(), 0.25);
}

// An action reset by another one before its turn is still advanced once in
// that pass, from its fresh state; added to a loop again later, it starts
// afresh all the same.
TEST(GameActionNode, AnActionResetBeforeItsTurnStartsAfreshWhenAddedAgain) {
    Stage s;
    Journal j;
    auto victim = Node::create<RecordingAction>(&j, "V", 5);
    // Priority 1 runs ahead of 5 although the victim was added first, so the reset hits an action
    // still waiting in the same pass.
    auto killer = Node::create<RecordingAction>(&j, "K", 1);
    s.loop->addNode(victim);
    s.loop->addNode(killer);
    s.step(0.5);
    killer->onUpdate = [&](RecordingAction&, double) { victim->reset(); };
    j.clear();
    s.step(0.5);
    EXPECT_EQ(j, (Journal{"K.actionUpdated 0.5", "V.actionStarted", "V.stepStarted", "V.actionUpdated 0.5"}));
    EXPECT_EQ(victim->parentNode(), nullptr);
    // The late advance leaves 0.5 on an action that is no longer in the loop. Adding it again has
    // to clear that, as the check right after addNode shows before any further step.
    EXPECT_EQ(victim->totalTime(), 0.5);

    // Otherwise the killer would reset the victim again in the next pass and take it off the loop.
    killer->onUpdate = nullptr;
    s.loop->addNode(victim);
    EXPECT_EQ(victim->totalTime(), 0);
    j.clear();
    s.step(0.25);
    EXPECT_EQ(j, (Journal{"K.actionUpdated 0.25", "V.actionStarted", "V.stepStarted", "V.actionUpdated 0.25"}));
}

TEST(DelegateActionNode, CallsItsCallbacks) {
    Journal j;
    auto d = Node::create<DelegateActionNode>(1, "D", [&](double dt) { j.push_back("update " + formatTime(dt)); });
    d->setOnActionStartedFunction([&] { j.push_back("started"); });
    d->setOnStepStartedFunction([&] { j.push_back("stepStarted"); });
    d->setOnStepFinishedFunction([&] { j.push_back("stepFinished"); });
    d->setOnActionFinishedFunction([&] { j.push_back("finished"); });
    d->setOnActionCanceledFunction([&] { j.push_back("canceled"); });
    EXPECT_TRUE(static_cast<bool>(d->onStepFinishedFunction()));
    d->advance(0.5);
    d->advance(0.25);
    // Nothing ends the action or its step, so the callbacks for finishing and canceling leave no
    // line.
    EXPECT_EQ(j, (Journal{"started", "stepStarted", "update 0.5", "update 0.25"}));
    EXPECT_EQ(d->totalTime(), 0.75);

    // Without callbacks it runs without failing.
    auto bare = Node::create<DelegateActionNode>();
    bare->advance(1);
    EXPECT_EQ(bare->totalTime(), 1);
    EXPECT_FALSE(static_cast<bool>(bare->onActionUpdatedFunction()));

    // A callback may replace itself while it runs.
    int calls = 0;
    d->setOnActionUpdatedFunction([&](double) {
        ++calls;
        d->setOnActionUpdatedFunction(nullptr);
    });
    d->advance(0.25);
    // The callback is gone by now, so this advance runs without one and the count stays at 1.
    d->advance(0.25);
    EXPECT_EQ(calls, 1);
}

// The online lobby's refresh gate: a delegate of the default priority that
// resets itself once its time reaches 7.5 seconds, then counts again from
// zero when the lobby adds it again.
TEST(DelegateActionNode, RefreshGate) {
    Stage s;
    int refreshes = 0;
    std::shared_ptr<DelegateActionNode> gate = Node::create<DelegateActionNode>(
        DelegateActionNode::DEFAULT_PRIORITY, "RefreshChallenges", nullptr);
    // The gate stores this callback, so it captures a raw pointer: a shared one would make the
    // gate own itself and never be freed. The callback is set once and still works in the second
    // round, so a reset keeps it.
    gate->setOnActionUpdatedFunction([&, g = gate.get()](double) {
        if (g->totalTime() >= 7.5) {
            g->reset();
            ++refreshes;
        }
    });
    for (int round = 0; round < 2; ++round) {
        // The reset took the gate off the loop, so each round has to add it again.
        s.loop->addNode(gate);
        // The update sees the time before its own step, so after 15 steps of 0.5 the sixteenth
        // sees 7.5 and resets. Sixteen steps thus give exactly one refresh.
        for (int i = 0; i < 16; ++i) {
            s.step(0.5);
        }
        EXPECT_EQ(refreshes, round + 1);
        EXPECT_EQ(gate->parentNode(), nullptr);
        EXPECT_EQ(gate->totalTime(), 0);
    }
}

TEST(GameActionPriorityComparator, ComparesPriorities) {
    GameActionPriorityComparator cmp;
    auto low = Node::create<GameActionNode>(-3);
    // Paired with -3, this value would overflow a comparison done by 32-bit subtraction, so the
    // sign checks below also cover the ends of the range.
    auto high = Node::create<GameActionNode>(2147483647);
    auto also = Node::create<GameActionNode>(-3);
    EXPECT_LT(cmp.compare(runtime::Value(low), runtime::Value(high)), 0);
    EXPECT_GT(cmp.compare(runtime::Value(high), runtime::Value(low)), 0);
    EXPECT_EQ(cmp.compare(runtime::Value(low), runtime::Value(also)), 0);
    // Two separate comparators do not count as equal, although they order actions alike.
    EXPECT_FALSE(cmp.equals(runtime::Value(std::make_shared<GameActionPriorityComparator>())));
    EXPECT_EQ(cmp.hashCode(), 0);
    // Both arguments have to be game actions; another kind of node or a null raises a TypeError
    // instead of being given a rank.
    EXPECT_THROW(cmp.compare(runtime::Value(low), runtime::Value(Node::create<SceneNode>())),
                 runtime::error::TypeError);
    EXPECT_THROW(cmp.compare(runtime::Value(low), runtime::Value(nullptr)), runtime::error::TypeError);
}
