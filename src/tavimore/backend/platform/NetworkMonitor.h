#pragma once

#include <functional>
#include <string>

namespace tavimore::backend::platform {

// Whether the network can be reached; reports changes.
class NetworkMonitor {
public:
    virtual ~NetworkMonitor() = default;
    virtual bool available() const = 0;
    virtual void start(std::function<void()> statusChanged) = 0;
};

}  // namespace tavimore::backend::platform
