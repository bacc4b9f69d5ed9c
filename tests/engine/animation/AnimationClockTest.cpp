/*
 * Checks how tweens turn elapsed time into property values and how a clock drives them. Most tests
 * put a tween on a local clock, advance it by chosen steps and read the target's value after each,
 * which makes the results exact fractions of the duration. Others cover the clock itself: changes
 * to its contents during a step, clocks nested in clocks, and the shared main clock advanced by
 * the engine's frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using engine::animation::AnimationClock;
using engine::animation::Tween;

namespace {

struct Value {
    double v = 0;
};

// The tween gets the target's address, by which a clock can find it, and two closures that refer
// to the target. The target must therefore outlive every step that still reaches the tween.
std::shared_ptr<Tween> tweenOf(Value& target, double duration, double to,
                               Tween::Easing easing = Tween::Easing::Linear) {
    auto tween = std::make_shared<Tween>(&target, duration, easing);
    tween->animate([&target] { return target.v; }, [&target](double x) { target.v = x; }, to);
    return tween;
}

}  // namespace

TEST(Tween, MovesFromTheStartValueToTheEndAndCompletesOnce) {
    AnimationClock clock;
    Value value{10};
    auto tween = tweenOf(value, 2, 20);
    std::vector<std::string> calls;
    tween->onStart([&] { calls.push_back("start"); });
    tween->onComplete([&] { calls.push_back("complete"); });
    clock.add(tween);
    // A quarter of the duration has passed: 10 + 0.25 × (20 - 10) = 12.5.
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(value.v, 12.5);
    value.v = 0;  // the start value was read when it started
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(value.v, 17.5);
    // The step runs far past the end; the value must stop at 20, and the clock must let go of the
    // finished tween by itself.
    clock.advanceTime(5);
    EXPECT_DOUBLE_EQ(value.v, 20);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_FALSE(clock.contains(tween.get()));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST(Tween, EasingsDelaysAndReversedRepeats) {
    // The curves are cubic: 0.5³ = 0.125 going in and 1 - 0.5³ = 0.875 going out. The combined
    // ones run each curve at double speed over half the range, so EaseInOut at 0.25 is half of
    // EaseIn at 0.5, or 0.0625.
    EXPECT_DOUBLE_EQ(Tween::ease(Tween::Easing::EaseIn, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Tween::ease(Tween::Easing::EaseOut, 0.5), 0.875);
    EXPECT_DOUBLE_EQ(Tween::ease(Tween::Easing::EaseInOut, 0.25), 0.0625);
    EXPECT_DOUBLE_EQ(Tween::ease(Tween::Easing::EaseInOut, 0.75), 0.9375);
    EXPECT_DOUBLE_EQ(Tween::ease(Tween::Easing::EaseOutIn, 0.25), 0.4375);

    AnimationClock clock;
    Value value;
    auto tween = tweenOf(value, 1, 1);
    tween->setDelay(0.5);
    tween->setRepeatCount(3);
    tween->setReverse(true);
    int repeats = 0;
    tween->onRepeat([&] { ++repeats; });
    clock.add(tween);
    // This step uses up exactly the delay, so the value has not moved yet. The delay counts once
    // and does not come back between runs.
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(value.v, 0);
    clock.advanceTime(0.75);
    EXPECT_DOUBLE_EQ(value.v, 0.75);
    // 0.25 finishes the first run and the other 0.25 goes into the reversed one: 1 - 0.25 = 0.75,
    // the same value as before the step.
    clock.advanceTime(0.5);  // into the second run, which goes back
    EXPECT_DOUBLE_EQ(value.v, 0.75);
    EXPECT_EQ(repeats, 1);
    // Takes 0.75 to return to 0 and 1 to climb again. Three runs have two changes between them,
    // hence two repeats.
    clock.advanceTime(1.75);  // back to the start, then the third run forwards
    EXPECT_DOUBLE_EQ(value.v, 1);
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(repeats, 2);
}

TEST(Tween, AnEndlessTweenWrapsAndSkipsWholeRunsOfALongStep) {
    AnimationClock clock;
    Value value;
    auto tween = tweenOf(value, 1, 1);
    // Zero stands for no limit on the number of runs.
    tween->setRepeatCount(0);
    int repeats = 0;
    tween->onRepeat([&] { ++repeats; });
    clock.add(tween);
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(value.v, 0.25);
    clock.advanceTime(1);
    EXPECT_DOUBLE_EQ(value.v, 0.25);
    // About a million runs fit into this step. The callback must not be made for each of them,
    // which the bound on repeats checks; only the position within the run counts, 0.25 + 0.5 =
    // 0.75.
    clock.advanceTime(1e6 + 0.5);
    EXPECT_NEAR(value.v, 0.75, 1e-6);
    EXPECT_LT(repeats, 5);
    EXPECT_FALSE(tween->isComplete());
    EXPECT_ERROR(tween->animate(nullptr, [](double) {}, 1), runtime::error::ArgumentError,
                 "a tweened property needs a getter and a setter");
}

TEST(AnimationClock, AdvancesWhatItHeldWhenTheStepBeganAndDropsByTarget) {
    AnimationClock clock;
    Value a, b, c;
    auto first = tweenOf(a, 1, 1);
    auto late = tweenOf(c, 1, 1);
    // The first tween adds another and removes the second during a step.
    std::shared_ptr<Tween> second = tweenOf(b, 1, 1);
    first->onUpdate([&] {
        clock.add(late);
        clock.remove(second.get());
    });
    clock.add(first);
    clock.add(second);
    // Adding an object the clock already holds does nothing, so the size stays at 2.
    clock.add(first);
    EXPECT_EQ(clock.size(), 2u);
    // The second tween is removed before its turn and must not move; the late one joined during
    // the step and has to wait for the next.
    clock.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(a.v, 0.5);
    EXPECT_DOUBLE_EQ(b.v, 0);
    EXPECT_DOUBLE_EQ(c.v, 0);
    // Without this, the next step would call the closure again and repeat its changes to the
    // clock.
    first->onUpdate(nullptr);
    clock.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(c.v, 0.25);
    EXPECT_TRUE(clock.containsTweens(&c));
    clock.removeTweens(&c);
    EXPECT_FALSE(clock.containsTweens(&c));
    // Steps that are negative or zero leave the elapsed time at 0.5 + 0.25 = 0.75.
    clock.advanceTime(-1);
    clock.advanceTime(0);
    EXPECT_DOUBLE_EQ(clock.elapsedTime(), 0.75);
    clock.purge();
    EXPECT_EQ(clock.size(), 0u);
    EXPECT_ERROR(clock.add(nullptr), runtime::error::ArgumentError, "object must not be null");
}

TEST(AnimationClock, NestedClocksStopWithTheirParent) {
    AnimationClock main;
    auto nested = std::make_shared<AnimationClock>();
    Value value;
    nested->add(tweenOf(value, 1, 1));
    main.add(nested);
    main.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(value.v, 0.5);
    main.remove(nested.get());
    main.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(value.v, 0.5);
}

TEST(AnimationClock, TheEngineAdvancesTheMainClockEveryFrame) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(100, 100);
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });
    engine.start();
    Value value;
    auto tween = tweenOf(value, 1, 1);
    AnimationClock::main().add(tween);
    platform->advanceFrame(0.25);
    platform->advanceFrame(0.25);
    // The tween is only half done and its closures refer to a local value. Left on the shared main
    // clock, it would write to that value after the test had ended.
    AnimationClock::main().remove(tween.get());
    EXPECT_NEAR(value.v, 0.5, 1e-9);
}
