#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/GameLoopNode.h"
#include "support/AllocationCounter.h"
#include "quandrel/transition/TweenTransitions.h"
#include "quandrel/tween/JugglerNode.h"
#include "quandrel/tween/JugglerStepActionNode.h"
#include "quandrel/tween/TweenEvent.h"
#include "quandrel/tween/TweenLog.h"
#include "quandrel/tween/TweenNode.h"
#include "quandrel/tween/TweenTarget.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::core::SceneStepEvent;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::game::GameLoopNode;
using quandrel::tests::TweenLog;
using quandrel::tests::TweenTarget;
using quandrel::transition::TweenTransitions;
using quandrel::tween::JugglerNode;
using quandrel::tween::JugglerStepActionNode;
using quandrel::tween::TweenEvent;
using quandrel::tween::TweenNode;
using Lines = std::vector<std::string>;

namespace {

std::shared_ptr<TweenTarget> target(double x = 0) {
    return std::make_shared<TweenTarget>(std::vector<std::pair<std::string, double>>{{"x", x}});
}

std::shared_ptr<TweenNode> tween(double duration, std::string name = "Tween") {
    return Node::create<TweenNode>(target(), duration, nullptr, std::move(name));
}

}  // namespace

TEST(JugglerNode, StepActionAndDefaults) {
    auto j = Node::create<JugglerNode>();
    EXPECT_EQ(j->name(), "Juggler");
    EXPECT_EQ(j->actionPriority(), 2147483647);
    ASSERT_NE(j->stepAction(), nullptr);
    EXPECT_EQ(j->stepAction()->name(), "JugglerStepAction");
    EXPECT_EQ(j->stepAction()->juggler(), j.get());
    auto other = Node::create<JugglerNode>(-5, "Board");
    EXPECT_EQ(other->stepAction()->name(), "BoardStepAction");
    EXPECT_EQ(other->stepAction()->priority(), -5);
    EXPECT_ERROR(Node::create<JugglerStepActionNode>(nullptr), runtime::error::ArgumentError,
                 "'juggler' cannot be null");
    // The action outlives its juggler harmlessly.
    auto action = other->stepAction();
    other.reset();
    EXPECT_EQ(action->juggler(), nullptr);
    action->advance(0.5);
    EXPECT_EQ(action->totalTime(), 0.5);
}

TEST(JugglerNode, DropsAFinishedTweenRightAfterItsFinishedEvent) {
    auto j = Node::create<JugglerNode>();
    auto t = tween(1.5);
    TweenLog log;
    log.watch(*t);
    bool inJugglerAtFinish = false;
    t->addEventListener(TweenEvent::FINISHED, Listener::keyed(&log, 99, [&] {
        inJugglerAtFinish = t->parentNode() == j.get();
    }));
    j->addNode(t);
    j->step(0.5);
    j->step(0.5);
    EXPECT_EQ(j->nodeCount(), 1);
    j->step(0.5);
    EXPECT_EQ(log.lines.back(), "finished");
    EXPECT_TRUE(inJugglerAtFinish);
    EXPECT_EQ(j->nodeCount(), 0);
    // Reset: no target, no listeners.
    EXPECT_EQ(t->target(), nullptr);
    EXPECT_FALSE(t->hasEventListener(TweenEvent::FINISHED));
}

// The juggler drops a tween when its run has finished, whatever its
// progress then: a yo-yo is not dropped half-way at progress 1, and runs
// that end at 0 or on a curve that does not end at exactly 1 leave too.
TEST(JugglerNode, DropsAtTheEndOfTheRunWhateverTheProgress) {
    struct Case {
        const char* what;
        int32_t repeats;
        bool yoyo;
        bool reversedAfterHalf;
        const char* curve;
    };
    const Case cases[] = {
        {"two-cycle yo-yo", 2, true, false, "Linear"},
        {"backwards to the start", 1, false, true, "Linear"},
        {"curve ending below 1", 1, false, false, "Ease In-Back"},
        {"three-cycle yo-yo", 3, true, false, "Linear"},
    };
    for (const Case& c : cases) {
        auto j = Node::create<JugglerNode>();
        auto t = tween(1);
        t->setRepeatCount(c.repeats);
        t->setRepeatReversed(c.yoyo);
        t->setTransitionName(c.curve);
        j->addNode(t);
        int finished = 0;
        t->addEventListener(TweenEvent::FINISHED, Listener::keyed(&finished, [&] { ++finished; }));
        int steps = 0;
        while (j->nodeCount() > 0 && steps < 20) {
            if (c.reversedAfterHalf && steps == 1) {
                t->setReversed(true);
            }
            j->step(0.5);
            ++steps;
            if (j->nodeCount() > 0) {
                EXPECT_EQ(finished, 0) << c.what << " stays after its end";
            }
        }
        EXPECT_EQ(finished, 1) << c.what;
        EXPECT_EQ(j->nodeCount(), 0) << c.what;
        EXPECT_EQ(steps, c.reversedAfterHalf ? 2 : 2 * c.repeats) << c.what;
    }
}

