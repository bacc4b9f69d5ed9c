#pragma once

#include <functional>
#include <string>

namespace tavimore::backend::client {

// Where the client library's connection ends: a secure WebSocket in the
// game (WebSocketTransport), anything else in tests. The transport reports
// on a thread of its own; the library moves every report to the main thread.
class ClientTransport {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(std::string text)> received;
        // Once per open, after a failure to open too.
        std::function<void(std::string why)> closed;
    };

    virtual ~ClientTransport() = default;

    // Starts opening `endpoint` ("wss://host:port/path"), trusting the
    // certificate file when one is given (else the system's authorities).
    // A transport opens one connection at a time; open after close is fine.
    virtual void open(const std::string& endpoint, const std::string& certificateFile, Events events) = 0;
    virtual void send(std::string text) = 0;
    // Closes; `closed` follows.
    virtual void close() = 0;
};

}  // namespace tavimore::backend::client
