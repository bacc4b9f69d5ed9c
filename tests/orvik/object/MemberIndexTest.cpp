/*
 * Checks that look-ups by key in a rapidjson object give the position of the first member with
 * that key, or -1 when there is none. One MemberIndex is used for many look-ups in a growing
 * object, and must be reset before it serves another one. The last test checks the same rules
 * through the output and input streams, where a key written twice keeps its place and a key read
 * twice gives its first value.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvik/object/RapidJson.h"

#include "orvik/object/JsonData.h"
#include "orvik/object/MemberIndex.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

using orvik::object::JsonData;
using orvik::object::MemberIndex;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

std::string keyOf(int i) {
    return "key" + std::to_string(i);
}

// An object with `count` members "key0".."key<count-1>" (value i), then the
// duplicates given.
JsonData objectWith(int count, const std::string& duplicates = "") {
    // The duplicates text brings its own leading comma: a count of 2 with ,"key0":-1 gives
    // {"key0":0,"key1":1,"key0":-1}. With a count of 0 it must stay empty, or the text would not
    // parse.
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        text += "\"" + keyOf(i) + "\":" + std::to_string(i);
    }
    text += duplicates + "}";
    return JsonData::parse(text);
}

}  // namespace

TEST(MemberIndex, FindsTheFirstMemberOfAKeyInSmallAndLargeObjects) {
    for (int count : {0, 1, 7, 8, 9, 300}) {
        JsonData data = objectWith(count, count ? ",\"key0\":-1" : "");
        MemberIndex index;
        // Going downwards, the first look-up asks for the last distinct key. At key0 the answer
        // must be 0, not the duplicate's position, which equals count.
        for (int i = count - 1; i >= 0; --i) {
            EXPECT_EQ(index.find(data.document(), keyOf(i)), i) << count;
        }
        EXPECT_EQ(index.find(data.document(), "missing"), -1) << count;
        EXPECT_EQ(index.find(data.document(), ""), -1) << count;
    }
}

TEST(MemberIndex, TakesInMembersAddedSinceTheLastLookUpAndForgetsOnReset) {
    JsonData data = objectWith(20);
    rapidjson::Document& d = data.document();
    MemberIndex index;
    EXPECT_EQ(index.find(d, "key19"), 19);
    for (int i = 20; i < 200; ++i) {
        // Passing the allocator makes rapidjson copy the key, which is needed because the string
        // from keyOf dies with this statement.
        d.AddMember(rapidjson::Value(keyOf(i).c_str(), d.GetAllocator()), rapidjson::Value(i), d.GetAllocator());
        EXPECT_EQ(index.find(d, keyOf(i)), i);
    }
    EXPECT_EQ(index.find(d, "key5"), 5);
    index.reset();
    JsonData other = objectWith(12);
    EXPECT_EQ(index.find(other.document(), "key11"), 11);
    // The first object did hold key150, so -1 shows that the reset left nothing of it behind.
    EXPECT_EQ(index.find(other.document(), "key150"), -1);
}

// A record of many keys: each key written again keeps its first place and
// takes the later value; reading finds every key, and the first of a key
// that a document holds twice.
TEST(MemberIndex, RecordsOfManyKeysKeepTheirOrderAndTheirFirstValues) {
    ObjectOutputStream out;
    for (int i = 0; i < 300; ++i) out.writeInt(i, keyOf(i));
    for (int i = 0; i < 300; i += 7) out.writeInt(-i, keyOf(i));
    const std::string text = out.saveToJSONString();
    JsonData expected = objectWith(300);
    // Setting the value in place leaves the member where it was, which is the order the writer has
    // to match.
    for (int i = 0; i < 300; i += 7) expected.document()[keyOf(i).c_str()].SetInt(-i);
    JsonData document;
    // Copying with the target's allocator keeps the copy independent of the memory of expected.
    document.document()["globalKeys"].CopyFrom(expected.document(), document.document().GetAllocator());
    EXPECT_EQ(text, document.toJSONString());

    auto in = ObjectInputStream::readFromJSONString(text);
    for (int i = 299; i >= 0; --i) EXPECT_EQ(in->readInt(keyOf(i)), i % 7 ? i : -i);
    EXPECT_FALSE(in->hasKey("key300"));

    auto twice = ObjectInputStream::readFromJSONString(
        "{\"serializedObjects\":[],\"globalKeys\":" + objectWith(40, ",\"key3\":99").toJSONString() + "}");
    EXPECT_EQ(twice->readInt("key3"), 3);
    EXPECT_EQ(twice->readInt("key39"), 39);
}
