/*
 * Pins down how ObjectUtil compares, orders, hashes and names values. Four small classes, with
 * all, one or none of the value protocols, are registered with the runtime and used beside its own
 * arrays, vectors, dictionaries and geometry types. Short helpers wrap fresh objects into values,
 * and tables of labelled rows feed them to equals, compare and hashCode, where a failing row
 * reports its label. Separate tests cover what a table can't show: which side is asked, which
 * pairs are refused, and how identity and class names are found.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "orvik/object/Comparable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dictionary.h"
#include "runtime/Number.h"
#include "runtime/PlainObject.h"
#include "runtime/String.h"
#include "runtime/Vector.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using orvik::object::ObjectUtil;
using runtime::Array;
using runtime::Value;
using runtime::error::TypeError;

namespace objecttest {

// A value class with all three value protocols.
class Money : public runtime::Object,
              public orvik::object::Equalable,
              public orvik::object::Hashable,
              public orvik::object::Comparable {
    ORVIK_CLASS(Money)
public:
    Money() = default;
    explicit Money(int32_t amount) : amount(amount) {}
    bool equals(const Value& other) const override {
        // The cast gives null for anything that is not a Money, which makes the answer false. A
        // subclass passes, so Money(5) equals BigMoney(5).
        auto m = other.as<Money>();
        return m && m->amount == amount;
    }
    // Built from the same field as equals, so equal amounts give equal hashes; an amount of 3
    // gives 21.
    int32_t hashCode() const override { return amount * 7; }
    // Returns the difference and not just its sign, which lets the Compare table see that the
    // result is passed through unchanged: 5 against 3 gives 2.
    int32_t compareTo(const Value& other) const override { return amount - other.cast<Money>()->amount; }
    // This text appears in the error messages that CompareRefusesUnorderedPairs expects.
    std::string toString() const override { return "Money(" + std::to_string(amount) + ")"; }
    int32_t amount = 0;
};

// Adds nothing to Money but its own class. It serves to show equality across a subclass and that
// getClass reports the exact class.
class BigMoney : public Money {
    ORVIK_CLASS(BigMoney)
public:
    using Money::Money;
};

// Equal to everything it is asked about.
class Wildcard : public runtime::Object, public orvik::object::Equalable {
    ORVIK_CLASS(Wildcard)
public:
    // Since the answer is true for any argument, the result of a comparison reveals which side was
    // asked and whether it was asked at all.
    bool equals(const Value&) const override { return true; }
};

// No protocols at all.
class Thing : public runtime::Object {
    ORVIK_CLASS(Thing)
};

// The registered name is what lookups see, and it differs from the C++ namespace. The protocols
// are listed here in addition to the C++ base classes, so a change to one list needs the same
// change in the other.
ORVIK_DEFINE_CLASS(Money, "tests.objectutil::Money", runtime::Object,
                   .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Hashable>()
                       .implements<orvik::object::Comparable>())
ORVIK_DEFINE_CLASS(BigMoney, "tests.objectutil::BigMoney", Money)
ORVIK_DEFINE_CLASS(Wildcard, "tests.objectutil::Wildcard", runtime::Object, .implements<orvik::object::Equalable>())
ORVIK_DEFINE_CLASS(Thing, "Thing", runtime::Object)

}  // namespace objecttest

namespace {

using objecttest::BigMoney;
using objecttest::Money;
using objecttest::Thing;
using objecttest::Wildcard;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Value arr(std::initializer_list<Value> items) {
    return Value(std::make_shared<Array>(items));
}

// The element type is named at the call, so the same literals can fill vectors of different types:
// vec<double>({1, 2}) and vec<int32_t>({1, 2}).
template <class T>
Value vec(std::initializer_list<T> items) {
    return Value(std::make_shared<runtime::Vector<T>>(items));
}

Value dict(std::initializer_list<std::pair<Value, Value>> entries) {
    auto d = std::make_shared<runtime::Dictionary>();
    for (const auto& [k, v] : entries) d->set(k, v);
    return Value(d);
}

Value point(double x, double y) {
    return Value(std::make_shared<runtime::geom::Point>(x, y));
}

Value rect(double x, double y, double w, double h) {
    return Value(std::make_shared<runtime::geom::Rectangle>(x, y, w, h));
}

// Every call makes a new object, so two equal results of money(5) can't be explained by identity.
Value money(int32_t amount) {
    return Value(std::make_shared<Money>(amount));
}

// The order of a and b matters, since equals asks the first one; several rows therefore appear
// both ways round.
struct EqualsCase {
    const char* what;
    Value a;
    Value b;
    bool expected;
};

TEST(ObjectUtil, Equals) {
    // These two objects are kept in variables because some rows need one instance in two places:
    // thing on both sides, sharedKey in two dictionaries.
    Value thing(std::make_shared<Thing>());
    Value sharedKey(std::make_shared<Thing>());
    // Nothing is converted: 5 is not "5", true is not 1, and null is not a missing value. Arrays,
    // vectors, dictionaries, points and rectangles go by content, while other objects without a
    // protocol go by identity. Vectors may differ in element type, but an array and a vector are
    // never equal. A null entry differs from an absent one in both directions, so comparing the
    // values found under one side's keys is not enough.
    const EqualsCase cases[] = {
        {"NaN and NaN", kNaN, kNaN, false},
        {"5 and 5.0", 5, 5.0, true},
        {"0 and -0", 0.0, -0.0, true},
        {"number 5 and text 5", 5, "5", false},
        {"null and null", nullptr, nullptr, true},
        {"missing and missing", Value(), Value(), true},
        {"null and missing", nullptr, Value(), false},
        {"true and true", true, true, true},
        {"true and false", true, false, false},
        {"true and 1", true, 1, false},
        {"texts of one content", "abc", std::string("abc"), true},
        {"texts abc and abd", "abc", "abd", false},
        {"null and an object", nullptr, thing, false},
        {"an object and null", thing, nullptr, false},
        {"an object and itself", thing, thing, true},
        {"two plain instances", thing, Value(std::make_shared<Thing>()), false},
        {"two empty plain objects", Value(std::make_shared<runtime::PlainObject>()),
         Value(std::make_shared<runtime::PlainObject>()), false},
        {"equal Equalables", money(5), money(5), true},
        {"unequal Equalables", money(5), money(6), false},
        {"an Equalable and its subclass", money(5), Value(std::make_shared<BigMoney>(5)), true},
        {"nested arrays", arr({1, arr({2})}), arr({1, arr({2})}), true},
        {"arrays differing deep down", arr({1, arr({2})}), arr({1, arr({3})}), false},
        {"arrays of other lengths", arr({1, 2}), arr({1, 2, 3}), false},
        {"arrays with unset and null", arr({Value()}), arr({nullptr}), false},
        {"arrays of equal Equalables", arr({money(1)}), arr({money(1)}), true},
        {"vectors", vec<double>({1, 2}), vec<double>({1, 2}), true},
        {"vectors of two element types", vec<double>({1, 2}), vec<int32_t>({1, 2}), true},
        {"vectors differing", vec<int32_t>({1, 2}), vec<int32_t>({1, 3}), false},
        {"an array and a vector", arr({1, 2}), vec<double>({1, 2}), false},
        {"a vector and an array", vec<double>({1, 2}), arr({1, 2}), false},
        {"dictionaries alike", dict({{"a", 1}, {"b", nullptr}}), dict({{"a", 1}, {"b", nullptr}}), true},
        {"null entry against a missing one", dict({{"a", 1}, {"b", nullptr}}), dict({{"a", 1}}), false},
        {"missing entry against a null one", dict({{"a", 1}}), dict({{"a", 1}, {"b", nullptr}}), false},
        {"dictionaries with one object key", dict({{sharedKey, 1}}), dict({{sharedKey, 1}}), true},
        {"dictionaries with two object keys", dict({{sharedKey, 1}}), dict({{Value(std::make_shared<Thing>()), 1}}), false},
        {"points alike", point(1, 2), point(1, 2), true},
        {"points differing", point(1, 2), point(2, 1), false},
        {"rectangles alike", rect(1, 2, 3, 4), rect(1, 2, 3, 4), true},
        {"rectangles differing", rect(1, 2, 3, 4), rect(1, 2, 3, 5), false},
        {"a point and a rectangle", point(1, 2), rect(1, 2, 0, 0), false},
        {"one class twice", Value(Money::staticClass()), Value(Money::staticClass()), true},
        {"two classes", Value(Money::staticClass()), Value(BigMoney::staticClass()), false},
    };
    for (const EqualsCase& c : cases) {
        EXPECT_EQ(ObjectUtil::equals(c.a, c.b), c.expected) << c.what;
    }
}

TEST(ObjectUtil, EqualsAsksOnlyTheFirstValue) {
    Value wild(std::make_shared<Wildcard>());
    // The same two objects give opposite answers when swapped: Wildcard accepts anything, while
    // Money's cast of a Wildcard gives null. Equality here is therefore not symmetric unless the
    // classes make it so.
    EXPECT_TRUE(ObjectUtil::equals(wild, money(1)));
    EXPECT_FALSE(ObjectUtil::equals(money(1), wild));
    // Both must be Equalable before the first is asked.
    EXPECT_FALSE(ObjectUtil::equals(wild, arr({})));
    EXPECT_FALSE(ObjectUtil::equals(wild, 5));
}

struct CompareCase {
    const char* what;
    Value a;
    Value b;
    // The exact result, not just its sign; for numbers and Comparables the size counts as well.
    int32_t expected;
};

TEST(ObjectUtil, Compare) {
    // Numbers give their difference without its fraction, so 0.5 and 0.2 differ by 0.3 and yield
    // 0. The result is held to 32 bits: 2147483648 - 0 wraps to the lowest integer, so the larger
    // number sorts first. A number and a text are compared as texts, which puts "12" before "5".
    // Arrays and vectors go by length first, then by the first element that differs: {1, 5}
    // against {1, 2} gives 5 - 2 = 3.
    const CompareCase cases[] = {
        {"0.5 and 0.2 cut to 0", 0.5, 0.2, 0},
        {"3 and 1", 3, 1, 2},
        {"1 and 3", 1, 3, -2},
        {"-0.9 and 0", -0.9, 0, 0},
        {"2^31 apart flips the sign", 2147483648.0, 0, -2147483647 - 1},
        {"NaN", kNaN, 1, 0},
        {"infinity", kInf, 1, 0},
        {"abc and abd", "abc", "abd", -1},
        {"abd and abc", "abd", "abc", 1},
        {"a prefix first", "ab", "abc", -1},
        {"equal texts", "abc", "abc", 0},
        {"no case folding", "B", "a", -1},
        {"number 12 and text 5", 12, "5", -1},
        {"text 5 and number 12", "5", 12, 1},
        {"number 5 and text 5", 5, "5", 0},
        {"number 1.5 and its text", 1.5, "1.5", 0},
        {"number 1e21 and its text", 1e21, "1e+21", 0},
        {"shorter array first, whatever the elements", arr({9, 9}), arr({1, 2, 3}), -1},
        {"longer array last", arr({1, 2, 3}), arr({9, 9}), 1},
        {"arrays by their first differing element", arr({1, 5}), arr({1, 2}), 3},
        {"equal arrays", arr({1, "a"}), arr({1, "a"}), 0},
        {"empty arrays", arr({}), arr({}), 0},
        {"vectors by length", vec<double>({1}), vec<double>({0, 0}), -1},
        {"vectors by element", vec<int32_t>({4, 1}), vec<int32_t>({4, 3}), -2},
        {"Comparables", money(5), money(3), 2},
        {"arrays of Comparables", arr({money(1)}), arr({money(4)}), -3},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(ObjectUtil::compare(c.a, c.b), c.expected) << c.what;
    }
}

TEST(ObjectUtil, CompareRefusesUnorderedPairs) {
    EXPECT_ERROR(ObjectUtil::compare(nullptr, nullptr), TypeError, "objects can not be compared - o1: null, o2: null");
    EXPECT_ERROR(ObjectUtil::compare(true, true), TypeError, "objects can not be compared - o1: true, o2: true");
    // A number can be ordered against a text but not against a boolean.
    EXPECT_ERROR(ObjectUtil::compare(1, false), TypeError, "objects can not be compared - o1: 1, o2: false");
    EXPECT_ERROR(ObjectUtil::compare(Value(), 1), TypeError, "objects can not be compared - o1: undefined, o2: 1");
    // One Comparable is not enough; the other side must be one as well.
    EXPECT_ERROR(ObjectUtil::compare(money(2), 2), TypeError, "objects can not be compared - o1: Money(2), o2: 2");
    EXPECT_ERROR(ObjectUtil::compare(arr({1}), vec<double>({1})), TypeError,
                 "objects can not be compared - o1: 1, o2: [object Vector]");
    Value thing(std::make_shared<Thing>());
    EXPECT_ERROR(ObjectUtil::compare(thing, thing), TypeError,
                 "objects can not be compared - o1: [object Thing], o2: [object Thing]");
    // Even an object compared with itself is refused, so identity is no shortcut to 0 as it is in
    // equals.
    Value p = point(1, 2);
    EXPECT_THROW(ObjectUtil::compare(p, p), TypeError);
    // Inside arrays too.
    EXPECT_ERROR(ObjectUtil::compare(arr({nullptr}), arr({nullptr})), TypeError,
                 "objects can not be compared - o1: null, o2: null");
}

struct HashCase {
    const char* what;
    Value v;
    int32_t expected;
};

TEST(ObjectUtil, HashCode) {
    // A text is hashed with factor 31: "abc" is 97 * 961 + 98 * 31 + 99 = 96354. Whole numbers
    // from -2147483648 to 4294967295 keep their low 32 bits, so 4294967295 gives -1. The other
    // finite rows match the whole part combined by exclusive or with a million times the value,
    // both cut to 32 bits: 1.5 gives 1 ^ 1500000 = 1500001, and -1.5 gives -1 ^ -1500000 =
    // 1499999. NaN, the infinities, null and missing values all give 0.
    const HashCase cases[] = {
        {"abc", "abc", 96354},
        {"empty text", "", 0},
        {"0.5", 0.5, 500000},
        {"1.5", 1.5, 1500001},
        {"-0.25", -0.25, -250000},
        {"-1.5", -1.5, 1499999},
        {"3.0", 3.0, 3},
        {"-7", -7, -7},
        {"-0", -0.0, 0},
        {"2147483648", 2147483648.0, -2147483647 - 1},
        {"4294967295", 4294967295.0, -1},
        {"-2147483648", -2147483648.0, -2147483647 - 1},
        {"4294967296, beyond the unsigned range", 4294967296.0, 0},
        {"-2147483649, below the signed range", -2147483649.0, -2146483649},
        {"1e20", 1e20, 1661992960},
        {"1e-7", 1e-7, 0},
        {"true", true, 1},
        {"false", false, 0},
        {"NaN", kNaN, 0},
        {"infinity", kInf, 0},
        {"minus infinity", -kInf, 0},
        {"null", nullptr, 0},
        {"missing", Value(), 0},
        {"Hashable", money(3), 21},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(ObjectUtil::hashCode(c.v), c.expected) << c.what;
    }
}

TEST(ObjectUtil, HashAgreesWithNumberEquality) {
    // Values that equals treats as the same number must share a hash, or a hashed lookup would
    // miss them. The C++ type a number came from must make no difference either.
    EXPECT_EQ(ObjectUtil::hashCode(5), ObjectUtil::hashCode(5.0));
    EXPECT_EQ(ObjectUtil::hashCode(Value(5u)), ObjectUtil::hashCode(Value(int64_t{5})));
    EXPECT_EQ(ObjectUtil::hashCode(0.0), ObjectUtil::hashCode(-0.0));
}

TEST(ObjectUtil, ContentEqualObjectsHashByIdentity) {
    // Several of these types are equal by content in the Equals table, yet they hash by identity.
    // Two equal arrays can thus have different hashes, so a hashed lookup by content can't rely on
    // this value for them.
    std::vector<Value> objects = {arr({1}), vec<double>({1}), dict({{"a", 1}}),
                                  Value(std::make_shared<runtime::PlainObject>()), point(1, 2), rect(1, 2, 3, 4),
                                  Value(std::make_shared<Thing>())};
    for (const Value& o : objects) {
        Value identity = ObjectUtil::memoryHashString(o);
        // The hash of such an object is the text hash of its identity string, which ties hashCode
        // to memoryHashString: changing the format of one changes the other.
        EXPECT_EQ(ObjectUtil::hashCode(o), runtime::String::hashCode(identity.string())) << o.toString();
        EXPECT_EQ(ObjectUtil::hashCode(o), ObjectUtil::hashCode(o)) << "stable";
    }
}

TEST(ObjectUtil, MemoryHashString) {
    // Null gives a null value and not a text, so a caller must check before reading the string.
    EXPECT_TRUE(ObjectUtil::memoryHashString(nullptr).isNull());
    Value a(std::make_shared<Thing>());
    // Both objects stay alive to the end of the test, so b can't occupy memory that a has given up
    // and end up with its identity.
    Value b(std::make_shared<Thing>());
    Value textA = ObjectUtil::memoryHashString(a);
    // The match covers the whole text: an @ followed by at least one lowercase hexadecimal digit.
    EXPECT_TRUE(std::regex_match(textA.string(), std::regex("@[0-9a-f]+")));
    EXPECT_EQ(textA.string(), ObjectUtil::memoryHashString(a).string());
    EXPECT_NE(textA.string(), ObjectUtil::memoryHashString(b).string());
}

TEST(ObjectUtil, GetClass) {
    // Class objects are compared by address, since each class has a single one. Null, a missing
    // value and a plain object all report Object.
    EXPECT_EQ(&ObjectUtil::getClass(nullptr), &runtime::Object::staticClass());
    EXPECT_EQ(ObjectUtil::getClass(nullptr).qualifiedName(), "Object");
    EXPECT_EQ(&ObjectUtil::getClass(Value()), &runtime::Object::staticClass());
    EXPECT_EQ(&ObjectUtil::getClass(5), &runtime::BuiltinClasses::numberClass());
    EXPECT_EQ(&ObjectUtil::getClass(0.5), &runtime::BuiltinClasses::numberClass());
    EXPECT_EQ(&ObjectUtil::getClass("x"), &runtime::BuiltinClasses::stringClass());
    EXPECT_EQ(&ObjectUtil::getClass(false), &runtime::BuiltinClasses::booleanClass());
    // A class used as a value reports the class of classes, not the class it stands for.
    EXPECT_EQ(&ObjectUtil::getClass(Value(Money::staticClass())), &runtime::BuiltinClasses::classClass());
    EXPECT_EQ(&ObjectUtil::getClass(arr({})), &Array::staticClass());
    EXPECT_EQ(&ObjectUtil::getClass(Value(std::make_shared<runtime::PlainObject>())), &runtime::Object::staticClass());
    // The exact class, not a base class.
    EXPECT_EQ(&ObjectUtil::getClass(Value(std::make_shared<BigMoney>(1))), &BigMoney::staticClass());
    EXPECT_EQ(&ObjectUtil::getClass(money(1)), &Money::staticClass());
}

TEST(ObjectUtil, GetFullClassName) {
    // The result is a value that may be null, so the checks below either turn it into text or ask
    // isNull.
    auto full = [](const std::string& name) { return ObjectUtil::getFullClassName(name); };
    // Qualified names pass unchanged, registered or not.
    EXPECT_EQ(full("orvik.collection::ArrayList").toString(), "orvik.collection::ArrayList");
    EXPECT_EQ(full("nowhere::Nothing").toString(), "nowhere::Nothing");
    // Short names are searched.
    EXPECT_EQ(full("Thing").toString(), "Thing");
    EXPECT_EQ(full("Array").toString(), "Array");
    EXPECT_EQ(full("Money").toString(), "tests.objectutil::Money");
    // No header for Random is included here; the search covers whatever classes the program has
    // registered.
    EXPECT_EQ(full("Random").toString(), "orvik.random::Random");
    EXPECT_TRUE(full("NoClassIsCalledThis").isNull());
    // A name one letter short of a registered one, at either end, matches nothing.
    EXPECT_TRUE(full("Mone").isNull());
    // The name tests.objectutil::Money ends in these letters too, so the search must match
    // everything after the "::" and not just any ending.
    EXPECT_TRUE(full("oney").isNull());
    EXPECT_TRUE(full("Thin").isNull());
    // "::" at the very start does not make a name qualified.
    EXPECT_TRUE(full("::Money").isNull());
    // What the search returns is a registered name.
    EXPECT_NE(runtime::ClassRegistry::instance().find(full("Money").string()), nullptr);
}

}  // namespace
