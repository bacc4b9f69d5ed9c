#pragma once

// Helpers for the model's stream tests: round trips and the member keys of a
// written record, in written order.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

namespace board_stream_test {

inline std::string written(const runtime::Value& value, const std::string& key = "root") {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, key);
    return output.saveToJSONString();
}

template <class T>
std::shared_ptr<T> roundTrip(const runtime::Value& value) {
    auto input = orvik::object::ObjectInputStream::readFromJSONString(written(value));
    return input->readObjectAs<T>("root");
}

// The member keys of the record that the document's global key "root" names.
inline std::vector<std::string> memberKeys(const std::string& document) {
    auto doc = nlohmann::ordered_json::parse(document);
    size_t index = doc.at("globalKeys").at("root").at("objectIndex").get<size_t>();
    std::vector<std::string> keys;
    for (const auto& item : doc.at("serializedObjects").at(index).at("members").items()) keys.push_back(item.key());
    return keys;
}

}  // namespace board_stream_test
