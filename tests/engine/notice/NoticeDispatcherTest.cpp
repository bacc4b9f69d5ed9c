/*
 * Checks how listeners registered by notice type on one dispatcher are called, changed, stopped
 * and refused. The listeners write into local lists or counters captured by reference, and the
 * tests compare those after dispatchNotice returns, so they rely on a dispatch having run its
 * listeners by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/error/ArgumentError.h"

using engine::notice::Notice;
using engine::notice::NoticeDispatcher;

TEST(NoticeDispatcher, ListenersRunInRegistrationOrderAndOnlyForTheirType) {
    NoticeDispatcher d;
    std::vector<std::string> calls;
    d.addNoticeListener("ping", [&](Notice&) { calls.push_back("first"); });
    d.addNoticeListener("pong", [&](Notice&) { calls.push_back("pong"); });
    d.addNoticeListener("ping", [&](Notice& e) {
        calls.push_back("second");
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
    });
    Notice ping("ping");
    d.dispatchNotice(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(d.hasNoticeListener("pong"));
    EXPECT_FALSE(d.hasNoticeListener("other"));
}

TEST(NoticeDispatcher, ChangesDuringADispatchTakeEffectAsDocumented) {
    NoticeDispatcher d;
    std::vector<std::string> calls;
    // Captured by reference because the first listener is registered before this id exists. The
    // real value is assigned below, before the dispatch that reads it.
    NoticeDispatcher::ListenerId second = 0;
    d.addNoticeListener("e", [&](Notice&) {
        calls.push_back("first");
        d.removeNoticeListener(second);                                           // not called any more now
        d.addNoticeListener("e", [&](Notice&) { calls.push_back("added"); });  // first heard next time
    });
    second = d.addNoticeListener("e", [&](Notice&) { calls.push_back("second"); });
    Notice e("e");
    d.dispatchNotice(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first listener already removed this id during the dispatch, so a second removal finds
    // nothing and reports false.
    EXPECT_FALSE(d.removeNoticeListener(second));
    // Takes away both the first listener and the one it added. If either stayed, the next dispatch
    // would put an entry into the cleared list.
    d.removeNoticeListeners("e");
    d.dispatchNotice(e);
    EXPECT_TRUE(calls.empty());
}

TEST(NoticeDispatcher, ImmediateStopEndsTheDispatch) {
    NoticeDispatcher d;
    int calls = 0;
    d.addNoticeListener("e", [&](Notice& e) {
        ++calls;
        e.stopImmediatePropagation();
    });
    d.addNoticeListener("e", [&](Notice&) { ++calls; });
    Notice e("e");
    d.dispatchNotice(e);
    EXPECT_EQ(calls, 1);
    // A sender may reuse its notice object: the flags start clear again.
    d.dispatchNotice(e);
    EXPECT_EQ(calls, 2);
}

TEST(NoticeDispatcher, RefusesAnEmptyListener) {
    NoticeDispatcher d;
    try {
        d.addNoticeListener("e", nullptr);
        FAIL();
    } catch (const runtime::error::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "listener must not be empty");
    }
}
