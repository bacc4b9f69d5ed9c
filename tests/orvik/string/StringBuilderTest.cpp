/*
 * Checks a string builder that counts its contents in UTF-16 code units and lets its capacity be
 * read. The tests append, cut and grow, then compare length, capacity, single units and the
 * finished text. Reading the text trims the capacity to the length, so where the growth rule is
 * tested toString comes after the capacity checks. Failing calls are compared by message through
 * errorText.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvik/string/StringBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

using orvik::string::StringBuilder;
using runtime::error::RangeError;
using runtime::error::TypeError;

namespace {

// Runs f and gives back the message of the E it throws. If f returns normally the result is a text
// no expectation uses, so a missing error shows as a mismatch. An exception of another type is not
// caught here and fails the test through the framework.
template <class E, class F>
std::string errorText(F f) {
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    return "<no error>";
}

}  // namespace

TEST(StringBuilder, NewBuilderIsEmptyAndToStringTrims) {
    StringBuilder b;
    EXPECT_EQ(b.length(), 0);
    EXPECT_EQ(b.capacity(), 32);
    EXPECT_EQ(b.toString(), "");
    EXPECT_EQ(b.capacity(), 0);
    StringBuilder c(5);
    EXPECT_EQ(c.capacity(), 5);
}

TEST(StringBuilder, GrowthStep) {
    StringBuilder oneByOne;
    for (int i = 0; i < 40; ++i) {
        oneByOne.append("x");
    }
    // The 33rd unit does not fit into 32, so the capacity becomes twice the old one plus two: 32 *
    // 2 + 2 = 66.
    EXPECT_EQ(oneByOne.capacity(), 66);
    EXPECT_EQ(oneByOne.length(), 40);

    StringBuilder atOnce;
    atOnce.append(std::string(40, 'y'));
    EXPECT_EQ(atOnce.capacity(), 66);
    atOnce.append(std::string(94, 'y'));
    // 40 + 94 = 134 units are needed, which is just what the step 66 * 2 + 2 gives.
    EXPECT_EQ(atOnce.capacity(), 134);

    StringBuilder big;
    big.append(std::string(150, 'z'));
    // One step from 32 gives only 66, so the needed length itself becomes the capacity.
    EXPECT_EQ(big.capacity(), 150);
    EXPECT_EQ(big.length(), 150);
}

TEST(StringBuilder, EnsureCapacityAndTrimToSize) {
    StringBuilder b(10);
    b.ensureCapacity(10);
    EXPECT_EQ(b.capacity(), 10);
    b.ensureCapacity(11);
    EXPECT_EQ(b.capacity(), 22);
    b.ensureCapacity(-1);
    EXPECT_EQ(b.capacity(), 22);
    b.append("abc");
    b.trimToSize();
    EXPECT_EQ(b.capacity(), 3);
    EXPECT_EQ(b.toString(), "abc");
}

TEST(StringBuilder, SetLengthFillsWithZeroAndCuts) {
    StringBuilder b;
    b.append("ab");
    b.setLength(5);
    EXPECT_EQ(b.length(), 5);
    EXPECT_EQ(b.charCodeAt(0), 'a');
    EXPECT_EQ(b.charCodeAt(1), 'b');
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(b.charCodeAt(i), 0) << i;
    }
    b.setLength(1);
    EXPECT_EQ(b.length(), 1);
    EXPECT_EQ(b.toString(), "a");
    EXPECT_EQ(b.capacity(), 1);

    // Units cut away earlier are not seen again when the length grows back.
    StringBuilder c;
    c.append("xyz");
    c.setLength(1);
    c.setLength(3);
    EXPECT_EQ(c.charCodeAt(1), 0);
    EXPECT_EQ(c.charCodeAt(2), 0);
    EXPECT_EQ(c.toString(), std::string("x\0\0", 3));
}

TEST(StringBuilder, SetLengthGrowsWithTheLengthAsMinimum) {
    StringBuilder b(4);
    b.setLength(6);
    // 4 * 2 + 2 = 10 covers the length 6. From 10 the step gives 22, short of 100, so the next
    // capacity is exactly 100.
    EXPECT_EQ(b.capacity(), 10);
    b.setLength(100);
    EXPECT_EQ(b.capacity(), 100);
}

TEST(StringBuilder, RangeErrors) {
    StringBuilder b;
    b.append("ab");
    EXPECT_EQ(errorText<RangeError>([&] { b.setLength(-1); }), "newLength is below zero: -1");
    EXPECT_EQ(b.length(), 2);
    EXPECT_EQ(errorText<RangeError>([&] { b.charCodeAt(-1); }), "index out of bounds: -1");
    EXPECT_EQ(errorText<RangeError>([&] { b.charCodeAt(2); }), "index out of bounds: 2");
    EXPECT_EQ(errorText<RangeError>([] { StringBuilder(-3); }), "capacity is below zero: -3");
}

TEST(StringBuilder, AppendsTextFormsAsCodeUnits) {
    StringBuilder b;
    b.append("Kè").append(7).append(0.5).append(true).append(std::string("😀"));
    // The last character takes a surrogate pair, so it adds two units, at 10 and 11.
    EXPECT_EQ(b.length(), 2 + 1 + 3 + 4 + 2);
    EXPECT_EQ(b.charCodeAt(1), 0xE8);
    EXPECT_EQ(b.charCodeAt(10), 0xD83D);
    EXPECT_EQ(b.charCodeAt(11), 0xDE00);
    EXPECT_EQ(b.toString(), "Kè70.5true😀");
}

TEST(StringBuilder, AppendsAnotherBuilderAndItself) {
    auto other = std::make_shared<StringBuilder>();
    other->append("cd");
    StringBuilder b(2);
    b.append("ab").append(other);
    EXPECT_EQ(b.toString(), "abcd");

    auto self = std::make_shared<StringBuilder>(3);
    self->append("xyz");
    // Three units fill the capacity of 3, so the builder must grow while it is also the source
    // being read.
    self->append(self);
    EXPECT_EQ(self->length(), 6);
    EXPECT_EQ(self->toString(), "xyzxyz");
}

TEST(StringBuilder, AppendingNullIsATypeError) {
    StringBuilder b;
    b.append("a");
    EXPECT_EQ(errorText<TypeError>([&] { b.append(nullptr); }), "cannot append null to a StringBuilder");
    EXPECT_EQ(errorText<TypeError>([&] { b.append(runtime::Value::undefined()); }),
              "cannot append null to a StringBuilder");
    EXPECT_EQ(b.toString(), "a");
}

TEST(StringBuilder, IsARegisteredClass) {
    const runtime::ClassInfo* c = runtime::ClassRegistry::instance().find("orvik.string::StringBuilder");
    ASSERT_NE(c, nullptr);
    auto made = std::dynamic_pointer_cast<StringBuilder>(c->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->capacity(), 32);
    made->append("hi");
    EXPECT_EQ(runtime::Value(made).toString(), "hi");
}