TEST(JugglerNode, WithoutAutoResetAFinishedTweenStaysUntilItIsOn) {
    auto j = Node::create<JugglerNode>();
    auto t = tween(1);
    t->setAutoReset(false);
    j->addNode(t);
    j->step(2);
    EXPECT_TRUE(t->runFinished());
    EXPECT_EQ(j->nodeCount(), 1);
    j->step(1);
    EXPECT_EQ(j->nodeCount(), 1);
    // A step of 0 advances nothing but still drops a finished tween.
    t->setAutoReset(true);
    j->step(0);
    EXPECT_EQ(j->nodeCount(), 0);
}

TEST(JugglerNode, PausedAndScaled) {
    auto j = Node::create<JugglerNode>();
    auto t = tween(1);
    t->animateTo("x", 10);
    j->addNode(t);
    j->setPaused(true);
    j->step(0.5);
    EXPECT_EQ(t->cycleTime(), 0);
    EXPECT_FALSE(t->started());
    j->setPaused(false);
    j->setTimeScale(2);
    j->step(0.5);
    EXPECT_EQ(t->cycleTime(), 0.25);
    EXPECT_EQ(std::static_pointer_cast<TweenTarget>(t->target())->get("x"), 2.5);
}

TEST(JugglerNode, WalkOfAStep) {
    auto j = Node::create<JugglerNode>();
    Lines order;
    auto a = tween(1, "A");
    auto b = tween(0.5, "B");
    auto c = tween(1, "C");
    auto plain = Node::create<Node>("Plain");
    std::shared_ptr<TweenNode> late;
    for (const auto& t : {a, b, c}) {
        t->addEventListener(TweenEvent::ADVANCED,
                            Listener::keyed(&order, [&order, n = t.get()] { order.push_back(n->name()); }));
    }
    // B finishes in the first step; its listener adds a tween, which first
    // advances in the next step.
    b->addEventListener(TweenEvent::FINISHED, Listener::keyed(&order, 2, [&] {
        late = tween(1, "L");
        j->addNode(late);
    }));
    j->addNode(a);
    j->addNode(plain);
    j->addNode(b);
    j->addNode(c);
    j->step(0.5);
    EXPECT_EQ(order, (Lines{"A", "B", "C"}));
    EXPECT_EQ(j->getNodeIndex(b), -1);
    EXPECT_EQ(late->cycleTime(), 0);
    j->step(0.25);
    EXPECT_EQ(late->cycleTime(), 0.25);
    EXPECT_EQ(j->getNodeIndex(plain), 1);
}

TEST(JugglerNode, ListenersThatRemoveTweensDoNotOverrunTheChildren) {
    auto j = Node::create<JugglerNode>();
    auto a = tween(1, "A");
    auto b = tween(1, "B");
    auto c = tween(1, "C");
    // A's update takes B and C away: the step ends without reading past the last child.
    a->addEventListener(TweenEvent::ADVANCED, Listener::keyed(&j, [&] {
        j->removeNode(b);
        j->removeNode(c);
    }));
    j->addNode(a);
    j->addNode(b);
    j->addNode(c);
    j->step(0.5);
    EXPECT_EQ(j->nodeCount(), 1);
    EXPECT_EQ(b->cycleTime(), 0);

    // A tween that resets itself from its own listener is gone; the next one still advances.
    auto d = tween(1, "D");
    auto e = tween(1, "E");
    d->addEventListener(TweenEvent::ADVANCED, Listener::keyed(&j, [&] { d->reset(); }));
    auto k = Node::create<JugglerNode>();
    k->addNode(d);
    k->addNode(e);
    k->step(0.5);
    EXPECT_EQ(k->nodeCount(), 1);
    EXPECT_EQ(e->cycleTime(), 0.5);
}

TEST(JugglerNode, AJugglerSteppedFromATweenOfAnotherUsesItsOwnCompound) {
    auto outer = Node::create<JugglerNode>();
    auto inner = Node::create<JugglerNode>();
    auto shaped = tween(1);
    shaped->setTransition(TweenTransitions::EASE_IN());
    auto driver = tween(1);
    driver->setTransition(TweenTransitions::EASE_OUT());
    driver->addEventListener(TweenEvent::ADVANCED, Listener::keyed(&inner, [&] { inner->step(0.5); }));
    outer->addNode(driver);
    inner->addNode(shaped);
    outer->step(0.5);
    EXPECT_EQ(shaped->progress(), 0.125);
    EXPECT_EQ(driver->progress(), 0.875);
}

