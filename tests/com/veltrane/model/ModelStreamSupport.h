#pragma once

// Helpers for the stream tests of the model records: write a value, look at
// the document in the order the writer produced it, read it back.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

namespace model_stream_test {

// Keeps the keys in the order of the text, so tests see the writing order.
using Json = nlohmann::ordered_json;

inline Json written(const runtime::Value& value, const std::string& key = "value") {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, key);
    return Json::parse(output.saveToJSONString());
}

// The record a reference ({"objectIndex": n}) points at.
inline const Json& record(const Json& document, const Json& reference) {
    return document.at("serializedObjects").at(reference.at("objectIndex").get<size_t>());
}

// The record of the value written under "value".
inline const Json& topRecord(const Json& document) {
    return record(document, document.at("globalKeys").at("value"));
}

// The member keys of a record in written order.
inline std::vector<std::string> memberKeys(const Json& rec) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : rec.at("members").items()) keys.push_back(k);
    return keys;
}

inline runtime::Value roundTrip(const runtime::Value& value) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, "value");
    auto input = orvik::object::ObjectInputStream::readFromJSONString(output.saveToJSONString());
    return input->readObject("value");
}

template <class T>
std::shared_ptr<T> roundTripAs(const runtime::Value& value) {
    return roundTrip(value).cast<T>();
}

// Reads "value" from a hand-written document.
inline runtime::Value readDocument(const std::string& text) {
    return orvik::object::ObjectInputStream::readFromJSONString(text)->readObject("value");
}

inline Json enumMarker(const std::string& identifier, const std::string& className) {
    return Json{{"thisIsAnEnum", identifier}, {"className", className}};
}

inline Json nullMarker() {
    return Json{{"thisIsANullObject", true}};
}

}  // namespace model_stream_test
