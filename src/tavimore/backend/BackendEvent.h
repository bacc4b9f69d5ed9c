#pragma once

#include <optional>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::backend {

class BackendNode;

// The back-end node's news of the connection: signed in, disconnected, and
// the network monitor's reports. Never bubbles.
class BackendEvent : public quandrel::event::Event {
    ORVIK_CLASS(BackendEvent)
public:
    static constexpr const char* CONNECTED = "connectedBackendEvent";
    static constexpr const char* DISCONNECTED = "disconnectedBackendEvent";
    static constexpr const char* NETWORK_STATUS_CHANGED = "networkStatusChangedBackendEvent";

    explicit BackendEvent(std::string type);

    BackendNode* backend() const noexcept;
    const std::optional<std::string>& playerId() const noexcept { return _playerId; }

    BackendEvent& resetPlayerId(std::optional<std::string> playerId) {
        _playerId = std::move(playerId);
        reset();
        return *this;
    }

private:
    std::optional<std::string> _playerId;
};

}  // namespace tavimore::backend
