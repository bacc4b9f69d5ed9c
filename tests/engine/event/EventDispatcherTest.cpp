/*
 * Exercises the plain event dispatcher: listeners are called by event type in the order they were
 * added, and the list may change while a dispatch is running. The listeners write into local
 * variables captured by reference, and the tests compare those after each dispatch returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event/EventDispatcher.h"
#include "runtime/error/ArgumentError.h"

using engine::event::Event;
using engine::event::EventDispatcher;

TEST(EventDispatcher, ListenersRunInRegistrationOrderAndOnlyForTheirType) {
    EventDispatcher d;
    std::vector<std::string> calls;
    d.addEventListener("ping", [&](Event&) { calls.push_back("first"); });
    d.addEventListener("pong", [&](Event&) { calls.push_back("pong"); });
    d.addEventListener("ping", [&](Event& e) {
        calls.push_back("second");
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
    });
    Event ping("ping");
    d.dispatchEvent(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(d.hasEventListener("pong"));
    EXPECT_FALSE(d.hasEventListener("other"));
}

TEST(EventDispatcher, ChangesDuringADispatchTakeEffectAsDocumented) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the real id is stored
    // only once the second listener has been added, still before the dispatch.
    EventDispatcher::ListenerId second = 0;
    d.addEventListener("e", [&](Event&) {
        calls.push_back("first");
        d.removeEventListener(second);                                           // not called any more now
        d.addEventListener("e", [&](Event&) { calls.push_back("added"); });  // first heard next time
    });
    second = d.addEventListener("e", [&](Event&) { calls.push_back("second"); });
    Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // False, because the first listener already removed this id during the dispatch.
    EXPECT_FALSE(d.removeEventListener(second));
    // Clears the first listener and also the one it added during the dispatch, so the next
    // dispatch has nobody to call.
    d.removeEventListeners("e");
    d.dispatchEvent(e);
    EXPECT_TRUE(calls.empty());
}

TEST(EventDispatcher, ImmediateStopEndsTheDispatch) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("e", [&](Event& e) {
        ++calls;
        e.stopImmediatePropagation();
    });
    d.addEventListener("e", [&](Event&) { ++calls; });
    Event e("e");
    d.dispatchEvent(e);
    EXPECT_EQ(calls, 1);
    // A sender may reuse its event object: the flags start clear again.
    d.dispatchEvent(e);
    // One more call, not two and not none: the first listener runs again and again stops the
    // second.
    EXPECT_EQ(calls, 2);
}

TEST(EventDispatcher, RefusesAnEmptyListener) {
    EventDispatcher d;
    try {
        d.addEventListener("e", nullptr);
        FAIL();
    } catch (const runtime::error::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "listener must not be empty");
    }
}