// The player updater's delayed call: a tween without properties whose
// target is the caller, ended by "finishedTweenEvent", stepped through the
// game loop.
TEST(JugglerNode, TimerTweenInTheGameLoop) {
    auto scene = Node::create<SceneNode>();
    scene->start();
    auto loop = Node::create<GameLoopNode>();
    auto juggler = Node::create<JugglerNode>();
    scene->addNode(loop);
    scene->addNode(juggler);
    loop->addNode(juggler->stepAction());

    auto caller = Node::create<ContainerNode>("PlayerUpdater");
    int calls = 0;
    auto delay = Node::create<TweenNode>(caller, 0.2);
    delay->addEventListener(TweenEvent::FINISHED, Listener::keyed(caller.get(), [&, d = delay.get()] {
        d->removeEventListener(TweenEvent::FINISHED, Listener::keyed(caller.get(), [] {}));
        ++calls;
    }));
    juggler->addNode(delay);
    QuandrelInternal::step(*scene, 0.125);
    EXPECT_EQ(calls, 0);
    QuandrelInternal::step(*scene, 0.125);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler->nodeCount(), 0);
    EXPECT_EQ(delay->target(), nullptr);
    QuandrelInternal::step(*scene, 0.125);
    EXPECT_EQ(calls, 1);
}

namespace {
// Stands for an asynchronous arbiter: runs on each "step" while its pause count is 0.
struct Runner : runtime::Object {
    int paused = 1;
    std::vector<int> ranInFrame;
    int frame = 0;
    void onStep() {
        if (paused == 0) {
            ranInFrame.push_back(frame);
        }
    }
};
}  // namespace

// The game loop added at start-up steps before the arbiters of games created
// later: an arbiter whose last pause a finishing tween resumes goes on in
// the same frame.
TEST(JugglerNode, AResumeFromAFinishingTweenTakesEffectInTheSameFrame) {
    auto scene = Node::create<SceneNode>();
    scene->start();
    auto loop = Node::create<GameLoopNode>();
    auto juggler = Node::create<JugglerNode>();
    scene->addNode(loop);
    scene->addNode(juggler);
    loop->addNode(juggler->stepAction());

    // A game created later: its arbiter starts listening after the loop.
    auto arbiter = std::make_shared<Runner>();
    scene->addEventListener(SceneStepEvent::STEP, Listener::of(arbiter.get(), &Runner::onStep));

    auto animation = tween(0.5);
    animation->addEventListener(TweenEvent::FINISHED, Listener::keyed(arbiter.get(), [&] { --arbiter->paused; }));
    juggler->addNode(animation);
    for (arbiter->frame = 1; arbiter->frame <= 3; ++arbiter->frame) {
        QuandrelInternal::step(*scene, 0.25);
    }
    EXPECT_EQ(arbiter->ranInFrame, (std::vector<int>{2, 3}));
}

// A frame of a loop driving a juggler of 1,000 running tweens allocates nothing.
TEST(JugglerNode, ASteadyFrameAllocatesNothing) {
    auto scene = Node::create<SceneNode>();
    scene->start();
    auto loop = Node::create<GameLoopNode>();
    auto juggler = Node::create<JugglerNode>();
    scene->addNode(loop);
    loop->addNode(juggler->stepAction());
    auto obj = std::make_shared<TweenTarget>(std::vector<std::pair<std::string, double>>{{"x", 0}, {"alpha", 1}});
    for (int i = 0; i < 1000; ++i) {
        auto t = Node::create<TweenNode>(obj, 1 + i % 7, TweenTransitions::EASE_IN_OUT());
        t->animateTo("x", 100);
        t->animateFromTo("alpha", 1, 0);
        t->setRepeatCount(0);
        t->setRepeatReversed(i % 2 == 0);
        juggler->addNode(t);
    }
    int advanced = 0;
    juggler->getNodeAt(0)->addEventListener(TweenEvent::ADVANCED, Listener::keyed(&advanced, [&] { ++advanced; }));
    QuandrelInternal::step(*scene, 0.016);  // starts every tween

    const long before = tavimore::test::allocationCount();
    for (int frame = 0; frame < 200; ++frame) {
        QuandrelInternal::step(*scene, 0.016);
    }
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    // The first tween (duration 1) crossed three cycle ends in 201 frames, each with an update of its own.
    EXPECT_EQ(advanced, 204);
    EXPECT_EQ(juggler->nodeCount(), 1000);
}
