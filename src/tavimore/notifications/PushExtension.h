#pragma once

#include <functional>
#include <string>

namespace tavimore::notifications {

// The platform's push service as the push node uses it: set up with a
// service kind and a sender id, register, and report registering, success
// with the device token, failure, or an error. The desktop build has none;
// the node then registers nowhere and reports nothing.
class PushExtension {
public:
    struct Reports {
        std::function<void()> registering;
        std::function<void(const std::string& token)> succeeded;
        std::function<void()> failed;
        std::function<void(const std::string& description)> error;
    };

    virtual ~PushExtension() = default;
    virtual void setup(const std::string& serviceKind, const std::string& senderId, Reports reports) = 0;
    virtual void registerDevice() = 0;
};

}  // namespace tavimore::notifications
