#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/String.h"

using runtime::String;

namespace {

// UTF-8 spellings of a few characters.
const std::string kEAcute = "\xC3\xA9";              // U+00E9
const std::string kD7FF = "\xED\x9F\xBF";            // U+D7FF, just below the surrogates
const std::string kE000 = "\xEE\x80\x80";            // U+E000, just above them
const std::string kFFFF = "\xEF\xBF\xBF";            // U+FFFF
const std::string kGrin = "\xF0\x9F\x98\x80";        // U+1F600 = D83D DE00
const std::string kLoneHigh = "\xED\xA0\xBD";        // lone D83D
const std::string kLoneLow = "\xED\xB8\x80";         // lone DE00

struct OrderCase {
    std::string a;
    std::string b;
    int expected;
};

TEST(String, OrderFollowsUtf16CodeUnits) {
    const OrderCase cases[] = {
        {"abc", "abd", -1},
        {"abd", "abc", 1},
        {"abc", "abc", 0},
        {"", "", 0},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {"", "a", -1},
        {"B", "a", -1},  // no case folding
        {"z", kEAcute, -1},
        {kEAcute, kFFFF, -1},
        // A supplementary character orders by its high surrogate D83D: after
        // U+D7FF but before U+E000 and U+FFFF, unlike code-point order.
        {kGrin, kFFFF, -1},
        {kFFFF, kGrin, 1},
        {kGrin, kE000, -1},
        {kGrin, kD7FF, 1},
        {kGrin, kGrin, 0},
        {"a" + kGrin, "a" + kGrin + "b", -1},
        // A lone high surrogate is a proper prefix of the pair that starts with it...
        {kLoneHigh, kGrin, -1},
        {kGrin, kLoneHigh, 1},
        // ...and what follows it is compared with the pair's low surrogate.
        {kLoneHigh + kE000, kGrin, 1},
        {kGrin, kLoneHigh + kE000, -1},
        {kLoneHigh + "x", kGrin, -1},
        {kLoneHigh + kLoneLow, kGrin, 0},
        {kLoneHigh + kLoneLow + "a", kGrin, 1},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(String::compare(c.a, c.b), c.expected) << "'" << c.a << "' vs '" << c.b << "'";
    }
}

TEST(String, OrderOfMalformedTextFollowsItsReplacementUnits) {
    // A cut-off sequence reads as U+FFFD per byte, which orders after U+20AC.
    EXPECT_EQ(String::compare("\xE2\x82", "\xE2\x82\xAC"), 1);
    EXPECT_EQ(String::compare("\xE2\x82\xAC", "\xE2\x82"), -1);
    EXPECT_EQ(String::compare("\xE2\x82", "\xE2\x82x"), -1);
    EXPECT_EQ(String::compare("\xFF", "\xEF\xBF\xBD"), 0);
}

// Every pair of texts made of these pieces orders as their UTF-16 forms do.
TEST(String, OrderAgreesWithUtf16Forms) {
    const std::vector<std::string> pieces = {"a", "b", "z", kEAcute, kD7FF, kE000, kFFFF, kGrin,
                                             kLoneHigh, kLoneLow, "\xE2\x82", "\xFF", "\xF0\x9F"};
    std::vector<std::string> texts = {""};
    for (const auto& p : pieces) texts.push_back(p);
    for (const auto& p : pieces) {
        for (const auto& q : pieces) texts.push_back(p + q);
    }
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            std::u16string ua = String::toUtf16(a), ub = String::toUtf16(b);
            int expected = ua < ub ? -1 : ub < ua ? 1 : 0;
            ASSERT_EQ(String::compare(a, b), expected) << "'" << a << "' vs '" << b << "'";
        }
    }
}

TEST(String, HashOverUtf16CodeUnits) {
    EXPECT_EQ(String::hashCode(""), 0);
    EXPECT_EQ(String::hashCode("abc"), 96354);
    EXPECT_EQ(String::hashCode(kEAcute), 0xE9);
    EXPECT_EQ(String::hashCode(kGrin), 31 * 0xD83D + 0xDE00);
    EXPECT_EQ(String::hashCode(kLoneHigh + kLoneLow), String::hashCode(kGrin));
    // Wraps at 32 bits.
    EXPECT_EQ(String::hashCode("polygenelubricants"), -2147483647 - 1);
    EXPECT_EQ(String::hashCode("Aa"), String::hashCode("BB"));
}

TEST(String, Utf16Conversions) {
    EXPECT_EQ(String::length16("abc"), 3u);
    EXPECT_EQ(String::length16(kGrin), 2u);
    EXPECT_EQ(String::toUtf16(kGrin), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(String::fromUtf16(u"a\xE9"), "a" + kEAcute);
    EXPECT_EQ(String::fromUtf16(std::u16string{0xD83D, 0xDE00}), kGrin);
    EXPECT_EQ(String::fromUtf16(std::u16string{0xD83D}), kLoneHigh);
    EXPECT_EQ(String::toUtf16(kLoneHigh), std::u16string{0xD83D});
    EXPECT_EQ(String::toUtf16("\xFF"), std::u16string{0xFFFD});
}

}  // namespace
