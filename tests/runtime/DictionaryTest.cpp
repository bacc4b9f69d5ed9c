/*
 * Checks which keys the dictionary treats as the same, NaN included, and in what order it lists
 * its entries.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "runtime/Array.h"
#include "runtime/Dictionary.h"

using runtime::Dictionary;
using runtime::Value;

namespace {

TEST(Dictionary, PrimitiveKeysByValueObjectKeysByIdentity) {
    Dictionary d;
    auto k1 = std::make_shared<runtime::Array>();
    auto k2 = std::make_shared<runtime::Array>();
    d.set(Value(k1), 1);
    d.set(Value(k2), 2);
    d.set(5, "five");
    d.set(5.0, "five again");
    d.set("5", "text");
    d.set(true, "yes");
    // Six writes leave five entries: 5 and 5.0 are the same number, so the second replaces the
    // first, while the text "5" is a key of its own.
    EXPECT_EQ(d.size(), 5u);
    EXPECT_EQ(d.get(Value(k1)).number(), 1);
    EXPECT_EQ(d.get(Value(k2)).number(), 2);
    EXPECT_EQ(d.get(5).string(), "five again");
    EXPECT_EQ(d.get("5").string(), "text");
    // Another empty array has equal contents but is a different object, so it finds nothing.
    EXPECT_TRUE(d.get(Value(std::make_shared<runtime::Array>())).isUndefined());
    EXPECT_TRUE(d.get(false).isUndefined());
}

TEST(Dictionary, NaNIsOneKeyOfItsOwn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Dictionary d;
    d.set(0, "zero");
    d.set(5, "five");
    d.set(nan, "nan");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.get(0).string(), "zero");
    EXPECT_EQ(d.get(5).string(), "five");
    EXPECT_EQ(d.get(nan).string(), "nan");
    // The sign of a NaN makes no difference, so this overwrites the existing entry.
    d.set(-nan, "nan again");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_TRUE(d.remove(nan));
    EXPECT_EQ(d.get(5).string(), "five");
    EXPECT_TRUE(d.get(nan).isUndefined());
}

TEST(Dictionary, KeysInInsertionOrder) {
    Dictionary d;
    d.set("b", 1);
    d.set("a", 2);
    d.set("c", 3);
    d.remove("a");
    // Removing a key gives up its place, so adding "a" again puts it last.
    d.set("a", 4);
    ASSERT_EQ(d.entries().size(), 3u);
    EXPECT_EQ(d.entries()[0].first.string(), "b");
    EXPECT_EQ(d.entries()[1].first.string(), "c");
    EXPECT_EQ(d.entries()[2].first.string(), "a");
}

}  // namespace
