#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/backend/protocol/WireMessage.h"

namespace tavimore::backend {

// One answer or push of the back-end as the online screens read it: its
// kind ("authentication", "logEvent", "getChallenge", ...; for a push
// "scriptMessage" or "challengeStarted"), whether it carries errors, and its
// members as plain values (objects as runtime::PlainObject, arrays as
// runtime::Array).
class BackendResponse : public runtime::Object {
    ORVIK_CLASS(BackendResponse)
public:
    BackendResponse() = default;
    explicit BackendResponse(protocol::WireMessage message);

    std::string kind() const;
    bool hasErrors() const;
    // The errors object (null when none).
    runtime::Value errors() const;
    runtime::Value scriptData() const;
    // Any member, converted.
    runtime::Value get(const std::string& key) const;
    // For a push: its ext code ("requestsSent", ...), its data, its challenge.
    std::string extCode() const;
    runtime::Value data() const { return get("data"); }
    runtime::Value challenge() const { return get("challenge"); }

    const protocol::WireMessage& message() const noexcept { return _message; }

    // JSON to plain values: objects as PlainObject, arrays as Array,
    // numbers as numbers.
    static runtime::Value toValue(const rapidjson::Value& json);

private:
    protocol::WireMessage _message;
};

using BackendResponsePtr = std::shared_ptr<BackendResponse>;

}  // namespace tavimore::backend
