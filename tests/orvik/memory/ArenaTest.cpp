// The arena of one short-lived object graph: what a scope makes lives in it,
// outlives the scope, grows on the heap once the scope is closed, and may be
// dropped on any thread. The sanitizer builds see a use of arena storage
// after it was given back as they see one of heap storage.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/memory/Arena.h"
#include "orvik/memory/ArenaAllocator.h"
#include "orvik/memory/ArenaScope.h"
#include "orvik/memory/MakeShared.h"

using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::memory::Arena;
using orvik::memory::ArenaAllocator;
using orvik::memory::ArenaScope;
using orvik::memory::makeShared;

namespace {

using ArenaVector = std::vector<int, ArenaAllocator<int>>;

TEST(ArenaTest, AScopeIsTheThreadsCurrentArenaUntilItEnds) {
    EXPECT_EQ(Arena::current(), nullptr);
    {
        ArenaScope outer;
        EXPECT_EQ(Arena::current(), &outer.arena());
        {
            ArenaScope inner;
            EXPECT_EQ(Arena::current(), &inner.arena());
            // The current arena is kept per thread: two scopes are open here, yet a new thread
            // sees none. The join keeps this check inside the life of inner.
            std::thread([] { EXPECT_EQ(Arena::current(), nullptr); }).join();
        }
        EXPECT_EQ(Arena::current(), &outer.arena());
    }
    EXPECT_EQ(Arena::current(), nullptr);
}

TEST(ArenaTest, WhatAScopeMakesIsCutFromItsArena) {
    ArenaScope scope;
    const auto before = scope.arena().used();
    auto number = makeShared<int>(7);
    auto list = TypedList<ArrayList>::create(4);
    for (int i = 0; i < 4; ++i) list->add(ArrayList::create());
    EXPECT_GT(scope.arena().used(), before);
    EXPECT_EQ(*number, 7);
    EXPECT_EQ(list->size(), 4);
}

TEST(ArenaTest, ObjectsOutliveTheirScopeAndListsGrowOnTheHeapAfterIt) {
    TypedListPtr<ArrayList> list;
    std::shared_ptr<int> number;
    {
        ArenaScope scope;
        list = TypedList<ArrayList>::create(2);
        list->add(ArrayList::create());
        number = makeShared<int>(41);
    }
    // The scope has ended by now. The list was created with 2 and holds one element, so these 100
    // adds bring it to 101.
    for (int i = 0; i < 100; ++i) list->add(ArrayList::create());
    list->at(0)->add(runtime::Value(1));
    EXPECT_EQ(list->size(), 101);
    EXPECT_EQ(list->at(0)->size(), 1);
    EXPECT_EQ(++*number, 42);
    // List and number were made in the same scope. Dropping one must leave the other readable, so
    // the storage has to last until the last object in it is gone.
    list.reset();
    EXPECT_EQ(*number, 42);
}

TEST(ArenaTest, MoreThanTheFirstChunkHolds) {
    std::vector<std::shared_ptr<int>> numbers;
    std::unique_ptr<ArenaVector> large;
    {
        ArenaScope scope;
        for (int i = 0; i < 20000; ++i) numbers.push_back(makeShared<int>(i));
        // Only the elements come from the arena. The vector object itself is on the heap and is
        // used again after the scope has closed.
        large = std::make_unique<ArenaVector>(ArenaAllocator<int>(Arena::current()));
        large->resize(1 << 20, 3);
        EXPECT_EQ(large->get_allocator().arena(), &scope.arena());
        // With four-byte ints the resize takes 2^20 * 4 = 2^22 bytes and the numbers 20000 * 4 =
        // 80000 more. The bound is a minimum because control blocks and alignment add to it.
        EXPECT_GE(scope.arena().used(), (std::size_t{1} << 22) + 20000 * sizeof(int));
    }
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(*numbers[static_cast<size_t>(i)], i);
    EXPECT_EQ(large->back(), 3);
}

TEST(ArenaTest, TheLastObjectMayBeDroppedOnAnotherThread) {
    TypedListPtr<ArrayList> list;
    {
        ArenaScope scope;
        list = TypedList<ArrayList>::create();
        list->add(ArrayList::create());
    }
    // Moving the list into the capture leaves the worker with the only reference, so the reset
    // below destroys it on that thread.
    std::thread([moved = std::move(list)]() mutable {
        moved->add(ArrayList::create());
        moved.reset();
    }).join();
    EXPECT_EQ(list, nullptr);
}

TEST(ArenaTest, ContainerCopiesAndAssignmentsKeepTheirOwnStorage) {
    ArenaVector heap;
    {
        ArenaScope scope;
        ArenaVector inArena(ArenaAllocator<int>(Arena::current()));
        inArena.assign({1, 2, 3});
        ArenaVector copy(inArena);
        EXPECT_EQ(copy.get_allocator().arena(), nullptr);
        // The target keeps its own allocator, which has no arena, so the three values must end up
        // in storage that does not depend on the scope. That is why push_back still works after
        // it.
        heap = std::move(inArena);
        EXPECT_EQ(heap.get_allocator().arena(), nullptr);
        EXPECT_EQ(copy, heap);
    }
    heap.push_back(4);
    EXPECT_EQ(heap, (ArenaVector{1, 2, 3, 4}));
}

}  // namespace
