// The edge cases of the object stream format, each through every form a
// document travels in (plain data, JSON text, the length-prefixed file).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "StreamTestUtil.h"
#include "orvik/object/streamtest/Colour.h"
#include "orvik/object/streamtest/Link.h"
#include "orvik/object/streamtest/Opaque.h"
#include "orvik/object/streamtest/Reals.h"
#include "runtime/Array.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"
#include "runtime/Vector.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/EOFError.h"
#include "runtime/error/TypeError.h"

using orvik::object::JsonData;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;
using namespace streamtest;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Holds no state of its own; it only lets each TEST_P below run once per Form, which transfer
// takes to carry the document from writer to reader.
class StreamForms : public ::testing::TestWithParam<Form> {};

// The form's name becomes the suffix of the test name, so it may hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(AllForms, StreamForms, ::testing::Values(Form::PlainData, Form::JSONText, Form::File),
                         [](const auto& info) { return std::string(formName(info.param)); });

// The link needs its index before its members are written, or its target could not name record 0
// while that record is still being filled. The reader likewise has to hand out the new object
// before its own target is complete.
TEST_P(StreamForms, SelfReferenceIsOneRecordHoldingItsOwnIndex) {
    auto a = std::make_shared<Link>("a");
    a->target = a;
    ObjectOutputStream out;
    out.writeObject(a, "root");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"tests.streamtest::Link","members":{"name":"a","target":)"
              R"({"objectIndex":0}}}],"globalKeys":{"root":{"objectIndex":0}}})");
    auto in = transfer(out, GetParam());
    auto back = in->readObjectAs<Link>("root");
    ASSERT_TRUE(back);
    EXPECT_NE(back, a);
    EXPECT_EQ(back->name, "a");
    // The link must lead to the object just read; a second object with equal members would not do.
    EXPECT_EQ(back->target.get(), back.get());
    a->target = nullptr;  // break the cycle of the source
    // The copy read back holds itself just as the source does, so it needs the same cut.
    back->target = nullptr;
}

// The second write of an instance adds a global key but no record: both keys name index 0. On
// reading, the record is built once and handed out for each key.
TEST_P(StreamForms, TwoGlobalKeysToOneInstanceReadBackAsOne) {
    auto a = std::make_shared<Link>("shared");
    ObjectOutputStream out;
    out.writeObject(a, "first");
    out.writeObject(a, "second");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"tests.streamtest::Link","members":{"name":"shared","target":)"
              R"({"thisIsANullObject":true}}}],"globalKeys":{"first":{"objectIndex":0},"second":{"objectIndex":0}}})");
    auto in = transfer(out, GetParam());
    // Keeping the first result in a variable holds the object alive, so the equal addresses below
    // cannot come from freed memory being used again.
    Value first = in->readObject("first");
    EXPECT_EQ(first.get(), in->readObject("second").get());
    EXPECT_EQ(first.get(), in->readObject("first").get());
}

// An Array is written as a record with its length first and then its elements under their decimal
// places, a null becoming a marker object.
TEST_P(StreamForms, ArrayWithNumberNullAndText) {
    auto arr = std::make_shared<runtime::Array>(std::initializer_list<Value>{1, nullptr, "text"});
    ObjectOutputStream out;
    out.writeObject(arr, "arr");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"Array","members":{"arrLength":3,"0":1,)"
              R"("1":{"thisIsANullObject":true},"2":"text"}}],"globalKeys":{"arr":{"objectIndex":0}}})");
    // The reader is a temporary that ends with this statement, so the array read has to stand on
    // its own afterwards.
    auto back = transfer(out, GetParam())->readObjectAs<runtime::Array>("arr");
    ASSERT_TRUE(back);
    // An assertion and not an expectation, so that the test stops before it reads places a shorter
    // array would not have.
    ASSERT_EQ(back->length(), 3u);
    EXPECT_EQ(back->get(0).number(), 1);
    EXPECT_TRUE(back->get(1).isNull());
    EXPECT_EQ(back->get(2).string(), "text");
}

