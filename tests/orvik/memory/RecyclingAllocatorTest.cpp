// Recycled blocks of small objects made and dropped by the thousand: a block
// freed on a thread is handed out again there, each type keeps its own, and
// a block freed on another thread is simply reused by that thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "orvik/memory/RecyclingAllocator.h"

using orvik::memory::RecyclingAllocator;

namespace {

struct Small {
    explicit Small(int32_t v) : value(v) {}
    int32_t value;
    // Too long for the string's inline buffer, so each object also owns a heap allocation that its
    // destructor must free before the block is reused.
    std::string text = "a text longer than the short-string room";
};

struct Other {
    double a = 1;
    double b = 2;
    double c = 3;
};

template <class T, class... A>
std::shared_ptr<T> made(A&&... args) {
    // allocate_shared puts the control block and the object in one allocation, so comparing get()
    // addresses tells whether a block was handed out again.
    return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<A>(args)...);
}

TEST(RecyclingAllocatorTest, AFreedBlockIsHandedOutAgainOnItsThread) {
    auto first = made<Small>(1);
    const void* block = first.get();
    first.reset();
    auto second = made<Small>(2);
    EXPECT_EQ(second.get(), block);
    EXPECT_EQ(second->value, 2);
    EXPECT_EQ(second->text, "a text longer than the short-string room");
}

TEST(RecyclingAllocatorTest, EachTypeKeepsItsOwnBlocks) {
    auto small = made<Small>(1);
    const void* smallBlock = small.get();
    small.reset();
    // The freed Small block is available at this moment. Other must not get it, and the next Small
    // must.
    auto other = made<Other>();
    EXPECT_NE(static_cast<const void*>(other.get()), smallBlock);
    EXPECT_EQ(other->c, 3);
    auto again = made<Small>(3);
    EXPECT_EQ(again.get(), smallBlock);
}

TEST(RecyclingAllocatorTest, AWeakLinkKeepsTheBlockUntilItGoes) {
    auto first = made<Small>(1);
    const void* block = first.get();
    // The weak link keeps the control block alive, and with it the whole block, even after the
    // object is destroyed. So held has to get a different block, and only reused gets this one.
    std::weak_ptr<Small> weak = first;
    first.reset();
    EXPECT_TRUE(weak.expired());
    auto held = made<Small>(2);
    EXPECT_NE(held.get(), block);
    weak.reset();
    auto reused = made<Small>(3);
    EXPECT_EQ(reused.get(), block);
}

TEST(RecyclingAllocatorTest, ABlockFreedOnAnotherThreadServesThatThread) {
    auto shared = made<Small>(7);
    std::thread worker([moved = std::move(shared)]() mutable {
        const void* block = moved.get();
        moved.reset();
        auto next = made<Small>(8);
        EXPECT_EQ(next.get(), block);
        EXPECT_EQ(next->value, 8);
    });
    worker.join();
    // Only the value is checked, not the address: the first block was freed on the worker, so
    // nothing is promised about which block this thread gets.
    auto here = made<Small>(9);
    EXPECT_EQ(here->value, 9);
}

}  // namespace
