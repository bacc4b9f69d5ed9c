// Hostile and damaged documents found by fuzzing the readers, each as a small
// document: every one is refused with a clear error or read safely.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "StreamTestUtil.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMapEntry.h"
#include "orvik/collection/HashMap.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/object/streamtest/Link.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/SyntaxError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using orvik::object::JsonData;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using orvik::object::ObjectUtil;
using runtime::Value;
using runtime::error::RangeError;
using runtime::error::TypeError;
using stream_test_support::readDocument;

namespace {

std::string ref(size_t i) {
    return R"({"objectIndex":)" + std::to_string(i) + "}";
}

std::string document(const std::string& records, const std::string& globals = R"("value":{"objectIndex":0})") {
    return R"({"serializedObjects":[)" + records + R"(],"globalKeys":{)" + globals + "}}";
}

std::string record(const std::string& className, const std::string& members) {
    return R"({"className":")" + className + R"(","members":{)" + members + "}}";
}

// An array (record 0) whose elements are the n links of a chain (records 1
// to n, each naming the one before it under linkKey): read one by one, no
// link nests in another, yet the last link holds the whole chain. With
// headLast the array holds the head in its last place, otherwise in its
// first.
std::string chainDocument(size_t n, const std::string& linkClass, const std::string& linkKey, bool headLast,
                          const std::string& otherMembers = "") {
    std::string arrayMembers = R"("arrLength":)" + std::to_string(n);
    for (size_t k = 1; k <= n; ++k) {
        arrayMembers += ",\"" + std::to_string(headLast ? k - 1 : n - k) + "\":" + ref(k);
    }
    std::string records = record("Array", arrayMembers);
    for (size_t i = 1; i <= n; ++i) {
        std::string previous = i == 1 ? std::string(R"({"thisIsANullObject":true})") : ref(i - 1);
        records += "," + record(linkClass, otherMembers + R"(")" + linkKey + R"(":)" + previous);
    }
    return document(records);
}

TEST(HostileDocuments, LongChainsAreFreedWithoutRecursion) {
    // Finding 1: 14,000 links used to overflow the stack when freed.
    {
        Value chain = readDocument(chainDocument(20000, "Object", "next", true));
        ASSERT_EQ(chain.as<runtime::Array>()->length(), 20000u);
    }
    // Refused once the chain is built: the reader's own records free it.
    auto in = ObjectInputStream::readFromJSONString(chainDocument(20000, "Object", "next", false));
    EXPECT_THROW(in->readObjectAs<orvik::collection::HashMap>("value"), TypeError);
    in.reset();
    // Chains of map entries and tree entries outside any map.
    EXPECT_NO_THROW(readDocument(chainDocument(15000, "orvik.collection::HashMapEntry", "next", true,
                                               R"("key":1,"value":1,"hash":1,)")));
    EXPECT_NO_THROW(readDocument(chainDocument(15000, "orvik.collection::TreeMapEntry", "right", true,
                                               R"("key":1,"value":1,"left":{"thisIsANullObject":true},)"
                                               R"("parent":{"thisIsANullObject":true},"color":true,)")));
    // And a chain the program builds itself.
    Value nested;
    for (int i = 0; i < 100000; ++i) {
        nested = Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{nested}));
    }
}

TEST(HostileDocuments, WalksOfDeepGraphsStopWithARangeError) {
    // Finding 2: the text form, equality, hash and copies of a graph that
    // holds itself (or is deeper than any document) recurse no further than
    // a bounded depth.
    auto list = orvik::collection::ArrayList::create();
    list->add(Value(list));
    auto other = orvik::collection::ArrayList::create();
    other->add(Value(other));
    const std::string tooDeep = "value graph nested deeper than 1024 levels";
    EXPECT_EQ(list->toString(), "[(this Collection)]");
    EXPECT_ERROR(ObjectUtil::hashCode(Value(list)), RangeError, tooDeep);
    EXPECT_ERROR(ObjectUtil::equals(Value(list), Value(other)), RangeError, tooDeep);
    orvik::object::CloningContext context;
    EXPECT_ERROR(ObjectUtil::clone(Value(list), &context).get(), RangeError, tooDeep);
    list->clear();
    other->clear();

    Value deep;
    for (int i = 0; i < 2000; ++i) deep = Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{deep}));
    EXPECT_ERROR(deep.toString(), RangeError, tooDeep);
    Value shallow;
    for (int i = 0; i < 1000; ++i) shallow = Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{shallow}));
    EXPECT_NO_THROW(shallow.toString());
}

TEST(HostileDocuments, ClassCheckedReadsNameTheClassOnly) {
    // Finding 2: the type error of a class-checked read never prints the value.
    std::string text = document(record("Array", R"("arrLength":2,"0":"a","1":{"objectIndex":1})") + "," +
                                record("Array", R"("arrLength":1,"0":"b")"));
    EXPECT_ERROR(ObjectInputStream::readFromJSONString(text)->readObjectAs<orvik::collection::HashMap>("value"),
                 TypeError, "Type Coercion failed: cannot convert [object Array] (Array) to the requested class");
}

