/*
 * Steps three looping clocks by hand and checks the value each one derives from its elapsed time.
 * The instances belong to a thread, so each test runs its body on a new thread and starts from
 * time zero, whatever other tests advanced before it. Inside that thread a test calls advanceTime
 * and then reads the value, first at exact points around the wrap and then over thousands of
 * random steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "orvik/random/Random.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/game/tween/PulseTween.h"

using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PulseTween;

namespace {

// Each thread has instances of its own: a new thread sees them fresh.
template <class F>
void onFreshThread(F&& f) {
    // The thread keeps its own copy of the callable, and joining here means the checks are
    // finished before the test returns. Destroying a thread that is still joinable would end the
    // program.
    std::thread t(std::forward<F>(f));
    t.join();
}

}  // namespace

TEST(LoopingTweens, ThePulseRunsUpAndBackDown) {
    onFreshThread([] {
        PulseTween& tween = PulseTween::instance();
        EXPECT_EQ(tween.pulse(), 0.66);
        struct Step {
            double seconds, pulse;
        };
        // The pulse climbs from 0.66 to 1 in 2.5 s and falls back in the next 2.5 s. A further
        // 0.625 s is a quarter of the climb, so 0.66 + 0.34 * 0.25 = 0.745; the step of -3 leaves
        // that value as it was.
        for (const Step& s : {Step{1.25, 0.83}, Step{1.25, 1}, Step{1.25, 0.83}, Step{1.25, 0.66},
                              Step{0.625, 0.745}, Step{-3, 0.745}}) {
            tween.advanceTime(s.seconds);
            EXPECT_NEAR(tween.pulse(), s.pulse, 1e-12);
        }
    });
}

TEST(LoopingTweens, TheColonyShipAngleTurnsOnceEverySixSeconds) {
    onFreshThread([] {
        ColonizationShipsTween& tween = ColonizationShipsTween::instance();
        EXPECT_EQ(tween.angle(), 0);
        tween.advanceTime(3);
        EXPECT_NEAR(tween.angle(), std::numbers::pi, 1e-12);
        // The total is now 7.5 s, which wraps to 1.5 s of the 6 s turn, a quarter turn.
        tween.advanceTime(4.5);
        EXPECT_NEAR(tween.angle(), std::numbers::pi / 2, 1e-12);
    });
}

TEST(LoopingTweens, ValuesStayInTheirRangesOverLongRuns) {
    onFreshThread([] {
        // The fixed seed repeats the same steps on every run. A failed ASSERT leaves only this
        // lambda, which ends the loop at the first bad value.
        orvik::random::Random random(77);
        for (int i = 0; i < 20000; ++i) {
            double dt = random.nextNumber() * 0.2;
            PulseTween::instance().advanceTime(dt);
            ColonizationShipsTween::instance().advanceTime(dt);
            ASSERT_GE(PulseTween::instance().pulse(), 0.66);
            ASSERT_LE(PulseTween::instance().pulse(), 1);
            ASSERT_GE(ColonizationShipsTween::instance().angle(), 0);
            // The upper bound is exclusive because a full turn wraps to 0, while the pulse may
            // reach its peak of 1.
            ASSERT_LT(ColonizationShipsTween::instance().angle(), 2 * std::numbers::pi);
        }
    });
}

TEST(LoopingTweens, ThePlanetTransitionRunsFromZeroToOneEveryTenSeconds) {
    onFreshThread([] {
        using tavimore::display::game::tween::PlanetTransitionTween;
        PlanetTransitionTween& tween = PlanetTransitionTween::instance();
        EXPECT_EQ(tween.planetTransition(), 0);
        EXPECT_EQ(PlanetTransitionTween::DURATION, 10);
        tween.advanceTime(2.5);
        EXPECT_NEAR(tween.planetTransition(), 0.25, 1e-12);
        // 2.5 + 9 = 11.5 s wraps to 1.5 s, which is 0.15 of the 10 s run.
        tween.advanceTime(9);
        EXPECT_NEAR(tween.planetTransition(), 0.15, 1e-12);
        // A NaN step must leave the clock untouched; once added to the time it would turn every
        // later value into NaN.
        tween.advanceTime(std::nan(""));
        EXPECT_NEAR(tween.planetTransition(), 0.15, 1e-12);
        orvik::random::Random random(5);
        for (int i = 0; i < 20000; ++i) {
            tween.advanceTime(random.nextNumber() * 0.3);
            ASSERT_GE(tween.planetTransition(), 0);
            ASSERT_LT(tween.planetTransition(), 1);
        }
    });
}
