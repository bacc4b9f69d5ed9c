/*
 * Writes values through the object streams and lets tests look into the parsed document or read
 * the value back. The plain json type sorts its keys, so key order cannot be tested here.
 */
#include "ShipStreamTestSupport.h"

namespace ship_stream_test {

using nlohmann::json;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

json written(const runtime::Value& value, const std::string& key) {
    ObjectOutputStream output;
    output.writeObject(value, key);
    return json::parse(output.saveToJSONString());
}

// Returns a reference into document, which must therefore outlive the result; do not pass a
// temporary. A bad index throws.
const json& record(const json& document, const json& reference) {
    return document.at("serializedObjects").at(reference.at("objectIndex").get<size_t>());
}

const json& members(const json& document, const std::string& key) {
    return record(document, document.at("globalKeys").at(key)).at("members");
}

std::set<std::string> keysOf(const json& members) {
    std::set<std::string> keys;
    for (const auto& item : members.items()) keys.insert(item.key());
    return keys;
}

std::unique_ptr<ObjectInputStream> reread(const ObjectOutputStream& output) {
    return ObjectInputStream::readFromJSONString(output.saveToJSONString());
}

runtime::Value roundTrip(const runtime::Value& value) {
    ObjectOutputStream output;
    output.writeObject(value, "value");
    return reread(output)->readObject("value");
}

}  // namespace ship_stream_test
