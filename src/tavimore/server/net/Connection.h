#pragma once

#include <cstdint>
#include <string>

namespace tavimore::server::net {

// What the game service sees of one client's connection once the client
// has passed the handshake. Any thread may send or close; a message sent
// after the close is dropped.
class Connection {
public:
    virtual ~Connection() = default;

    virtual uint64_t id() const noexcept = 0;
    virtual void send(std::string text) = 0;
    virtual void close() = 0;
    // The peer's address, for the log.
    virtual const std::string& peer() const noexcept = 0;
};

}  // namespace tavimore::server::net
