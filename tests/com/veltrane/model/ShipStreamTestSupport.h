#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"

namespace ship_stream_test {

// The document that writing value under key produces, parsed.
nlohmann::json written(const runtime::Value& value, const std::string& key = "value");
// The record that a reference such as {"objectIndex": 2} stands for.
const nlohmann::json& record(const nlohmann::json& document, const nlohmann::json& reference);
// The members of the record of the value written under key.
const nlohmann::json& members(const nlohmann::json& document, const std::string& key = "value");
// The member keys of a record, in any order.
std::set<std::string> keysOf(const nlohmann::json& members);
// A reader over everything the writer holds.
std::unique_ptr<orvik::object::ObjectInputStream> reread(const orvik::object::ObjectOutputStream& output);
// The value written and read back through a JSON text.
runtime::Value roundTrip(const runtime::Value& value);

}  // namespace ship_stream_test
