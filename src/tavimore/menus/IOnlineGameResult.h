#pragma once

#include <memory>

namespace quandrel::core {
class Node;
}

namespace tavimore::menus {

// What the final scores ask of the root of an online game. The online
// layer's root implements it, since the menus cannot see the back-end.
class IOnlineGameResult {
public:
    // The event the connection source dispatches when the back-end connection is lost.
    static constexpr const char* DISCONNECTED_EVENT = "disconnectedBackendEvent";

    virtual ~IOnlineGameResult() = default;

    // Sends the final scores of every seat for this device's seat, unless the
    // challenge the root holds already records an outcome for that seat (or
    // the device has no seat in it). True when they were sent; the answer is
    // not awaited.
    virtual bool reportResult() = 0;
    // The node that dispatches DISCONNECTED_EVENT (the back-end node), or null.
    virtual std::shared_ptr<quandrel::core::Node> connectionSource() const = 0;
};

}  // namespace tavimore::menus
