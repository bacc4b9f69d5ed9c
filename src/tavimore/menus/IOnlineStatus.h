#pragma once

namespace tavimore::menus {

// What the menus need of the node "Backend" (the online code stands above
// them): whether a player is signed in. The back-end node implements it and
// tells of changes by its events "connectedBackendEvent" and
// "disconnectedBackendEvent".
class IOnlineStatus {
public:
    static constexpr const char* CONNECTED = "connectedBackendEvent";
    static constexpr const char* DISCONNECTED = "disconnectedBackendEvent";

    virtual ~IOnlineStatus() = default;
    virtual bool signedIn() const = 0;
};

}  // namespace tavimore::menus