// Unset places are left out of the record, while a place set to null is written with the marker.
// Here only 1 and 3 appear. Place 4 comes back solely because arrLength says 5, and the reader
// must leave 0, 2 and 4 unset and not fill them with null.
TEST_P(StreamForms, ArrayWithUnsetPlacesKeepsItsLength) {
    auto arr = std::make_shared<runtime::Array>(5);
    arr->set(1, "one");
    arr->set(3, nullptr);
    ObjectOutputStream out;
    out.writeObject(arr, "arr");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"Array","members":{"arrLength":5,"1":"one",)"
              R"("3":{"thisIsANullObject":true}}}],"globalKeys":{"arr":{"objectIndex":0}}})");
    auto back = transfer(out, GetParam())->readObjectAs<runtime::Array>("arr");
    ASSERT_EQ(back->length(), 5u);
    EXPECT_FALSE(back->isSet(0));
    EXPECT_EQ(back->get(1).string(), "one");
    EXPECT_FALSE(back->isSet(2));
    EXPECT_TRUE(back->get(3).isNull());
    EXPECT_FALSE(back->isSet(4));
}

// JSON has no numbers for NaN and the infinities, so each is written as an object with one marker
// key. They are allowed as members of a class and under global keys, in contrast to elements of
// arrays, dictionaries and plain objects.
TEST_P(StreamForms, NaNAndInfinitiesAsMembersAndGlobalKeys) {
    auto r = std::make_shared<Reals>();
    r->nan = kNaN;
    r->negInf = -kInf;
    r->posInf = kInf;
    r->real = 0.1;
    ObjectOutputStream out;
    out.writeObject(r, "reals");
    out.writeNumber(kNaN, "nan");
    out.writeNumber(-kInf, "negInf");
    // Goes through writeObject on purpose: a real passed as a general value must give the same
    // marker as writeNumber.
    out.writeObject(kInf, "posInf");
    std::string text = out.saveToJSONString();
    // The text is searched and not compared as a whole, so the test does not depend on the other
    // members of Reals.
    EXPECT_NE(text.find(R"("nan":{"thisIsNaN":true},"negInf":{"thisIsNegInf":true},"posInf":{"thisIsPosInf":true})"),
              std::string::npos)
        << text;
    auto in = transfer(out, GetParam());
    auto back = in->readObjectAs<Reals>("reals");
    // NaN is unequal even to itself, so an equality check would fail here on a correct result.
    EXPECT_TRUE(std::isnan(back->nan));
    EXPECT_EQ(back->negInf, -kInf);
    EXPECT_EQ(back->posInf, kInf);
    EXPECT_EQ(back->real, 0.1);
    EXPECT_TRUE(std::isnan(in->readNumber("nan")));
    EXPECT_EQ(in->readNumber("negInf"), -kInf);
    EXPECT_EQ(in->readNumber("posInf"), kInf);
    expectError<runtime::error::TypeError>([&] { in->readInt("nan"); }, "value for key 'nan' is not an int");
}

// A number written one way and read back with readInt and readUnsignedInt.
struct IntCase {
    // The two flags say which of the integer reads must accept the value; where one is false, that
    // read must throw.
    double value;
    bool asInt;
    bool asUint;
};

// Whether a number reads as an int or uint depends on its value, not on the call that wrote it:
// all cases go through writeNumber. 2147483648 is one above the int range and fits only a uint, -1
// fits only an int, and 4294967296 is one above the uint range and fits neither. 7.0 and -0.0 are
// whole and pass for both, while 5.5 is refused by both.
TEST_P(StreamForms, IntegerLimitsGoByValue) {
    const IntCase cases[] = {
        {2147483647, true, true},    {2147483648.0, false, true}, {-2147483648.0, true, false},
        {-1, true, false},           {4294967295.0, false, true}, {4294967296.0, false, false},
        {7.0, true, true},           {5.5, false, false},         {0, true, true},
        {-0.0, true, true},          {1e300, false, false},       {-2147483649.0, false, false},
    };
    ObjectOutputStream out;
    for (size_t i = 0; i < std::size(cases); ++i) out.writeNumber(cases[i].value, "k" + std::to_string(i));
    auto in = transfer(out, GetParam());
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(key);
        // The cast stands inside the branch because converting a double that lies outside the
        // target's range is undefined behaviour in C++; the same holds for the unsigned case
        // below.
        if (cases[i].asInt) {
            EXPECT_EQ(in->readInt(key), static_cast<int32_t>(cases[i].value));
        } else {
            expectError<runtime::error::TypeError>([&] { in->readInt(key); }, "value for key '" + key + "' is not an int");
        }
        if (cases[i].asUint) {
            EXPECT_EQ(in->readUnsignedInt(key), static_cast<uint32_t>(cases[i].value));
        } else {
            expectError<runtime::error::TypeError>([&] { in->readUnsignedInt(key); },
                                                   "value for key '" + key + "' is not an uint");
        }
    }
}

