#pragma once

// Helpers for the stream tests of registered classes: write a value, look at
// the written document through the stream's own plain data (RapidJSON), read
// it back.

#include "orvik/object/RapidJson.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

namespace stream_test_support {

using Json = rapidjson::Value;

// The document that writing value under key gives.
inline orvik::object::JsonData written(const runtime::Value& value, const std::string& key = "value") {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, key);
    return output.takeJsonData();
}

// The member key of a JSON object; a missing one fails the test (a C++
// exception) rather than RapidJSON's assertion.
inline const Json& at(const Json& object, const std::string& key) {
    if (!object.IsObject()) throw std::invalid_argument("not a JSON object where '" + key + "' was sought");
    auto member = object.FindMember(key.c_str());
    if (member == object.MemberEnd()) throw std::out_of_range("no member '" + key + "'");
    return member->value;
}

// The record that a reference such as {"objectIndex": 2} stands for.
inline const Json& record(const orvik::object::JsonData& document, const Json& reference) {
    const Json& records = at(document.document(), "serializedObjects");
    auto index = static_cast<rapidjson::SizeType>(at(reference, "objectIndex").GetDouble());
    if (!records.IsArray() || index >= records.Size()) throw std::out_of_range("no record " + std::to_string(index));
    return records[index];
}

// The record of the value written under key.
inline const Json& topRecord(const orvik::object::JsonData& document, const std::string& key = "value") {
    return record(document, at(at(document.document(), "globalKeys"), key));
}

// The members of a record, and one of them.
inline const Json& members(const Json& record) {
    return at(record, "members");
}
inline const Json& member(const Json& record, const std::string& key) {
    return at(members(record), key);
}

// Whether a record has a member (an array record's unset places have none).
inline bool hasMember(const Json& record, const std::string& key) {
    const Json& m = members(record);
    return m.IsObject() && m.HasMember(key.c_str());
}

// The member keys of a record in written order.
inline std::vector<std::string> memberKeys(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& m : members(record).GetObject()) keys.emplace_back(m.name.GetString(), m.name.GetStringLength());
    return keys;
}

// The member keys of the record that writing value gives.
inline std::vector<std::string> writtenKeys(const runtime::Value& value) {
    return memberKeys(topRecord(written(value)));
}

inline std::string className(const Json& record) {
    return at(record, "className").GetString();
}

// A part of a document as compact JSON text, numbers in the stream's own form.
inline std::string text(const Json& value) {
    orvik::object::JsonData part;
    part.document().CopyFrom(value, part.document().GetAllocator());
    return part.toJSONString();
}

// The text of the markers that stand for an enumeration constant and for null.
inline std::string enumMarker(const std::string& identifier, const std::string& className) {
    return R"({"thisIsAnEnum":")" + identifier + R"(","className":")" + className + R"("})";
}
inline std::string nullMarker() {
    return R"({"thisIsANullObject":true})";
}

// A reader over everything the writer holds, through the JSON text.
inline std::unique_ptr<orvik::object::ObjectInputStream> reread(const orvik::object::ObjectOutputStream& output) {
    return orvik::object::ObjectInputStream::readFromJSONString(output.saveToJSONString());
}

// The value written and read back through the JSON text.
inline runtime::Value roundTrip(const runtime::Value& value) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, "value");
    return reread(output)->readObject("value");
}

// The same, as a T (a type error for another class).
template <class T>
std::shared_ptr<T> roundTripAs(const runtime::Value& value) {
    return roundTrip(value).cast<T>();
}

// Reads the value under key from a hand-written document.
inline runtime::Value readDocument(const std::string& text, const std::string& key = "value") {
    return orvik::object::ObjectInputStream::readFromJSONString(text)->readObject(key);
}

// The same from a written document, through its JSON text.
inline runtime::Value readDocument(const orvik::object::JsonData& document, const std::string& key = "value") {
    return readDocument(document.toJSONString(), key);
}

// Damaged documents: a written document changed in place.

// The record of the value written under key, to change.
inline Json& editableTopRecord(orvik::object::JsonData& document, const std::string& key = "value") {
    // The document is the caller's own, so its parts may change.
    return const_cast<Json&>(topRecord(document, key));
}
inline Json& editableMembers(Json& record) {
    return const_cast<Json&>(members(record));
}

// Sets the member key of a JSON object (a record or its members) of the
// document to a copy of value; a new key goes last.
inline void setMember(orvik::object::JsonData& document, Json& object, const std::string& key, const Json& value) {
    auto& allocator = document.document().GetAllocator();
    Json copy(value, allocator);
    auto member = object.FindMember(key.c_str());
    if (member != object.MemberEnd()) {
        member->value = std::move(copy);
    } else {
        object.AddMember(Json(key.c_str(), static_cast<rapidjson::SizeType>(key.size()), allocator), copy, allocator);
    }
}
// The same with the value of a JSON text: R"("text")", "7", nullMarker().
inline void setMember(orvik::object::JsonData& document, Json& object, const std::string& key,
                      const std::string& jsonText) {
    orvik::object::JsonData value = orvik::object::JsonData::parse(jsonText);
    setMember(document, object, key, static_cast<const Json&>(value.document()));
}

// Removes the member key of a JSON object, keeping the others in order; a
// missing one fails the test.
inline void eraseMember(Json& object, const std::string& key) {
    at(object, key);
    object.EraseMember(key.c_str());
}

}  // namespace stream_test_support
