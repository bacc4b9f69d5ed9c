/*
 * Drives tweens by hand with explicit time steps and checks their timing, event order, property
 * writes and errors. A typical case builds a tween, attaches a log, advances it through a helper
 * that passes in an emptied compound transition, and compares the cycle time, cycle number, total
 * time and logged lines. Cycle time is negative during a delay or repeat delay, while total time
 * counts up from the start of the delay. Small subclasses near the end replace the handlers of the
 * base class to test what it demands of them, and another opens up the absolute placement behind
 * seeking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/transition/CompoundTransition.h"
#include "quandrel/transition/TweenTransitions.h"
#include "quandrel/tween/AbstractTweenNode.h"
#include "quandrel/tween/DisplayObjectTweenable.h"
#include "quandrel/tween/TweenEvent.h"
#include "quandrel/tween/TweenLog.h"
#include "quandrel/tween/TweenNode.h"
#include "quandrel/tween/TweenTarget.h"
#include "quandrel/tween/TweenUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/ReferenceError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::tests::TweenLog;
using quandrel::tests::TweenTarget;
using quandrel::transition::CompoundTransition;
using quandrel::transition::TweenTransitions;
using quandrel::tween::AbstractTweenNode;
using quandrel::tween::DisplayObjectTweenable;
using quandrel::tween::TweenEvent;
using quandrel::tween::TweenNode;
using quandrel::tween::TweenUtil;
using runtime::error::ArgumentError;
using runtime::error::UninitializedError;
using Lines = std::vector<std::string>;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::shared_ptr<TweenTarget> target(double x = 0) {
    return std::make_shared<TweenTarget>(std::vector<std::pair<std::string, double>>{{"x", x}, {"y", 0}});
}

// A timer: a tween with a target and no properties.
std::shared_ptr<TweenNode> timer(double duration) {
    // A target is needed even with nothing to animate, because a tween whose target is null does
    // not start; WithoutATargetItWaits shows this.
    return Node::create<TweenNode>(target(), duration);
}

// Reuses one compound across advances but empties it first, so no curve from an earlier advance
// can shape the next one.
struct Advancer {
    CompoundTransition compound;
    void operator()(AbstractTweenNode& t, double dt) {
        compound.removeAllTransitions();
        t.advance(dt, compound);
    }
};

// Formats with the same function as TweenLog, so expected and logged progress agree digit for
// digit.
std::string str(double v) {
    return runtime::Number::toString(v);
}

}  // namespace

TEST(TweenNode, Defaults) {
    auto t = Node::create<TweenNode>();
    EXPECT_EQ(t->name(), "Tween");
    EXPECT_EQ(t->duration(), 1);
    EXPECT_EQ(t->transition(), TweenTransitions::LINEAR());
    EXPECT_EQ(t->transitionName(), "Linear");
    EXPECT_EQ(t->repeatCount(), 1);
    EXPECT_EQ(t->target(), nullptr);
    EXPECT_FALSE(t->started());
    EXPECT_TRUE(t->autoReset());
    EXPECT_EQ(Node::create<AbstractTweenNode>()->name(), "AbstractTween");
    // The type text carries the "TweenEvent" suffix that TweenLog strips.
    EXPECT_EQ(TweenEvent(TweenEvent::REPEATED).toString(), "[TweenEvent type=\"repeatedTweenEvent\" bubbles=false]");
}

TEST(TweenNode, OneCycleInThreeSteps) {
    auto t = timer(1.5);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    adv(*t, 0.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced " + str(0.5 / 1.5)}));
    adv(*t, 0.5);
    EXPECT_EQ(log.lines.back(), "advanced " + str(1.0 / 1.5));
    adv(*t, 0.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced " + str(0.5 / 1.5), "advanced " + str(1.0 / 1.5), "advanced 1",
                                "finished"}));
    // After the end started() is false again while runFinished() is true, and together they tell a
    // completed run from one that has not begun.
    EXPECT_FALSE(t->started());
    EXPECT_TRUE(t->runFinished());
    // Standing at its end, it ignores further time in that direction.
    adv(*t, 0.5);
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST(TweenNode, LeadIn) {
    auto t = timer(1);
    TweenLog log;
    log.watch(*t);
    t->setDelay(1);
    // setDelay() has already logged "invalidated", so the list is emptied to leave only what the
    // advances produce.
    log.lines.clear();
    Advancer adv;
    adv(*t, 0.6);
    // The cycle time goes from -1 to -0.4, still inside the delay, so the run has started but no
    // progress is reported. The next 0.6 carries it to 0.2.
    EXPECT_EQ(log.lines, (Lines{"started"}));
    EXPECT_NEAR(t->cycleTime(), -0.4, 1e-12);
    EXPECT_NEAR(t->totalTime(), 0.6, 1e-12);
    adv(*t, 0.6);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NEAR(t->progress(), 0.2, 1e-12);
}

TEST(TweenNode, CyclesWithRepeatDelayInOneAdvance) {
    auto t = timer(1);
    t->setRepeatCount(3);
    t->setRepeatDelay(0.5);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    // Three cycles of 1 and two repeat delays of 0.5 make 4, so the advance stops there and the
    // other 6 are dropped. Cycles count from 0, which makes the last one 2.
    adv(*t, 10);
    EXPECT_EQ(log.lines,
              (Lines{"started", "advanced 1", "repeated", "advanced 1", "repeated", "advanced 1", "finished"}));
    EXPECT_EQ(t->totalTime(), 4);
    EXPECT_EQ(TweenUtil::totalDuration(*t), 4);
    EXPECT_EQ(t->currentCycle(), 2);
    EXPECT_EQ(t->cycleTime(), 1);
}

TEST(TweenNode, TimingAcrossCyclesStepByStep) {
    // Delay 0.5, two cycles of 1 with a repeat delay of 0.25, in steps of 0.5.
    auto t = timer(1);
    t->setDelay(0.5);
    t->setRepeatCount(2);
    t->setRepeatDelay(0.25);
    TweenLog log;
    log.watch(*t);
    log.lines.clear();
    Advancer adv;
    struct Row {
        double cycleTime;
        int32_t cycle;
        double total;
        Lines events;
    };
    // The first step ends exactly at cycle time 0 and reports no progress yet. The third one
    // completes cycle 0 and, with no time left over, stands at the start of the repeat delay,
    // -0.25 in cycle 1. The last needs only 0.25 of its 0.5, so the total stops at 2.75. All these
    // times are exact binary fractions, which allows comparing without a tolerance.
    const Row rows[] = {
        {0, 0, 0.5, {"started"}},
        {0.5, 0, 1, {"advanced 0.5"}},
        {-0.25, 1, 1.5, {"advanced 1", "repeated"}},
        {0.25, 1, 2, {"advanced 0.25"}},
        {0.75, 1, 2.5, {"advanced 0.75"}},
        {1, 1, 2.75, {"advanced 1", "finished"}},
    };
    // The rows depend on one another: each step goes on from where the previous one left the
    // tween.
    for (const Row& row : rows) {
        log.lines.clear();
        adv(*t, 0.5);
        EXPECT_EQ(t->cycleTime(), row.cycleTime) << row.total;
        EXPECT_EQ(t->currentCycle(), row.cycle) << row.total;
        EXPECT_EQ(t->totalTime(), row.total);
        EXPECT_EQ(log.lines, row.events) << row.total;
    }
    EXPECT_EQ(TweenUtil::totalDuration(*t), 2.75);
}

TEST(TweenNode, EndlessTween) {
    auto t = timer(1);
    // A repeat count of 0 means no end, so the total duration is infinite.
    t->setRepeatCount(0);
    TweenLog log;
    log.watch(*t);
    log.lines.clear();
    Advancer adv;
    adv(*t, 2.5);
    EXPECT_EQ(t->currentCycle(), 2);
    EXPECT_EQ(t->cycleTime(), 0.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced 1", "repeated", "advanced 1", "repeated", "advanced 0.5"}));
    EXPECT_EQ(TweenUtil::totalDuration(*t), kInf);
    // An infinite time is not counted; one that crossing a cycle cannot
    // shorten crosses one cycle and stops there.
    log.lines.clear();
    adv(*t, kInf);
    EXPECT_EQ(t->cycleTime(), 0.5);
    EXPECT_TRUE(log.lines.empty());
    // Finishing the cycle takes 0.5, but 1e300 - 0.5 is still 1e300 in a double, so the remaining
    // time would never run out. The advance therefore ends after one crossing, at the start of
    // cycle 3.
    adv(*t, 1e300);
    EXPECT_EQ(log.lines, (Lines{"advanced 1", "repeated"}));
    EXPECT_EQ(t->currentCycle(), 3);
    EXPECT_EQ(t->cycleTime(), 0);
    // A tween with an end runs through to it.
    auto u = timer(1);
    u->setRepeatCount(3);
    adv(*u, kInf);
    EXPECT_TRUE(u->runFinished());
    EXPECT_EQ(u->currentCycle(), 2);
}

TEST(TweenNode, YoYo) {
    auto t = timer(1);
    t->setRepeatCount(2);
    t->setRepeatReversed(true);
    Advancer adv;
    adv(*t, 0.25);
    EXPECT_EQ(t->progress(), 0.25);
    // 0.25 + 0.75 lands exactly on the end of cycle 0. Without a repeat delay the tween is at once
    // at cycle time 0 of cycle 1.
    adv(*t, 0.75);
    // The mirrored cycle begins at progress 1.
    EXPECT_EQ(t->progress(), 1);
    EXPECT_EQ(t->currentCycle(), 1);
    adv(*t, 0.25);
    EXPECT_EQ(t->progress(), 0.75);
    adv(*t, 0.75);
    // At the end of the mirrored cycle the time is full but the progress is back at 0, so a
    // finished run does not imply a progress of 1.
    EXPECT_EQ(t->progress(), 0);
    EXPECT_TRUE(t->runFinished());
}

TEST(TweenNode, RunningBackwards) {
    auto t = timer(1);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    adv(*t, 0.7);
    t->setReversed(true);
    // Time is still passed in as a positive number and is taken off when reversed: 0.7 - 0.5
    // leaves 0.2. The next 0.5 is cut to that 0.2 and finishes the run at 0.
    adv(*t, 0.5);
    EXPECT_NEAR(t->cycleTime(), 0.2, 1e-12);
    adv(*t, 0.5);
    EXPECT_EQ(t->cycleTime(), 0);
    EXPECT_EQ(t->progress(), 0);
    EXPECT_EQ(log.lines.back(), "finished");
    EXPECT_TRUE(t->runFinished());
    // At its start, going further back does nothing; forwards again starts a new run.
    log.lines.clear();
    adv(*t, 0.5);
    EXPECT_TRUE(log.lines.empty());
    t->setReversed(false);
    adv(*t, 0.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced 0.5"}));
    EXPECT_FALSE(t->runFinished());
}

TEST(TweenNode, ReversedFromTheEndCrossesCyclesBackwards) {
    auto t = timer(1);
    t->setRepeatCount(2);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    adv(*t, 5);
    EXPECT_EQ(t->currentCycle(), 1);
    log.lines.clear();
    // The earlier run is over, so moving away from the end counts as a new one and logs "started".
    // Going back 1 empties cycle 1 with "advanced 0", and the other 0.5 enters cycle 0 from its
    // end.
    t->setReversed(true);
    adv(*t, 1.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced 0", "repeated", "advanced 0.5"}));
    EXPECT_EQ(t->currentCycle(), 0);
    EXPECT_EQ(t->cycleTime(), 0.5);
}

TEST(TweenNode, DurationFloor) {
    const double floor = 0.0001;
    EXPECT_EQ(Node::create<TweenNode>(nullptr, 0)->duration(), floor);
    struct Row {
        double written;
        double expected;
    };
    const Row written[] = {{0, floor}, {-3, floor}, {kNaN, floor}, {0.00005, 0.00005}, {2.5, 2.5}};
    for (const Row& row : written) {
        auto t = Node::create<TweenNode>();
        t->setDuration(row.written);
        EXPECT_EQ(t->duration(), row.expected) << row.written;
    }
    const Row reset[] = {{0, floor}, {0.00005, floor}, {kNaN, floor}, {3, 3}};
    for (const Row& row : reset) {
        auto t = Node::create<TweenNode>();
        t->reset(row.written);
        EXPECT_EQ(t->duration(), row.expected) << row.written;
    }
}

TEST(TweenNode, WrittenTimingValues) {
    auto t = Node::create<TweenNode>();
    t->setDelay(2);
    // A delay shows up as negative cycle time right away, before any advance, while the total time
    // stays at 0.
    EXPECT_EQ(t->cycleTime(), -2);
    EXPECT_EQ(t->totalTime(), 0);
    t->setDelay(-1);
    EXPECT_EQ(t->delay(), 0);
    EXPECT_EQ(t->cycleTime(), 0);
    // Negative values are raised to 0, and for the repeat count that makes the tween endless.
    t->setRepeatCount(-4);
    EXPECT_EQ(t->repeatCount(), 0);
    t->setRepeatDelay(-1);
    EXPECT_EQ(t->repeatDelay(), 0);
}

TEST(TweenNode, Invalidation) {
    auto t = Node::create<TweenNode>();
    TweenLog log;
    log.watch(*t);
    t->setDuration(2);
    t->setDelay(1);
    t->setRepeatCount(2);
    t->setRepeatDelay(1);
    // Duration, delay, repeat count and repeat delay each announce a change, since they decide how
    // long the tween takes. The six setters below leave that length alone, so the count stays at
    // 4.
    EXPECT_EQ(log.lines, (Lines{"invalidated", "invalidated", "invalidated", "invalidated"}));
    t->setRepeatReversed(true);
    t->setRoundToInt(true);
    t->setTransition(TweenTransitions::EASE_IN());
    t->setTransitionName("Ease Out");
    t->setReversed(true);
    t->setAutoReset(false);
    EXPECT_EQ(log.lines.size(), 4u);
    // Both transition setters write the same curve, so the later call by name replaces EASE_IN.
    EXPECT_EQ(t->transition(), TweenTransitions::EASE_OUT());
}

TEST(TweenNode, FrozenWhileRunning) {
    auto t = timer(1);
    Advancer adv;
    adv(*t, 0.5);
    ASSERT_TRUE(t->started());
    const std::string msg = "tween already started, call reset() first";
    EXPECT_ERROR(t->setDuration(2), runtime::error::Error, msg);
    EXPECT_ERROR(t->setDelay(2), runtime::error::Error, msg);
    EXPECT_ERROR(t->setRepeatCount(2), runtime::error::Error, msg);
    EXPECT_ERROR(t->setRepeatDelay(2), runtime::error::Error, msg);
    EXPECT_ERROR(t->setRepeatReversed(true), runtime::error::Error, msg);
    EXPECT_ERROR(t->setRoundToInt(true), runtime::error::Error, msg);
    EXPECT_ERROR(t->setTransition(TweenTransitions::EASE_IN()), runtime::error::Error, msg);
    EXPECT_ERROR(t->setTransitionName("Ease In"), runtime::error::Error, msg);
    EXPECT_ERROR(t->setTarget(target()), runtime::error::Error, msg);
    // A missing curve is refused first.
    EXPECT_ERROR(t->setTransition(nullptr), ArgumentError, "transition may not be null");
    // Names are matched with their case: "ease in" finds no curve although "Ease In" does, and it
    // ends in the same error as a null curve.
    EXPECT_ERROR(t->setTransitionName("ease in"), ArgumentError, "transition may not be null");
    // The refused calls have changed nothing.
    EXPECT_EQ(t->duration(), 1);
    EXPECT_EQ(t->transitionName(), "Linear");
    // These may change at any time.
    t->setReversed(true);
    t->setAutoReset(false);
    EXPECT_TRUE(t->reversed());
}

TEST(TweenNode, AnimatesPropertiesFromTheTargetAtTheStart) {
    auto obj = target(4);
    auto t = Node::create<TweenNode>(obj, 1);
    t->animateTo("x", 10);
    t->animateFromTo("y", 0, -5);
    t->setDelay(0.5);
    // A property given only an end value has NaN as its start until the run begins. An unknown
    // name such as "z" also reads as NaN, so NaN alone does not tell the two apart.
    EXPECT_TRUE(std::isnan(t->valueFrom("x")));
    EXPECT_EQ(t->valueTo("y"), -5);
    EXPECT_TRUE(std::isnan(t->valueTo("z")));
    Advancer adv;
    // The placeholder is filled when the run starts, still in the lead-in.
    adv(*t, 0.25);
    EXPECT_EQ(t->valueFrom("x"), 4);
    // The start value 4 is already captured, so this write does not shift the animation: at cycle
    // time 0.25, x becomes 4 + 0.25 × 6 = 5.5. Index 0 is x, because target() lists it first.
    obj->properties[0].second = 100;
    adv(*t, 0.5);
    EXPECT_EQ(obj->get("x"), 4 + 0.25 * 6);
    EXPECT_EQ(obj->get("y"), -1.25);
    EXPECT_EQ(t->propertyNames(), (std::vector<std::string>{"x", "y"}));
    // Naming a property again replaces its values in place.
    t->animateFromTo("x", 1, 2);
    EXPECT_EQ(t->propertyNames().size(), 2u);
    EXPECT_EQ(t->valueFrom("x"), 1);
}

TEST(TweenNode, RoundToInt) {
    auto obj = target(4);
    auto t = Node::create<TweenNode>(obj, 1);
    t->animateTo("x", 10);
    t->animateFromTo("y", 0, -5);
    t->setRoundToInt(true);
    Advancer adv;
    adv(*t, 0.25);
    EXPECT_EQ(obj->get("x"), 6);  // 5.5
    adv(*t, 0.25);
    EXPECT_EQ(obj->get("y"), -2);  // -2.5
    struct Row {
        double in;
        double out;
    };
    // Halves go up towards positive infinity, so 2.5 gives 3 but -2.5 gives -2.
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 to it rounds to 1, so a
    // plain floor(v + 0.5) would return 1 instead of 0.
    const Row rows[] = {{2.5, 3}, {-2.5, -2}, {0.49999999999999994, 0}, {-0.5, 0}, {-0.51, -1}, {7, 7}, {1.5, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(TweenNode::roundHalfUp(r.in), r.out) << r.in;
    }
}

TEST(TweenNode, TargetsWithoutTheInterface) {
    // Any object may be a target: its properties read as 0 and cannot be written.
    auto other = Node::create<ContainerNode>("Plain");
    auto t = Node::create<TweenNode>(other, 1);
    t->animateTo("x", 5);
    Advancer adv;
    // The start value is read before the first write is tried, so the start of 0 checked below is
    // in place although the advance throws.
    EXPECT_ERROR(adv(*t, 0.5), runtime::error::ReferenceError,
                 "Error #1056: Cannot create property x on quandrel.core::ContainerNode.");
    EXPECT_EQ(t->valueFrom("x"), 0);
    // A missing or NaN property reads as 0 too.
    auto obj = std::make_shared<TweenTarget>(std::vector<std::pair<std::string, double>>{{"x", kNaN}});
    auto u = Node::create<TweenNode>(obj, 1);
    u->animateTo("x", 8);
    u->animateTo("w", 8);
    // Fills in the start values without advancing the tween. The target has x as NaN and no w at
    // all, and both end up as 0.
    u->validateProperties();
    EXPECT_EQ(u->valueFrom("x"), 0);
    EXPECT_EQ(u->valueFrom("w"), 0);
}

TEST(TweenNode, WithoutATargetItWaits) {
    auto t = Node::create<TweenNode>(nullptr, 1);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    adv(*t, 0.5);
    // Time passed in while there is no target is dropped, not saved up: after setTarget() the next
    // 0.5 brings the tween to 0.5 and not to 1.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(t->cycleTime(), 0);
    t->setTarget(target());
    adv(*t, 0.5);
    EXPECT_EQ(log.lines, (Lines{"started", "advanced 0.5"}));
}

TEST(TweenNode, ResetEndsTheRunQuietly) {
    auto parent = Node::create<ContainerNode>("Holder");
    auto t = timer(1);
    t->animateTo("x", 3);
    parent->addNode(t);
    TweenLog log;
    log.watch(*t);
    Advancer adv;
    adv(*t, 0.5);
    log.lines.clear();
    // reset() clears more than the timing: target, properties, parent and listeners go too, so a
    // tween that is used again needs all of them set anew. Unlike the setters, it is allowed
    // during a run.
    t->reset(2, TweenTransitions::EASE_IN());
    EXPECT_FALSE(t->started());
    EXPECT_EQ(t->target(), nullptr);
    EXPECT_TRUE(t->propertyNames().empty());
    EXPECT_EQ(t->parentNode(), nullptr);
    EXPECT_EQ(t->duration(), 2);
    EXPECT_EQ(t->transitionName(), "Ease In");
    EXPECT_EQ(t->cycleTime(), 0);
    EXPECT_EQ(t->progress(), 0);
    EXPECT_FALSE(t->hasEventListener(TweenEvent::FINISHED));
    // Neither "finished" nor "invalidated" reached the log before its listeners were removed.
    EXPECT_TRUE(log.lines.empty());
}

TEST(TweenNode, CurvesShapeProgress) {
    auto t = timer(1);
    t->setTransitionName("Ease In");
    Advancer adv;
    adv(*t, 0.5);
    // 0.5 cubed is 0.125.
    EXPECT_EQ(t->progress(), 0.125);
}

namespace {

// A tween that advances a child tween from its update, handing on the
// compound with its own curve on top.
class GroupTween : public AbstractTweenNode {
    ORVIK_CLASS(GroupTween)
public:
    using AbstractTweenNode::AbstractTweenNode;
    // Must be set before the group is advanced, because animationUpdated() uses it directly.
    std::shared_ptr<AbstractTweenNode> child;
    // The group's cycle time at the previous update. The child is advanced by the difference, not
    // by the time the group was given, so none of the group's own delay reaches it.
    double last = 0;
    bool running = false;
    bool started() const override { return running; }

protected:
    bool isReadyToStart() const override { return true; }
    // The base class learns of the start only through started(), so the handler has to set the
    // flag before it returns; animationFinished() has to clear it in the same way.
    void animationStarted(bool) override { running = true; }
    void animationUpdated(CompoundTransition& parentTransition) override {
        child->advance(cycleTime() - last, parentTransition);
        last = cycleTime();
    }
    void animationFinished() override { running = false; }
};

// Subclasses that forget to set started.
class NeverStarts : public GroupTween {
    ORVIK_CLASS(NeverStarts)
public:
    using GroupTween::GroupTween;

protected:
    void animationStarted(bool) override {}
};
// Inherits a working start, but its empty finish handler leaves started() true. The empty update
// means that no child is needed.
class NeverStops : public GroupTween {
    ORVIK_CLASS(NeverStops)
public:
    using GroupTween::GroupTween;

protected:
    void animationUpdated(CompoundTransition&) override {}
    void animationFinished() override {}
};

}  // namespace

ORVIK_DEFINE_CLASS(GroupTween, "tests.tween::GroupTween", AbstractTweenNode)
ORVIK_DEFINE_CLASS(NeverStarts, "tests.tween::NeverStarts", GroupTween)
ORVIK_DEFINE_CLASS(NeverStops, "tests.tween::NeverStops", GroupTween)

TEST(TweenNode, NestedTweensMultiplyTheirCurves) {
    auto group = Node::create<GroupTween>(1, TweenTransitions::EASE_IN());
    group->child = Node::create<TweenNode>(target(), 1, TweenTransitions::EASE_OUT());
    Advancer adv;
    // The group's update passes its 0.5 on to the child together with the compound. Each curve
    // contributes the ratio of its output to the plain progress of 0.5, and neither is fed the
    // other's result.
    adv(*group, 0.5);
    EXPECT_EQ(group->progress(), 0.125);
    // 0.5 × (0.125 / 0.5) × (0.875 / 0.5)
    EXPECT_EQ(group->child->progress(), 0.21875);
}

TEST(AbstractTweenNode, SubclassFaults) {
    // The base class can be created, but even setDuration() has to ask started() whether changes
    // are allowed, so it fails just like advance().
    auto bare = Node::create<AbstractTweenNode>();
    Advancer adv;
    EXPECT_ERROR(bare->started(), UninitializedError, "abstract method");
    EXPECT_ERROR(adv(*bare, 0.5), UninitializedError, "abstract method");
    EXPECT_ERROR(bare->setDuration(2), UninitializedError, "abstract method");

    auto lazy = Node::create<NeverStarts>();
    // The check comes right after the start handler, before the update that would use the unset
    // child.
    EXPECT_ERROR(adv(*lazy, 0.5), UninitializedError,
                 "property 'started' not set to 'true' in the 'animationStarted()' handler");
    auto stuck = Node::create<NeverStops>();
    // A step of 2 goes past the end, which is what makes the finish handler run.
    EXPECT_ERROR(adv(*stuck, 2), UninitializedError,
                 "property 'started' not set to 'false' in the 'animationFinished()' handler");
}

TEST(TweenUtil, TotalDuration) {
    struct Row {
        double delay;
        double duration;
        int32_t repeats;
        double repeatDelay;
        double expected;
    };
    // The sum is delay + repeats × duration + (repeats - 1) × repeat delay: 1 + 3 × 2 + 2 × 0.5 =
    // 8. With a single cycle the repeat delay of 7 plays no part and 2 + 1.5 gives 3.5.
    const Row rows[] = {
        {0, 1, 1, 0, 1}, {2, 1.5, 1, 7, 3.5}, {1, 2, 3, 0.5, 8}, {0, 1, 0, 1, kInf}, {0.5, 1, 2, 0, 2.5},
    };
    for (const Row& r : rows) {
        auto t = Node::create<TweenNode>(nullptr, r.duration);
        t->setDelay(r.delay);
        t->setRepeatCount(r.repeats);
        t->setRepeatDelay(r.repeatDelay);
        EXPECT_EQ(TweenUtil::totalDuration(*t), r.expected);
    }
}

TEST(TweenNode, SeekAdvancesByTheCutTime) {
    auto t = timer(2);
    EXPECT_EQ(t->seek(0.5), 0.5);
    // The argument is a position in total time, cut here from 9 to the length of 2. The result is
    // that cut position, not the 1.5 by which the tween moved.
    EXPECT_EQ(t->seek(9), 2);
    EXPECT_TRUE(t->runFinished());
}

namespace {
// Lifts seekImpl into the public part so that a test can call it directly.
class SeekableTween : public TweenNode {
    ORVIK_CLASS(SeekableTween)
public:
    using TweenNode::seekImpl;
    using TweenNode::TweenNode;
};
}  // namespace
ORVIK_DEFINE_CLASS(SeekableTween, "tests.tween::SeekableTween", TweenNode)

// The absolute placement: cycle, cycle time and progress from a total time,
// silently and without writing the target.
TEST(TweenNode, SeekImplPlacesTheTween) {
    auto obj = target(0);
    auto t = Node::create<SeekableTween>(obj, 1);
    t->animateFromTo("x", 0, 10);
    t->setDelay(1);
    t->setRepeatCount(3);
    t->setRepeatDelay(0.5);
    TweenLog log;
    log.watch(*t);
    struct Row {
        double total;
        int32_t cycle;
        double cycleTime;
        double progress;
    };
    // After the delay of 1, cycle 0 takes 1 and each later cycle 1.5, its repeat delay included. A
    // total of 2.25 is 0.25 past the end of cycle 0, which puts cycle 1 at -0.25 with progress 0.
    // A total of 3.5 falls exactly on the end of cycle 1 and stays there instead of opening cycle
    // 2. 100 is cut to 1 + 3 + 2 × 0.5 = 5.
    const Row rows[] = {{0, 0, -1, 0},   {1.5, 0, 0.5, 0.5}, {2.25, 1, -0.25, 0},
                        {3.5, 1, 1, 1}, {4.25, 2, 0.25, 0.25}, {100, 2, 1, 1}};
    for (const Row& r : rows) {
        t->seekImpl(r.total, true, nullptr);
        EXPECT_EQ(t->currentCycle(), r.cycle) << r.total;
        EXPECT_EQ(t->cycleTime(), r.cycleTime) << r.total;
        EXPECT_EQ(t->progress(), r.progress) << r.total;
        EXPECT_EQ(t->totalTime(), std::min(r.total, 5.0)) << r.total;
    }
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(obj->writes, 0);
}

TEST(DisplayObjectTweenable, TweensADisplayObject) {
    auto sprite = std::make_shared<engine::displaylist::Sprite>();
    sprite->setX(10);
    auto t = Node::create<TweenNode>(DisplayObjectTweenable::of(sprite), 1);
    // The start value comes from the sprite, so x runs from 10 to 20 and stands at 15 halfway.
    t->animateTo("x", 20);
    t->animateFromTo("alpha", 1, 0);
    t->animateFromTo("scale", 1, 3);
    Advancer adv;
    adv(*t, 0.5);
    EXPECT_EQ(sprite->x(), 15);
    EXPECT_EQ(sprite->alpha(), 0.5);
    EXPECT_EQ(sprite->scaleY(), 2);
    EXPECT_EQ(DisplayObjectTweenable::read(*sprite, "rotation"), 0);
    // Reading an unknown name yields an empty result, while writing one throws.
    EXPECT_EQ(DisplayObjectTweenable::read(*sprite, "colour"), std::nullopt);
    EXPECT_ERROR(DisplayObjectTweenable::write(*sprite, "colour", 1), runtime::error::ReferenceError,
                 "Error #1056: Cannot create property colour on engine.display::Sprite.");
}
