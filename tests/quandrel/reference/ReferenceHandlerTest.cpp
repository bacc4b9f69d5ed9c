/*
 * Drives a ReferenceHandler directly, without any nodes: it is built from a callback and a list of
 * property names, then told through propertyChanged which property was set or cleared. The
 * callback hears only the moments when the whole group becomes complete or stops being so.
 */
#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <string>
#include <vector>

#include "quandrel/reference/ReferenceHandler.h"
#include "runtime/error/ArgumentError.h"

using quandrel::reference::ReferenceHandler;

namespace {

using tavimore::test::errorOf;

}  // namespace

TEST(ReferenceHandler, GroupOfThreeIsToldWhenItBecomesCompleteOrIncomplete) {
    std::vector<bool> calls;
    ReferenceHandler h([&](bool allSet) { calls.push_back(allSet); }, {"a", "b", "c"});
    struct Step {
        const char* property;
        bool isSet;
        std::vector<bool> callsAfter;
    };
    // `callsAfter` is the whole call history, not the calls of one step. Setting "c" completes the
    // group and adds true, clearing "b" adds false, and clearing "a" adds nothing because the
    // group is already incomplete.
    const Step steps[] = {
        {"a", true, {}},
        {"b", true, {}},
        {"c", true, {true}},
        {"b", false, {true, false}},
        {"a", false, {true, false}},
        {"b", true, {true, false}},
        {"a", true, {true, false, true}},
    };
    for (const Step& s : steps) {
        h.propertyChanged(s.property, s.isSet);
        EXPECT_EQ(calls, s.callsAfter) << s.property << (s.isSet ? " set" : " cleared");
    }
}

TEST(ReferenceHandler, SinglePropertyGroup) {
    std::vector<bool> calls;
    ReferenceHandler h([&](bool allSet) { calls.push_back(allSet); }, {"gameModel"});
    EXPECT_TRUE(h.isObservingProperty("gameModel"));
    EXPECT_FALSE(h.isObservingProperty("gameRules"));
    h.propertyChanged("gameModel", true);
    h.propertyChanged("gameModel", false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST(ReferenceHandler, Errors) {
    // The repeated name is refused by the constructor, before any property is reported.
    EXPECT_EQ(errorOf([] { ReferenceHandler([](bool) {}, {"x", "y", "x"}); }),
              "ArgumentError: property 'x' is already being observed");
    ReferenceHandler h([](bool) {}, {"a", "b"});
    EXPECT_EQ(errorOf([&] { h.propertyChanged("z", true); }), "ArgumentError: property 'z' is not being observed");
    EXPECT_EQ(errorOf([&] { h.propertyChanged("a", false); }), "Error: unsetting an already unset property");
    h.propertyChanged("a", true);
    h.propertyChanged("a", true);  // incomplete group: nothing
    h.propertyChanged("b", true);
    // Both properties are set by now, and a repeated set raises once the group is complete, unlike
    // the repeat of "a" above.
    EXPECT_EQ(errorOf([&] { h.propertyChanged("b", true); }), "Error: setting an already set property");
}
