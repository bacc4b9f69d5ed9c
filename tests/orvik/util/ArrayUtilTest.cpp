/*
 * Checks block copies, class and predicate searches, shuffling and swapping on the dynamic Array
 * type. Small arrays of one-letter strings are built by letters and joined again by text, so a
 * whole array is compared at once. The copy tests fix both the results and the order in which bad
 * arguments are reported. The shuffle tests pass a seeded generator and compare its seed
 * afterwards with a second generator advanced by hand, which ties down the number of draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/object/Equalable.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/random/Random.h"
#include "orvik/util/ArrayUtil.h"
#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassBuilder.h"
#include "runtime/geom/Point.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"

using orvik::object::ObjectUtil;
using orvik::random::Random;
using orvik::util::ArrayUtil;
using runtime::Array;
using runtime::Value;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace arrayutiltest {

// A Point with a class of its own, so that a search for the subclass and one for its base can give
// different answers.
class HexPoint : public runtime::geom::Point {
    ORVIK_CLASS(HexPoint)
public:
    using Point::Point;
};

ORVIK_DEFINE_CLASS(HexPoint, "tests.arrayutil::HexPoint", runtime::geom::Point)

}  // namespace arrayutiltest

namespace {

using arrayutiltest::HexPoint;

// Makes one string element per byte, so it suits ASCII input only.
std::shared_ptr<Array> letters(const std::string& s) {
    auto a = std::make_shared<Array>();
    for (char c : s) a->push(Value(std::string(1, c)));
    return a;
}

// Shows an undefined element as an underscore, so unset slots stay visible in the joined text.
std::string text(const Array& a) {
    std::string out;
    for (const Value& v : a.items()) out += v.isUndefined() ? "_" : v.toString();
    return out;
}

TEST(ArrayUtil, OverlappingCopiesMoveIntact) {
    auto up = letters("abcd");
    // Source 0 to 2 and destination 1 to 3 overlap. Copying front to back would read overwritten
    // slots and give aaaa.
    ArrayUtil::arrayCopy(up.get(), 0, up.get(), 1, 3);
    EXPECT_EQ(text(*up), "aabc");

    auto down = letters("abcd");
    // Here the destination lies below the source, and copying back to front would give dddd.
    ArrayUtil::arrayCopy(down.get(), 1, down.get(), 0, 3);
    EXPECT_EQ(text(*down), "bcdd");

    auto still = letters("abcd");
    ArrayUtil::arrayCopy(still.get(), 1, still.get(), 1, 3);
    EXPECT_EQ(text(*still), "abcd");

    auto src = letters("xyz");
    auto dst = letters("abcde");
    ArrayUtil::arrayCopy(src.get(), 1, dst.get(), 3, 2);
    EXPECT_EQ(text(*dst), "abcyz");
    EXPECT_EQ(text(*src), "xyz");
}

TEST(ArrayUtil, EmptyCopyAtTheEnds) {
    auto src = letters("abcd");
    auto dst = letters("ab");
    // Both positions equal the length of their array, one past the last element, which is allowed
    // as long as nothing is copied.
    ArrayUtil::arrayCopy(src.get(), 4, dst.get(), 2, 0);
    EXPECT_EQ(text(*dst), "ab");
}

TEST(ArrayUtil, DestinationNeverGrows) {
    auto src = letters("abc");
    auto dst = letters("xy");
    // The bounds are checked before the first write, so not even the two elements that would fit
    // are copied.
    EXPECT_ERROR(ArrayUtil::arrayCopy(src.get(), 0, dst.get(), 0, 3), RangeError, "Last destination element out of bounds");
    EXPECT_EQ(text(*dst), "xy");
}

// One failing call. The null flags replace an array by a null pointer, argumentError picks
// ArgumentError over RangeError, and message is the text expected.
struct CopyErrorCase {
    const char* what;
    bool nullSource;
    bool nullDestination;
    int32_t sourcePos;
    int32_t destinationPos;
    int32_t length;
    bool argumentError;
    const char* message;
};

TEST(ArrayUtil, BlockCopyChecksInTheirOrder) {
    // Source of length 4, destination of length 3.
    const CopyErrorCase cases[] = {
        {"null source", true, false, 0, 0, 1, true, "Source array must not be null"},
        {"null source first, before a negative length", true, false, 0, 0, -1, true, "Source array must not be null"},
        {"null source before null destination", true, true, -1, -1, -1, true, "Source array must not be null"},
        {"null destination", false, true, -1, -1, -1, true, "Destination array must not be null"},
        {"negative source index", false, false, -1, -1, -1, false, "Source index must be greater or equal to 0"},
        {"negative destination index", false, false, 0, -1, -1, false, "Destination index must be greater or equal to 0"},
        {"negative length", false, false, 9, 9, -1, false, "Length must be greater or equal to 0"},
        {"source overrun", false, false, 2, 9, 3, false, "Last source element out of bounds"},
        {"source overrun without overflow", false, false, 2147483647, 0, 2147483647, false,
         "Last source element out of bounds"},
        {"destination overrun", false, false, 0, 1, 3, false, "Last destination element out of bounds"},
        {"destination overrun without overflow", false, false, 0, 2147483647, 1, false,
         "Last destination element out of bounds"},
    };
    // Several rows break more than one rule, so the message shows which check comes first: the row
    // with 2 + 3 > 4 in the source also has a bad destination position 9, yet the source is
    // reported. In the two overflow rows the sum of position and length, such as 2147483647 + 1,
    // does not fit in 32 bits and must still count as out of bounds.
    for (const CopyErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto src = letters("abcd");
        auto dst = letters("xyz");
        auto call = [&] {
            ArrayUtil::arrayCopy(c.nullSource ? nullptr : src.get(), c.sourcePos, c.nullDestination ? nullptr : dst.get(),
                                 c.destinationPos, c.length);
        };
        if (c.argumentError) {
            EXPECT_ERROR(call(), ArgumentError, c.message);
        } else {
            EXPECT_ERROR(call(), RangeError, c.message);
        }
        EXPECT_EQ(text(*dst), "xyz");
    }
}

TEST(ArrayUtil, CopyOf) {
    auto src = letters("abc");
    auto longer = ArrayUtil::copyOf(*src, 5);
    EXPECT_EQ(longer->length(), 5u);
    EXPECT_EQ(text(*longer), "abc__");
    // The added slots are not just undefined but unset.
    EXPECT_FALSE(longer->isSet(3));
    EXPECT_NE(longer, src);

    auto shorter = ArrayUtil::copyOf(*src, 2);
    EXPECT_EQ(text(*shorter), "ab");
    EXPECT_EQ(ArrayUtil::copyOf(*src, 0)->length(), 0u);
    EXPECT_THROW(ArrayUtil::copyOf(*src, -1), RangeError);
}

TEST(ArrayUtil, SearchesByClass) {
    auto hex = std::make_shared<HexPoint>(1, 2);
    auto plain = std::make_shared<runtime::geom::Point>(3, 4);
    // The positions are 0 number, 1 string, 2 null, 3 undefined, 4 subclass, 5 base. Null and
    // undefined match none of the classes searched for.
    Array a{5, "x", nullptr, Value(), Value(hex), Value(plain)};
    // A base class finds instances of its subclasses.
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(a, runtime::geom::Point::staticClass()), 4);
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(a, HexPoint::staticClass()), 4);
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(a, runtime::BuiltinClasses::stringClass()), 1);
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(a, runtime::BuiltinClasses::numberClass()), 0);
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(a, orvik::object::Equalable::staticClass()), -1);
    EXPECT_EQ(ArrayUtil::indexOfValueOfClass(Array{}, runtime::geom::Point::staticClass()), -1);

    auto points = ArrayUtil::allValuesOfClass(a, runtime::geom::Point::staticClass());
    ASSERT_EQ(points->length(), 2u);
    EXPECT_EQ(points->get(0).get(), hex.get());
    EXPECT_EQ(points->get(1).get(), plain.get());

    // Appends to a given result and returns it.
    auto result = std::make_shared<Array>(std::initializer_list<Value>{"kept"});
    auto same = ArrayUtil::allValuesOfClass(a, HexPoint::staticClass(), result);
    EXPECT_EQ(same, result);
    ASSERT_EQ(result->length(), 2u);
    EXPECT_EQ(result->get(0).string(), "kept");
    EXPECT_EQ(result->get(1).get(), hex.get());
}

TEST(ArrayUtil, SearchByPredicate) {
    Array a{1, 4, 9, 16};
    EXPECT_EQ(ArrayUtil::indexOfValueMatchingCriteria(a, [](const Value& v) { return v.number() > 5; }), 2);
    EXPECT_EQ(ArrayUtil::indexOfValueMatchingCriteria(a, [](const Value& v) { return v.number() > 99; }), -1);
}

TEST(ArrayUtil, ShuffleDrawsFromTheEnd) {
    // Seed 9 draws 279806566 (1 mod 3) and then 3167539414 (0 mod 2).
    Random probe(9);
    EXPECT_EQ(probe.nextUnsignedInteger() % 3, 1u);
    // The probe has now made the two draws that a shuffle of three elements makes, so its seed is
    // the one the other generator must end on.
    EXPECT_EQ(probe.nextUnsignedInteger() % 2, 0u);

    auto a = letters("abc");
    Random r(9);
    ArrayUtil::shuffle(*a, &r);
    // Exchange 2 and 1: a c b; then 1 and 0: c a b.
    EXPECT_EQ(text(*a), "cab");
    EXPECT_EQ(r.seed(), probe.seed());
}

TEST(ArrayUtil, ShuffleUsesOneDrawPerElementButOne) {
    for (int n : {0, 1, 2, 7}) {
        auto a = std::make_shared<Array>();
        for (int i = 0; i < n; ++i) a->push(i);
        Random r(321), twin(321);
        ArrayUtil::shuffle(*a, &r);
        // Starting at 1 gives n - 1 draws, and none for the lengths 0 and 1.
        for (int i = 1; i < n; ++i) twin.nextUnsignedInteger();
        EXPECT_EQ(r.seed(), twin.seed()) << n;
        // Still a permutation.
        std::vector<bool> seen(static_cast<size_t>(n));
        // The call to at throws for a value outside 0 to n - 1. With n elements, all marks can
        // only be set if no value is lost or doubled.
        for (const Value& v : a->items()) seen.at(static_cast<size_t>(v.number())) = true;
        for (bool s : seen) EXPECT_TRUE(s);
    }
    auto clocked = letters("abcdef");
    // Without a generator the order cannot be foretold, so just the length is checked.
    ArrayUtil::shuffle(*clocked);
    EXPECT_EQ(clocked->length(), 6u);
}

TEST(ArrayUtil, Swap) {
    auto a = letters("abc");
    ArrayUtil::swap(*a, 0, 2);
    EXPECT_EQ(text(*a), "cba");
    ArrayUtil::swap(*a, 1, 1);
    EXPECT_EQ(text(*a), "cba");
    EXPECT_THROW(ArrayUtil::swap(*a, 0, 3), RangeError);
    EXPECT_THROW(ArrayUtil::swap(*a, -1, 0), RangeError);
}

}  // namespace