TEST(HostileDocuments, NoRecordOwnsItself) {
    // Finding 13 (and 2): such a cycle leaked, and its text form recursed.
    const std::string selfArray = record("Array", R"("arrLength":1,"0":{"objectIndex":0})");
    EXPECT_ERROR(readDocument(document(selfArray)), TypeError,
                 "malformed object stream document: record 0 holds record 0, which holds it");
    const std::string pair = record("Object", R"("x":{"objectIndex":1})") + "," +
                             record("Dictionary", R"("y":{"objectIndex":0})");
    EXPECT_ERROR(readDocument(document(pair)), TypeError,
                 "malformed object stream document: record 1 holds record 0, which holds it");
    const std::string selfList = record("orvik.collection::ArrayList", R"("size":1,"elementData":{"objectIndex":1})") +
                                 "," + record("Array", R"("arrLength":1,"0":{"objectIndex":0})");
    EXPECT_ERROR(readDocument(document(selfList)), TypeError,
                 "malformed object stream document: record 1 holds record 0, which holds it");
    // A cycle closed later, through an object first reached by a back link:
    // the entry c is read as d's parent, holds b, and b then takes c as its child.
    auto treeEntry = [](int key, const std::string& left, const std::string& right, const std::string& parent) {
        return record("orvik.collection::TreeMapEntry", R"("key":)" + std::to_string(key) + R"(,"value":1,"left":)" +
                                                            left + R"(,"right":)" + right + R"(,"parent":)" + parent +
                                                            R"(,"color":true)");
    };
    const std::string none = R"({"thisIsANullObject":true})";
    EXPECT_ERROR(readDocument(document(treeEntry(1, ref(1), ref(2), none) + "," + treeEntry(0, none, none, ref(2)) +
                                       "," + treeEntry(2, none, ref(0), ref(0)))),
                 TypeError, "malformed object stream document: record 0 holds record 2, which holds it");
    // The same when the cycle closes after the highest record it led to was
    // finished (tree entries whose parent links lead forward; found by fuzzing).
    EXPECT_ERROR(readDocument(R"({"serializedObjects":[{"className":"orvik.collection::TreeMap","members":{"comparator":{"thisIsANullObject":true},"root":{"objectIndex":1},"size":10}},{"className":"orvik.collection::TreeMapEntry","members":{"key":5,"value":1,"left":{"objectIndex":2},"right":{"objectIndex":7},"parent":{"thisIsANullObject":true},"color":true}},{"className":"orvik.collection::TreeMapEntry","members":{"key":3,"value":5,"left":{"objectIndex":3},"right":{"objectIndex":6},"parent":{"objectIndex":1},"color":false}},{"className":"orvik.collection::TreeMapEntry","members":{"key":1,"value":9,"left":{"objectIndex":4},"right":{"objectIndex":2},"parent":{"objectIndex":2},"color":true}},{"className":"orvik.collection::TreeMapEntry","members":{"key":0,"value":0,"left":{"thisIsANullObject":true},"right":{"thisIsANullObject":true},"parent":{"objectIndex":6},"color":false}},{"className":"orvik.collection::TreeMapEntry","members":{"key":2,"value":7,"left":{"thisIsANullObject":true},"right":{"thisIsANullObject":true},"parent":{"objectIndex":3},"color":false}},{"className":"orvik.collection::TreeMapEntry","members":{"key":4,"value":3,"left":{"thisIsANullObject":true},"right":{"thisIsANullObject":true},"parent":{"objectIndex":2},"color":true}},{"className":"orvik.collection::TreeMapEntry","members":{"key":9,"value":4,"left":{"objectIndex":5},"right":{"objectIndex":10},"parent":{"objectIndex":0},"color":false}},{"className":"orvik.collection::TreeMapEntry","members":{"key":8,"value":6,"left":{"objectIndex":9},"right":{"thisIsANullObject":true},"parent":{"objectIndex":7},"color":true}},{"className":"orvik.collection::TreeMapEntry","members":{"key":7,"value":8,"left":{"thisIsANullObject":true},"right":{"thisIsANullObject":true},"parent":{"objectIndex":8},"color":false}},{"className":"orvik.collection::TreeMapEntry","members":{"key":11,"value":2,"left":{"thisIsANullObject":true},"right":{"thisIsANullObject":true},"parent":{"objectIndex":8},"color":true}}],"globalKeys":{"value":{"objectIndex":7}}})"),
                 TypeError, "malformed object stream document: record 3 holds record 2, which holds it");
    // So would a game record holding itself; a member read as a back link
    // may still name the object itself.
    auto link = readDocument(document(record("tests.streamtest::Link", R"("name":"a","target":{"objectIndex":0})")))
                    .as<streamtest::Link>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target.get(), link.get());
    link->target = nullptr;
}