TEST_P(StreamForms, TypedWritesReadBackExactly) {
    auto r = std::make_shared<Reals>();
    // The limits are tried as members of a record here and again as global keys below, since both
    // ways have to keep them exact.
    r->smallest = std::numeric_limits<int32_t>::min();
    r->largest = std::numeric_limits<uint32_t>::max();
    r->flag = true;
    ObjectOutputStream out;
    out.writeObject(r, "r");
    out.writeInt(std::numeric_limits<int32_t>::max(), "int");
    out.writeUnsignedInt(std::numeric_limits<uint32_t>::max(), "uint");
    out.writeBoolean(false, "bool");
    // The text mixes characters that JSON must escape (quote, backslash, newline, tab) with
    // characters of two, three and four bytes in UTF-8. The last lies beyond the 16-bit range.
    out.writeString(Value("tekst \"quoted\" \\ \n\t\u00e9\u20ac\U0001F680"), "text");
    auto in = transfer(out, GetParam());
    auto back = in->readObjectAs<Reals>("r");
    EXPECT_EQ(back->smallest, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(back->largest, std::numeric_limits<uint32_t>::max());
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(in->readInt("int"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(in->readUnsignedInt("uint"), std::numeric_limits<uint32_t>::max());
    EXPECT_FALSE(in->readBoolean("bool"));
    EXPECT_EQ(in->readString("text"), "tekst \"quoted\" \\ \n\t\u00e9\u20ac\U0001F680");
    // The typed reads do not convert: a number is no Boolean and no String, even though it has a
    // text form, and a text is no Number.
    expectError<runtime::error::TypeError>([&] { in->readBoolean("int"); }, "value for key 'int' is not a Boolean");
    expectError<runtime::error::TypeError>([&] { in->readNumber("text"); }, "value for key 'text' is not a Number");
    expectError<runtime::error::TypeError>([&] { in->readString("int"); }, "value for key 'int' is not a String");
}

// A written null is a value: its key exists and reads as null, while a key never written is an
// error. The typed reads differ on it, for readString refuses the marker that writeString itself
// produced, and readObjectAs gives a null pointer.
TEST_P(StreamForms, NullMarkerCountsAsAValue) {
    ObjectOutputStream out;
    out.writeString(nullptr, "s");
    out.writeObject(nullptr, "o");
    // Undefined is written with the null marker, so the difference between the two is lost on
    // reading.
    out.writeObject(Value::undefined(), "u");
    auto in = transfer(out, GetParam());
    for (const char* key : {"s", "o", "u"}) {
        EXPECT_TRUE(in->hasKey(key)) << key;
        EXPECT_TRUE(in->readObject(key).isNull()) << key;
    }
    expectError<runtime::error::TypeError>([&] { in->readString("s"); }, "value for key 's' is not a String");
    EXPECT_EQ(in->readObjectAs<Link>("o"), nullptr);
    EXPECT_FALSE(in->hasKey("missing"));
    expectError<runtime::error::ArgumentError>([&] { in->readObject("missing"); },
                                               "object for key 'missing' does not exist");
}

// A literal null in the JSON is not the null marker. It counts as if the key were absent, with the
// same error as for an unknown key.
TEST(ObjectStream, JsonNullIsNoValue) {
    auto in = ObjectInputStream::readFromJSONString(R"({"serializedObjects":[],"globalKeys":{"j":null}})");
    EXPECT_FALSE(in->hasKey("j"));
    expectError<runtime::error::ArgumentError>([&] { in->readObject("j"); }, "object for key 'j' does not exist");
}

// A constant is written inline at each use, with its identifier and class, and takes no record. So
// the array gets index 0 although the colour was written before it, and Blue appears twice in
// full.
TEST_P(StreamForms, EnumerationConstantsComeBackAsTheConstants) {
    auto arr = std::make_shared<runtime::Array>(std::initializer_list<Value>{Colour::Blue(), Colour::Blue()});
    ObjectOutputStream out;
    out.writeObject(Colour::Green(), "colour");
    out.writeObject(arr, "arr");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"Array","members":{"arrLength":2,)"
              R"("0":{"thisIsAnEnum":"Blue","className":"tests.streamtest::Colour"},)"
              R"("1":{"thisIsAnEnum":"Blue","className":"tests.streamtest::Colour"}}}],)"
              R"("globalKeys":{"colour":{"thisIsAnEnum":"Green","className":"tests.streamtest::Colour"},)"
              R"("arr":{"objectIndex":0}}})");
    auto in = transfer(out, GetParam());
    // Addresses are compared because a constant must come back as the one existing instance, not
    // as an equal object.
    EXPECT_EQ(in->readObject("colour").get(), Colour::Green().get());
    auto back = in->readObjectAs<runtime::Array>("arr");
    EXPECT_EQ(back->get(0).get(), Colour::Blue().get());
    EXPECT_EQ(back->get(1).get(), Colour::Blue().get());
}

// An unknown identifier does not make the document unreadable: the key still exists and its value
// is null. Identifiers are matched by exact case, so "green" does not find Green.
TEST(ObjectStream, EnumerationIdentifierNoLongerDeclaredReadsAsNull) {
    auto in = ObjectInputStream::readFromJSONString(
        R"({"serializedObjects":[],"globalKeys":{)"
        R"("gone":{"thisIsAnEnum":"Purple","className":"tests.streamtest::Colour"},)"
        R"("case":{"thisIsAnEnum":"green","className":"tests.streamtest::Colour"},)"
        R"("red":{"thisIsAnEnum":"Red","className":"tests.streamtest::Colour"}}})");
    EXPECT_TRUE(in->hasKey("gone"));
    EXPECT_TRUE(in->readObject("gone").isNull());
    EXPECT_TRUE(in->readObject("case").isNull());
    EXPECT_EQ(in->readObject("red").get(), Colour::Red().get());
}

// A marker counts by being there, whatever its value, and where an object holds several, a fixed
// order decides. The null marker wins over NaN in a, negative infinity over positive in b, and
// positive infinity over the record index in c, so index 7 does no harm although the document has
// no records.
TEST(ObjectStream, MarkersGoByPresenceInTheirOrder) {
    auto in = ObjectInputStream::readFromJSONString(
        R"({"serializedObjects":[],"globalKeys":{)"
        R"("a":{"thisIsNaN":false,"thisIsANullObject":0},)"
        R"("b":{"thisIsPosInf":null,"thisIsNegInf":"x"},)"
        R"("c":{"objectIndex":7,"thisIsPosInf":true}}})");
    EXPECT_TRUE(in->readObject("a").isNull());
    EXPECT_EQ(in->readNumber("b"), -kInf);
    EXPECT_EQ(in->readNumber("c"), kInf);
}

// Both containers keep the order in which keys were set, in the text and after reading. Putting
// zeta ahead of alpha would reveal any sorting.
TEST_P(StreamForms, DictionariesAndPlainObjectsKeepTheirKeys) {
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set("zeta", 1);
    dict->set("alpha", Colour::Red());
    auto plain = std::make_shared<runtime::PlainObject>();
    plain->set("dict", dict);
    plain->set("text", "t");
    plain->set("none", nullptr);
    ObjectOutputStream out;
    out.writeObject(plain, "plain");
    // The plain object is record 0 and the dictionary it holds is record 1: an object takes its
    // number when it is first reached, ahead of what it contains.
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[{"className":"Object","members":{"dict":{"objectIndex":1},)"
              R"("text":"t","none":{"thisIsANullObject":true}}},)"
              R"({"className":"Dictionary","members":{"zeta":1,)"
              R"("alpha":{"thisIsAnEnum":"Red","className":"tests.streamtest::Colour"}}}],)"
              R"("globalKeys":{"plain":{"objectIndex":0}}})");
    auto back = transfer(out, GetParam())->readObjectAs<runtime::PlainObject>("plain");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    // The position in entries is checked besides the look-up by key, since a look-up alone would
    // not show a changed order.
    EXPECT_EQ(back->entries()[0].first, "dict");
    EXPECT_EQ(back->get("text").string(), "t");
    EXPECT_TRUE(back->get("none").isNull());
    auto d = back->get("dict").as<runtime::Dictionary>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->get("zeta").number(), 1);
    EXPECT_EQ(d->get("alpha").get(), Colour::Red().get());
    EXPECT_EQ(d->entries()[0].first.string(), "zeta");
}

// The three built-in containers refuse these reals as elements, where members of a class and
// global keys would take them with a marker. Each attempt uses a writer of its own, so no failure
// can affect the next.
TEST(ObjectStream, ElementsRefuseNaNAndInfinities) {
    const std::string message = "impossible to save NaN, Infinity or -Infinity values";
    auto arr = std::make_shared<runtime::Array>(std::initializer_list<Value>{1, kNaN});
    expectError<runtime::error::ArgumentError>([&] { ObjectOutputStream().writeObject(arr, "arr"); }, message);
    auto dict = std::make_shared<runtime::Dictionary>();
    dict->set("x", kInf);
    expectError<runtime::error::ArgumentError>([&] { ObjectOutputStream().writeObject(dict, "d"); }, message);
    auto plain = std::make_shared<runtime::PlainObject>();
    plain->set("x", -kInf);
    expectError<runtime::error::ArgumentError>([&] { ObjectOutputStream().writeObject(plain, "p"); }, message);
}

TEST(ObjectStream, DictionaryKeysMustBeTexts) {
    auto dict = std::make_shared<runtime::Dictionary>();
    // The first key is valid, so the refusal can only come from the second: one good key is not
    // enough.
    dict->set("fine", 1);
    dict->set(2, 3);
    expectError<runtime::error::TypeError>([&] { ObjectOutputStream().writeObject(dict, "d"); },
                                           "all keys of serialized Dictionary has to be Strings");
}

// The error quotes the value's text form and the key under which it was being written. A Vector is
// refused as well, although it resembles an Array.
TEST(ObjectStream, ValuesThatCannotBeWritten) {
    auto check = [](const Value& v, const std::string& text) {
        ObjectOutputStream out;
        expectError<runtime::error::TypeError>(
            [&] { out.writeObject(v, "key"); },
            "value '" + text + "' for key 'key' is not an Array or Dictionary and does not implement 'Serializable'");
    };
    check(std::make_shared<Opaque>(), "opaque");
    check(Value(Link::staticClass()), "[class Link]");
    check(std::make_shared<runtime::Vector<double>>(), "[object Vector]");
    // An object without a class of its own is not plain data, and does not
    // make the plain objects written after it unwritable.
    struct Bare : runtime::Object {};
    // One writer serves both calls, because the point is that the failed write of Bare leaves it
    // able to write a plain object.
    ObjectOutputStream mixed;
    expectError<runtime::error::TypeError>(
        [&] { mixed.writeObject(std::make_shared<Bare>(), "bare"); },
        "value '[object Object]' for key 'bare' is not an Array or Dictionary and does not implement 'Serializable'");
    mixed.writeObject(std::make_shared<runtime::PlainObject>(), "plain");
    // An empty plain object still gets a full record, with its members empty.
    EXPECT_NE(mixed.saveToJSONString().find(R"({"className":"Object","members":{}})"), std::string::npos);
    // Inside a record the key is the member's.
    auto link = std::make_shared<Link>("l", std::make_shared<Opaque>());
    // The call passes 'root', but the error must name 'target', the key under which the value
    // itself was being written.
    ObjectOutputStream out;
    expectError<runtime::error::TypeError>(
        [&] { out.writeObject(link, "root"); },
        "value 'opaque' for key 'target' is not an Array or Dictionary and does not implement 'Serializable'");
}

// A number is not turned into text on the way in; its text form appears only inside the error.
TEST(ObjectStream, WriteStringTakesOnlyTextOrNull) {
    ObjectOutputStream out;
    expectError<runtime::error::TypeError>([&] { out.writeString(5, "n"); }, "value '5' for key 'n' is not a String");
}

// Each value goes through both a global key and an array element. The list has the smallest
// subnormal (5e-324), both signs of the largest double, and the neighbours on either side of the
// border between normal and subnormal. 9007199254740993 is 2^53 + 1, which a double cannot hold,
// so the literal is already 9007199254740992 before it is written.
TEST_P(StreamForms, FiniteRealsReadBackIdentical) {
    const double values[] = {0.1,
                             1e-7,
                             5e-324,
                             1.7976931348623157e308,
                             -1.7976931348623157e308,
                             2.2250738585072014e-308,
                             2.225073858507201e-308,
                             0.30000000000000004,
                             1e21,
                             1e-6,
                             123456789.123456789,
                             9007199254740993.0,
                             -9007199254740991.0,
                             1.5e300,
                             -2.5e-320,
                             3.0,
                             -0.0};
    ObjectOutputStream out;
    auto arr = std::make_shared<runtime::Array>();
    for (size_t i = 0; i < std::size(values); ++i) {
        out.writeNumber(values[i], "v" + std::to_string(i));
        arr->push(values[i]);
    }
    out.writeObject(arr, "arr");
    auto in = transfer(out, GetParam());
    auto back = in->readObjectAs<runtime::Array>("arr");
    for (size_t i = 0; i < std::size(values); ++i) {
        double got = in->readNumber("v" + std::to_string(i));
        double element = back->get(i).number();
        // -0.0 compares equal to 0, so it takes this branch and is checked by value alone.
        if (values[i] == 0) {
            EXPECT_EQ(got, 0);  // the sign of zero may go
            EXPECT_EQ(element, 0);
        } else {
            // Comparing the bytes asks for the same bits, so an error of one unit in the last
            // place already fails.
            EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << values[i];
            EXPECT_EQ(std::memcmp(&element, &values[i], sizeof got), 0) << values[i];
        }
    }
}

// Whole values lose their decimal point and -3e15 is spelt out in digits, while 1e21 takes an
// exponent with a plus sign. A negative zero is written as plain 0, which is why its sign does not
// survive a round trip.
TEST(ObjectStream, NumbersAreWrittenInTheirShortestForm) {
    ObjectOutputStream out;
    out.writeNumber(5.0, "a");
    out.writeNumber(-3e15, "b");
    out.writeNumber(0.1, "c");
    out.writeNumber(1e-7, "d");
    out.writeNumber(1e21, "e");
    out.writeNumber(-0.0, "f");
    out.writeNumber(123456789012.5, "g");
    EXPECT_EQ(out.saveToJSONString(),
              R"({"serializedObjects":[],"globalKeys":{"a":5,"b":-3000000000000000,"c":0.1,"d":1e-7,)"
              R"("e":1e+21,"f":0,"g":123456789012.5}})");
}

TEST(ObjectStream, ShortFileIsTheEndOfFileError) {
    ObjectOutputStream out;
    out.writeInt(1, "one");
    std::string path = tempFile("short.json");
    out.saveToFile(path);
    std::string bytes;
    {
        // The enclosing block closes the file before the loop below overwrites it.
        std::ifstream f(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    const std::string eof = "Error #2030: End of file was encountered.";
    // The cuts run from one byte short of the whole down to an empty file, and all must give the
    // same error. Each starts from the bytes kept in memory, not from the file the previous turn
    // shortened.
    for (size_t keep : {bytes.size() - 1, size_t{5}, size_t{4}, size_t{3}, size_t{0}}) {
        SCOPED_TRACE(keep);
        {
            // Leaving the block flushes and closes the file, so the reader sees exactly the bytes
            // kept.
            std::ofstream f(path, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(keep));
        }
        expectError<runtime::error::EOFError>([&] { ObjectInputStream::readFromFile(path); }, eof);
    }
    // Bytes after the document are ignored.
    {
        // The length at the start of the file tells the reader where the document ends, so what
        // follows is not taken for JSON.
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << bytes << "trailing bytes";
    }
    EXPECT_EQ(ObjectInputStream::readFromFile(path)->readInt("one"), 1);
}

}  // namespace
