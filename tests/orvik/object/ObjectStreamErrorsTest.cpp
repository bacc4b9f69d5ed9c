// Documents from files and other devices may be anything: each malformed
// document gives one clear error of the runtime's kinds and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StreamTestUtil.h"
#include "orvik/object/streamtest/Link.h"
#include "orvik/object/streamtest/Reals.h"
#include "runtime/Array.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/ReferenceError.h"
#include "runtime/error/SyntaxError.h"
#include "runtime/error/TypeError.h"

using orvik::object::JsonData;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;
using namespace streamtest;

namespace {

enum class Kind { Plain, Argument, Range, Reference, Syntax, Type, IllegalOperation };

struct HostileCase {
    const char* name;
    std::string json;  // the whole document, or only its "serializedObjects" and "globalKeys" when split
    Kind kind;
    std::string message;
};

// A document with these records whose global key "a" is read.
std::string doc(const std::string& records, const std::string& a = R"({"objectIndex":0})") {
    return R"({"serializedObjects":[)" + records + R"(],"globalKeys":{"a":)" + a + "}}";
}

std::string record(const std::string& className, const std::string& members) {
    return R"({"className":")" + className + R"(","members":{)" + members + "}}";
}

void expectKind(Kind kind, const std::string& message, const std::function<void()>& fn) {
    using namespace runtime::error;
    switch (kind) {
        case Kind::Plain: expectError<Error>(fn, message); break;
        case Kind::Argument: expectError<ArgumentError>(fn, message); break;
        case Kind::Range: expectError<RangeError>(fn, message); break;
        case Kind::Reference: expectError<ReferenceError>(fn, message); break;
        case Kind::Syntax: expectError<SyntaxError>(fn, message); break;
        case Kind::Type: expectError<TypeError>(fn, message); break;
        case Kind::IllegalOperation: expectError<IllegalOperationError>(fn, message); break;
    }
}

const std::string kMalformed = "malformed object stream document: ";
const std::string kInvalid = "Error #1132: Invalid JSON parse input.";

std::vector<HostileCase> hostileCases() {
    const std::string link = "tests.streamtest::Link";
    const std::string colour = R"("className":"tests.streamtest::Colour")";
    std::string deep(100000, '[');
    return {
        {"NotJson", "{", Kind::Syntax, kInvalid},
        {"Empty", "", Kind::Syntax, kInvalid},
        {"TrailingText", doc("") + " x", Kind::Syntax, kInvalid},
        {"ZeroByteThenText", doc("") + std::string(1, '\0') + "x", Kind::Syntax, kInvalid},
        {"BadEscape", R"({"serializedObjects":[],"globalKeys":{"a":"\x"}})", Kind::Syntax, kInvalid},
        {"DeepJson", deep, Kind::Syntax, "JSON text nested deeper than 64 levels"},
        {"NotAnObject", "[]", Kind::Type, kMalformed + "the document is not a JSON object"},
        {"NoRecords", R"({"globalKeys":{}})", Kind::Type,
         kMalformed + R"(it needs the array "serializedObjects" and the object "globalKeys")"},
        {"GlobalsNotObject", R"({"serializedObjects":[],"globalKeys":[]})", Kind::Type,
         kMalformed + R"(it needs the array "serializedObjects" and the object "globalKeys")"},
        {"MissingRecord", doc(""), Kind::Type, kMalformed + "no record at index 0 for key 'a'"},
        {"NegativeIndex", doc(record("Array", R"("arrLength":0)"), R"({"objectIndex":-1})"), Kind::Type,
         kMalformed + "no record at index -1 for key 'a'"},
        {"FractionalIndex", doc(record("Array", R"("arrLength":0)"), R"({"objectIndex":0.5})"), Kind::Type,
         kMalformed + "no record at index 0.5 for key 'a'"},
        {"TextIndex", doc(record("Array", R"("arrLength":0)"), R"({"objectIndex":"0"})"), Kind::Type,
         kMalformed + "value for key 'a' is neither a marker nor a reference"},
        {"EmptyObjectValue", doc("", "{}"), Kind::Type,
         kMalformed + "value for key 'a' is neither a marker nor a reference"},
        {"ArrayValue", doc("", "[0]"), Kind::Type, kMalformed + "value for key 'a' is neither a marker nor a reference"},
        {"RecordNotObject", doc("7"), Kind::Type, kMalformed + "record 0 lacks its className or members"},
        {"RecordWithoutMembers", doc(R"({"className":"Array"})"), Kind::Type,
         kMalformed + "record 0 lacks its className or members"},
        {"ClassNameNotText", doc(R"({"className":1,"members":{}})"), Kind::Type,
         kMalformed + "record 0 lacks its className or members"},
        {"UnknownClass", doc(record("no.such::Thing", "")), Kind::Reference,
         "Error #1065: Variable no.such::Thing is not defined."},
        {"NotSerializable", doc(record("tests.streamtest::Opaque", "")), Kind::Type,
         "class '[class Opaque]' for key 'a' does not implement 'Serializable' (how is that even possible?)"},
        {"Interface", doc(record("orvik.object::Serializable", "")), Kind::Type,
         "class '[class Serializable]' for key 'a' does not implement 'Serializable' (how is that even possible?)"},
        {"EnumClassAsRecord", doc(record("tests.streamtest::Colour", "")), Kind::Type,
         "class '[class Colour]' for key 'a' does not implement 'Serializable' (how is that even possible?)"},
        {"NullInArray", doc(record("Array", R"("arrLength":1,"0":null)")), Kind::Type,
         kMalformed + "null value for key '0'"},
        {"NullInPlainObject", doc(record("Object", R"("x":null)")), Kind::Type, kMalformed + "null value for key 'x'"},
        {"NullInDictionary", doc(record("Dictionary", R"("x":null)")), Kind::Type,
         kMalformed + "null value for key 'x'"},
        {"ArrayKeyNotIndex", doc(record("Array", R"("arrLength":1,"x":1)")), Kind::Plain,
         "serialized Array member's key can not be converted to an index: x"},
        {"ArrayKeyNegative", doc(record("Array", R"("arrLength":1,"-1":1)")), Kind::Plain,
         "serialized Array member's key can not be converted to an index: -1"},
        {"ArrayKeyBeyondLimit", doc(record("Array", R"("arrLength":1,"16777216":1)")), Kind::Plain,
         "serialized Array member's key can not be converted to an index: 16777216"},
        {"ArrayKeyHuge", doc(record("Array", R"("arrLength":1,"99999999999999999999999":1)")), Kind::Plain,
         "serialized Array member's key can not be converted to an index: 99999999999999999999999"},
        {"ArrayLengthMissing", doc(record("Array", "")), Kind::Range,
         "serialized Array length is out of range: undefined"},
        {"ArrayLengthBeyondLimit", doc(record("Array", R"("arrLength":16777217)")), Kind::Range,
         "serialized Array length is out of range: 16777217"},
        {"ArrayLengthNegative", doc(record("Array", R"("arrLength":-1)")), Kind::Range,
         "serialized Array length is out of range: -1"},
        {"ArrayLengthFraction", doc(record("Array", R"("arrLength":1.5)")), Kind::Range,
         "serialized Array length is out of range: 1.5"},
        {"ArrayLengthText", doc(record("Array", R"("arrLength":"3")")), Kind::Range,
         "serialized Array length is out of range: 3"},
        {"ArrayLengthHugeNumber", doc(record("Array", R"("arrLength":1e300)")), Kind::Range,
         "serialized Array length is out of range: 1e+300"},
        // A number beyond the reals is refused by the parser.
        {"NumberBeyondReals", doc("", "1e400"), Kind::Syntax, kInvalid},
        {"EnumUnknownClass", doc("", R"({"thisIsAnEnum":"Red","className":"no.such::Colour"})"), Kind::Reference,
         "Error #1065: Variable no.such::Colour is not defined."},
        {"EnumOfNoEnumeration", doc("", R"({"thisIsAnEnum":"Red","className":"Array"})"), Kind::IllegalOperation,
         "initEnums() was not called for class Array"},
        {"EnumIdentifierNotText", doc("", R"({"thisIsAnEnum":1,)" + colour + "}"), Kind::Type,
         kMalformed + "enumeration marker for key 'a' lacks its identifier or class name"},
        {"EnumWithoutClass", doc("", R"({"thisIsAnEnum":"Red"})"), Kind::Type,
         kMalformed + "enumeration marker for key 'a' lacks its identifier or class name"},
        {"MemberMissingInRecord", doc(record(link, R"("name":"x")")), Kind::Argument,
         "object for key 'target' does not exist"},
        {"MemberOfWrongKind", doc(record(link, R"("name":5,"target":1)")), Kind::Type,
         "value for key 'name' is not a String"},
        {"NestedBadReference", doc(record(link, R"("name":"x","target":{"objectIndex":9})")), Kind::Type,
         kMalformed + "no record at index 9 for key 'target'"},
    };
}

class HostileDocuments : public ::testing::TestWithParam<HostileCase> {};

INSTANTIATE_TEST_SUITE_P(Table, HostileDocuments, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(HostileDocuments, GiveOneClearError) {
    const HostileCase& c = GetParam();
    expectKind(c.kind, c.message, [&] { ObjectInputStream::readFromJSONString(c.json)->readObject("a"); });
}

TEST(ObjectStreamErrors, UnreachedRecordsAreNeverBuilt) {
    auto in = ObjectInputStream::readFromJSONString(
        doc(record("no.such::Thing", "") + "," + record("Array", R"("arrLength":1,"0":"ok")"), R"({"objectIndex":1})"));
    EXPECT_EQ(in->readObjectAs<runtime::Array>("a")->get(0).string(), "ok");
}

TEST(ObjectStreamErrors, TypedReadOfObjectChecksTheClass) {
    ObjectOutputStream out;
    out.writeObject(std::make_shared<Reals>(), "r");
    out.writeInt(3, "n");
    auto in = ObjectInputStream::readFromJSONString(out.saveToJSONString());
    EXPECT_THROW(in->readObjectAs<Link>("r"), runtime::error::TypeError);
    EXPECT_THROW(in->readObjectAs<Link>("n"), runtime::error::TypeError);
    EXPECT_TRUE(in->readObjectAs<Reals>("r"));
}

// A chain of n links, written as text by hand so that its depth is not
// limited by the writer.
std::string chainText(int n) {
    std::string records;
    for (int i = 0; i < n; ++i) {
        if (i) records += ',';
        std::string target = i + 1 < n ? R"({"objectIndex":)" + std::to_string(i + 1) + "}" : R"({"thisIsANullObject":true})";
        records += record("tests.streamtest::Link", R"("name":"l)" + std::to_string(i) + R"(","target":)" + target);
    }
    return doc(records);
}

// Breaks a chain of links iteratively, so that releasing it cannot recurse.
void releaseChain(Value v) {
    while (auto l = v.as<Link>()) {
        v = l->target;
        l->target = nullptr;
    }
}

TEST(ObjectStreamErrors, DeepGraphsAreARangeErrorNotAStackOverflow) {
    const int limit = ObjectInputStream::kMaxDepth;
    {
        auto in = ObjectInputStream::readFromJSONString(chainText(limit));
        Value head = in->readObject("a");
        Value v = head;
        int count = 0;
        while (auto l = v.as<Link>()) {
            ++count;
            v = l->target;
        }
        EXPECT_EQ(count, limit);
        in.reset();
        releaseChain(head);
    }
    expectError<runtime::error::RangeError>(
        [&] { ObjectInputStream::readFromJSONString(chainText(100000))->readObject("a"); },
        "object stream document nested deeper than 1000 records");

    // The writer keeps the same limit, so what it writes can be read.
    auto head = std::make_shared<Link>("l0");
    auto tail = head;
    for (int i = 1; i < limit; ++i) {
        auto next = std::make_shared<Link>("l" + std::to_string(i));
        tail->target = next;
        tail = next;
    }
    {
        ObjectOutputStream out;
        out.writeObject(head, "a");
        releaseChain(ObjectInputStream::readFromJSONString(out.saveToJSONString())->readObject("a"));
    }
    tail->target = std::make_shared<Link>("one too many");
    expectError<runtime::error::RangeError>([&] { ObjectOutputStream().writeObject(head, "a"); },
                                            "object graph nested deeper than 1000 records");
    releaseChain(head);
}

TEST(ObjectStreamErrors, UnsetPlacesAreBoundedPerDocument) {
    // An allowance of 4096 unset places plus four per value of the document
    // (here 21 values): the first array takes most of it, the second's
    // places are too many.
    std::string records = record("Array", R"("arrLength":4000)") + "," + record("Array", R"("arrLength":1000)") + "," +
                          record("Array", R"("arrLength":2,"0":{"objectIndex":0},"1":{"objectIndex":1})");
    auto in = ObjectInputStream::readFromJSONString(doc(records, R"({"objectIndex":2})"));
    expectError<runtime::error::RangeError>([&] { in->readObject("a"); },
                                            "serialized Arrays hold more than 4180 unset places");
}

TEST(ObjectStreamErrors, FilledPlacesGiveTheirAllowanceBack) {
    // Members in reverse order first leave places unset, then fill them.
    std::string members = R"("arrLength":3,"2":"c","1":"b","0":"a")";
    auto in = ObjectInputStream::readFromJSONString(doc(record("Array", members)));
    auto arr = in->readObjectAs<runtime::Array>("a");
    ASSERT_EQ(arr->length(), 3u);
    EXPECT_EQ(arr->get(0).string(), "a");
    EXPECT_EQ(arr->get(2).string(), "c");
}

TEST(ObjectStreamErrors, ReaderRecoversItsRecordAfterAFailedNestedRead) {
    // A read that fails deep inside a record leaves the reader at the level
    // where the read began, so a caller that goes on reads the right members.
    auto in = ObjectInputStream::readFromJSONString(
        doc(record("tests.streamtest::Link", R"("name":"outer","target":{"objectIndex":1})") + "," +
            record("tests.streamtest::Link", R"("name":7,"target":1)")));
    EXPECT_THROW(in->readObject("a"), runtime::error::TypeError);
    // Back at the top level: the global key is found again.
    EXPECT_TRUE(in->hasKey("a"));
}

}  // namespace
