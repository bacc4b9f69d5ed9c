#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"

namespace tavimore::test {

// Tells how an asynchronous arbiter stands: idle (no pause open) or paused
// and by how many pauses, running or stopped, and whether a phase is still
// pending. A pause that nobody resumes freezes the game; asserting
// EXPECT_ARBITER_IDLE at the end of a test makes such a leak fail it.
class ArbiterProbe {
public:
    ArbiterProbe() = delete;

    static int32_t pausedCount(const quandrel::arbiter::AsyncArbiterNode& arbiter) noexcept {
        return arbiter.pausedCount();
    }
    static bool isIdle(const quandrel::arbiter::AsyncArbiterNode& arbiter) noexcept {
        return arbiter.pausedCount() == 0;
    }
    // A phase is waiting to run (false once the game has ended or been stopped for good).
    static bool hasPendingPhase(const quandrel::arbiter::ArbiterNode& arbiter) noexcept {
        return quandrel::arbiter::ArbiterInternal::activePhase(arbiter) != nullptr;
    }

    // "[AsyncArbiterNode name="Arbiter"] paused by 2 pauses, running, a phase pending".
    static std::string describe(const quandrel::arbiter::AsyncArbiterNode& arbiter) {
        const int32_t n = arbiter.pausedCount();
        std::string text = arbiter.toString();
        text += n == 0 ? " idle" : " paused by " + std::to_string(n) + (n == 1 ? " pause" : " pauses");
        text += arbiter.isStopped() ? ", stopped" : ", running";
        text += hasPendingPhase(arbiter) ? ", a phase pending" : ", no phase pending";
        return text;
    }

    static ::testing::AssertionResult idle(const quandrel::arbiter::AsyncArbiterNode& arbiter) {
        if (isIdle(arbiter)) {
            return ::testing::AssertionSuccess() << describe(arbiter);
        }
        return ::testing::AssertionFailure() << describe(arbiter);
    }
    static ::testing::AssertionResult pausedBy(const quandrel::arbiter::AsyncArbiterNode& arbiter, int32_t pauses) {
        if (arbiter.pausedCount() == pauses) {
            return ::testing::AssertionSuccess() << describe(arbiter);
        }
        return ::testing::AssertionFailure() << describe(arbiter) << ", expected " << pauses << " open pause(s)";
    }
};

}  // namespace tavimore::test

#define EXPECT_ARBITER_IDLE(arbiter) EXPECT_TRUE(::tavimore::test::ArbiterProbe::idle(arbiter))
#define EXPECT_ARBITER_PAUSED_BY(arbiter, pauses) \
    EXPECT_TRUE(::tavimore::test::ArbiterProbe::pausedBy(arbiter, pauses))
