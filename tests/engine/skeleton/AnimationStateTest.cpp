/*
 * Plays the animations of a small chain skeleton on tracks and checks the pose, the track times
 * and the order of the events heard. Each step advances the state, applies it to the skeleton and
 * then updates the world transforms; the later parts build on the earlier ones. Expected figures
 * rest on spin turning the arm 180 degrees per second in a loop of 2 seconds, and on short lasting
 * half a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TestSkeletons.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/AllocationCounter.h"
#include "support/ExpectError.h"

using engine::skeleton::AnimationState;
using engine::skeleton::Skeleton;
using engine::skeleton::SkeletonJson;
using engine::skeleton::TrackEntry;

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // Members are built in this order: the skeleton and the state both take data, so it has to
    // come first.
    engine::skeleton::SkeletonDataPtr data = SkeletonJson::parse(enginetest::kChainSkeleton, "chain");
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> heard;

    void listen() {
        state.addListener(AnimationState::Event::Start,
                          [this](TrackEntry& e) { heard.push_back("start " + e.animation().name()); });
        state.addListener(AnimationState::Event::Complete,
                          [this](TrackEntry& e) { heard.push_back("complete " + e.animation().name()); });
        state.addListener(AnimationState::Event::End,
                          [this](TrackEntry& e) { heard.push_back("end " + e.animation().name()); });
    }

    void step(double seconds) {
        state.update(seconds);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }

    double armRotation() { return skeleton.findBone("arm")->rotation; }
};

TEST_F(AnimationStateTest, ALoopingTrackWrapsItsTimeAndCompletesEachLoop) {
    listen();
    auto entry = state.setAnimation(0, "spin", true);
    step(0.5);
    EXPECT_NEAR(armRotation(), 90, 1e-9);
    step(2.0);  // 2.5 s on the track: half a second into the second loop
    EXPECT_NEAR(entry->trackTime(), 2.5, 1e-12);
    EXPECT_NEAR(entry->animationTime(), 0.5, 1e-12);
    EXPECT_NEAR(armRotation(), 90, 1e-9);
    step(1.5);  // exactly at the end of the second loop: the wrap gives time 0
    EXPECT_NEAR(armRotation(), 0, 1e-9);
    // One complete for passing 2 s and one for reaching 4 s; the looping entry sends no end.
    EXPECT_EQ(heard, (std::vector<std::string>{"start spin", "complete spin", "complete spin"}));
    EXPECT_EQ(state.current(0), entry);
}

TEST_F(AnimationStateTest, ANonLoopingTrackHoldsItsLastFrameOnceThenLeaves) {
    listen();
    auto entry = state.setAnimation(0, "short", false);
    step(0.25);
    // The translation is stepped: nothing moves before the last key.
    EXPECT_EQ(skeleton.findBone("root")->x, 32);
    // Calls update alone to show the state between update and apply: at 1.25 s the entry has left
    // the track, but the skeleton has not yet received the last key.
    state.update(1.0);
    EXPECT_EQ(state.current(0), nullptr);
    EXPECT_TRUE(entry->hasEnded());
    EXPECT_EQ(heard, (std::vector<std::string>{"start short", "complete short", "end short"}));
    // The entry that just left is applied once more, so a step past the end does not skip the last
    // key: x goes from 32 to 42.
    state.apply(skeleton);
    EXPECT_EQ(skeleton.findBone("root")->x, 42);
    EXPECT_EQ(skeleton.findBone("root")->y, 28);
    EXPECT_NEAR(entry->trackTime(), 1.25, 1e-12);
    // Gone from the track: the pose stays where the last frame left it.
    skeleton.setBonesToSetupPose();
    step(1);
    EXPECT_EQ(skeleton.findBone("root")->x, 32);
}

TEST_F(AnimationStateTest, ListenersHearReplacementsAtOnceAndTimedEventsInOrder) {
    listen();
    std::vector<std::string> own;
    auto spin = state.setAnimation(0, "spin", false);
    spin->onEnd = [&](TrackEntry&) { own.push_back("own end spin"); };
    // The start listener has run inside setAnimation.
    EXPECT_EQ(heard, (std::vector<std::string>{"start spin"}));
    // Spin is cut off before it has played through, so it sends end without complete, and does so
    // before short starts.
    auto shortEntry = state.setAnimation(0, "short", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start spin", "end spin", "start short"}));
    EXPECT_EQ(own, (std::vector<std::string>{"own end spin"}));
    auto queued = state.addAnimation(0, "spin", true);
    // A queued entry starts when the one before it ends its play.
    step(0.4);
    EXPECT_EQ(state.current(0), shortEntry);
    step(0.2);
    EXPECT_EQ(state.current(0), queued);
    // 0.4 + 0.2 runs 0.1 s past the 0.5 s of short, and the queued entry starts with that
    // remainder.
    EXPECT_NEAR(queued->trackTime(), 0.1, 1e-12);
    EXPECT_EQ(heard, (std::vector<std::string>{"start spin", "end spin", "start short", "complete short",
                                               "end short", "start spin"}));
    state.clearTrack(0);
    EXPECT_EQ(heard.back(), "end spin");
    EXPECT_EQ(state.current(0), nullptr);
    // Clearing an empty track says nothing.
    size_t count = heard.size();
    state.clearTracks();
    EXPECT_EQ(heard.size(), count);
}

TEST_F(AnimationStateTest, AQueuedEntryWithADelayTakesOverAtThatTrackTime) {
    state.setAnimation(0, "spin", true);
    auto next = state.addAnimation(0, "short", false, 3);
    step(2.9);
    EXPECT_NE(state.current(0), next);
    // The track reaches 3.1 s, 0.1 past the delay of 3. The loop end at 2 s did not hand over.
    step(0.2);
    EXPECT_EQ(state.current(0), next);
    EXPECT_NEAR(next->trackTime(), 0.1, 1e-12);
}

TEST_F(AnimationStateTest, AnEndListenerMaySetTheTrackAgain) {
    state.addListener(AnimationState::Event::End, [this](TrackEntry& e) {
        if (e.animation().name() == "short") {
            state.setAnimation(0, "spin", true);
        }
    });
    state.setAnimation(0, "short", false);
    step(0.6);
    ASSERT_NE(state.current(0), nullptr);
    EXPECT_EQ(state.current(0)->animation().name(), "spin");
    // The spin set by the listener starts at 0 and gets nothing of the 0.1 s left over from the
    // last step: 0.5 s gives 90 degrees, 0.6 s would give 108.
    step(0.5);
    EXPECT_NEAR(armRotation(), 90, 1e-9);
}

TEST_F(AnimationStateTest, SlotTimelinesSetColourAndAttachment) {
    state.setAnimation(0, "fade", false);
    auto* hand = skeleton.findSlot("hand");
    step(0.25);
    EXPECT_NEAR(hand->color.a, 0.75, 1e-9);
    EXPECT_EQ(hand->attachment()->name(), "glow");
    step(0.3);
    EXPECT_EQ(hand->attachment()->name(), "spark");
    step(0.3);
    EXPECT_EQ(hand->attachment(), nullptr);
}

TEST_F(AnimationStateTest, TracksApplyInOrderAndTimeScalesMultiply) {
    state.setAnimation(0, "spin", true);
    auto upper = state.setAnimation(1, "spin", true);
    upper->setTimeScale(0.5);
    state.setTimeScale(2);
    step(0.5);
    // Track 1 (0.5 s of its own time) wins over track 0 (1 s).
    EXPECT_NEAR(armRotation(), 90, 1e-9);
    upper->setAlpha(0.5);
    // A step of 0 applies again without moving time. Track 0 sets 180 and track 1 pulls halfway to
    // 90: 180 + (90 - 180) * 0.5 = 135.
    step(0);
    EXPECT_NEAR(armRotation(), 135, 1e-9);
}

TEST_F(AnimationStateTest, RefusesUnknownAnimationsAndTracks) {
    EXPECT_ERROR(state.setAnimation(0, "walk", true), runtime::error::ArgumentError,
                 "no animation walk in skeleton chain");
    EXPECT_ERROR(state.setAnimation(64, "spin", true), runtime::error::RangeError, "invalid track index: 64");
    EXPECT_ERROR(state.addAnimation(-1, "spin", true), runtime::error::RangeError, "invalid track index: -1");
    EXPECT_EQ(state.current(5), nullptr);
}

TEST_F(AnimationStateTest, SteadyUpdatesAllocateNothing) {
    int completes = 0;
    state.addListener(AnimationState::Event::Complete, [&](TrackEntry&) { ++completes; });
    state.setAnimation(0, "spin", true);
    state.setAnimation(1, "fade", true);
    step(1.0 / 60);
    long before = tavimore::test::allocationCount();
    for (int i = 0; i < 600; ++i) {
        step(1.0 / 60);
    }
    EXPECT_EQ(tavimore::test::allocationCount(), before);
    // With the step before the count there are 601 steps, about 10.02 s. Spin ends a loop every 2
    // s (5 times) and fade every second (10 times); the extra step carries the sum past 10 s
    // despite rounding.
    EXPECT_EQ(completes, 5 + 10);
}

}  // namespace
