#include "tavimore/backend/BackendResponse.h"

#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "tavimore/backend/protocol/Wire.h"

namespace tavimore::backend {

ORVIK_DEFINE_CLASS(BackendResponse, "com.veltrane.backend::BackendResponse", runtime::Object)

BackendResponse::BackendResponse(protocol::WireMessage message) : _message(std::move(message)) {}

std::string BackendResponse::kind() const {
    return _message.string(protocol::wire::KIND).value_or("");
}

bool BackendResponse::hasErrors() const {
    return _message.has(protocol::wire::ERRORS);
}

runtime::Value BackendResponse::errors() const {
    return get(protocol::wire::ERRORS);
}

runtime::Value BackendResponse::scriptData() const {
    return get(protocol::wire::SCRIPT_DATA);
}

std::string BackendResponse::extCode() const {
    return _message.string(protocol::wire::EXT_CODE).value_or("");
}

runtime::Value BackendResponse::get(const std::string& key) const {
    const rapidjson::Value* member = _message.member(key);
    return member ? toValue(*member) : runtime::Value(nullptr);
}

runtime::Value BackendResponse::toValue(const rapidjson::Value& json) {
    if (json.IsNull()) return runtime::Value(nullptr);
    if (json.IsBool()) return runtime::Value(json.GetBool());
    if (json.IsNumber()) return runtime::Value(json.GetDouble());
    if (json.IsString()) return runtime::Value(std::string(json.GetString(), json.GetStringLength()));
    if (json.IsArray()) {
        auto array = std::make_shared<runtime::Array>();
        for (const auto& item : json.GetArray()) array->push(toValue(item));
        return runtime::Value(array);
    }
    auto object = std::make_shared<runtime::PlainObject>();
    for (const auto& member : json.GetObject()) {
        object->set(std::string(member.name.GetString(), member.name.GetStringLength()), toValue(member.value));
    }
    return runtime::Value(object);
}

}  // namespace tavimore::backend