TEST(HostileDocuments, ARefusedRecordIsNeverHandedOut) {
    // Finding 7: a record whose read failed was given to the next key naming it.
    std::string text = document(record("tests.streamtest::Link", R"("name":7,"target":1)"),
                                R"("a":{"objectIndex":0},"b":{"objectIndex":0})");
    auto in = ObjectInputStream::readFromJSONString(text);
    EXPECT_ERROR(in->readObject("a"), TypeError, "value for key 'name' is not a String");
    EXPECT_ERROR(in->readObject("b"), TypeError, "malformed object stream document: record 0 could not be read");
}

TEST(HostileDocuments, TinyDocumentsHoldLittleMemory) {
    // Finding 8: 119 bytes used to hold 659 MB.
    EXPECT_ERROR(readDocument(document(record("Array", R"("arrLength":16777216)"))), RangeError,
                 "serialized Arrays hold more than 4132 unset places");
    EXPECT_ERROR(readDocument(document(record("Array", R"("arrLength":1,"16777215":1)"))), RangeError,
                 "serialized Arrays hold more than 4136 unset places");
}

TEST(HostileDocuments, NumbersBeyondTheRealsAreRefused) {
    // Finding 9: 2e308 read as Infinity, which the writer then refused.
    EXPECT_ERROR(ObjectInputStream::readFromJSONString(R"({"serializedObjects":[],"globalKeys":{"n":2e308}})"),
                 runtime::error::SyntaxError, "Error #1132: Invalid JSON parse input.");
    EXPECT_EQ(ObjectInputStream::readFromJSONString(R"({"serializedObjects":[],"globalKeys":{"n":1e-400}})")
                  ->readNumber("n"),
              0);
    JsonData plain = JsonData::parse(R"({"serializedObjects":[],"globalKeys":{"n":1}})");
    plain.document()["globalKeys"]["n"].SetDouble(std::numeric_limits<double>::infinity());
    EXPECT_ERROR(ObjectInputStream{std::move(plain)}, TypeError,
                 "malformed object stream document: a number lies beyond the reals");
}

TEST(HostileDocuments, OnlyRegularFilesAreRead) {
    // Finding 10: a FIFO without a writer blocked the reader for ever.
    std::string fifo = streamtest::tempFile("hostile.fifo");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_ERROR(ObjectInputStream::readFromFile(fifo), runtime::error::IOError, "Error #2038: File I/O Error.");
    ::unlink(fifo.c_str());
}

TEST(HostileDocuments, TextsAndKeysAreValidUtf8) {
    // Finding 11: an overlong NUL was one tree key with "\u0000" but another
    // hash key; a lone low surrogate passed where a lone high one failed.
    const std::string textError = "malformed object stream document: a text is not valid UTF-8";
    for (const std::string& bad : {std::string("\xC0\x80"), std::string(R"(\udc00)"), std::string("\xED\xA0\x80"),
                                  std::string("\xF4\x90\x80\x80"), std::string("a\x80")}) {
        SCOPED_TRACE(bad);
        EXPECT_ERROR(readDocument(document("", R"("value":")" + bad + R"(")")), TypeError, textError);
    }
    EXPECT_ERROR(readDocument(document("", R"("value":"\ud800")")), runtime::error::SyntaxError,
                 "Error #1132: Invalid JSON parse input.");
    EXPECT_ERROR(readDocument(document("", "\"k\xC0\x80\":1")), TypeError,
                 "malformed object stream document: a key is not valid UTF-8");
    // A class name with invalid bytes never reaches an error text.
    EXPECT_ERROR(readDocument(document(record("bad\xFF", ""))), TypeError, textError);
    // Valid texts, "\u0000" and supplementary characters included, read as written.
    EXPECT_EQ(readDocument(document("", R"("value":"a\u0000\ud83d\ude00é")")).string(),
              std::string("a\0\xF0\x9F\x98\x80\xC3\xA9", 8));
}

TEST(HostileDocuments, SavedFilesTakeTheUmaskAndRefuseReadOnlyTargets) {
    // Finding 15: new files were 0644 whatever the umask; a read-only file was replaced.
    ObjectOutputStream out;
    out.writeInt(1, "n");
    std::string file = streamtest::tempFile("umask.bin");
    ::unlink(file.c_str());
    mode_t old = ::umask(027);
    out.saveToFile(file);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    ObjectOutputStream other;
    other.writeInt(2, "n");
    EXPECT_ERROR(other.saveToFile(file), runtime::error::IOError, "Error #2038: File I/O Error.");
    EXPECT_EQ(ObjectInputStream::readFromFile(file)->readInt("n"), 1);
    ::chmod(file.c_str(), 0644);
    ::unlink(file.c_str());
}

}  // namespace
