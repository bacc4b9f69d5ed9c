#pragma once

#include <memory>
#include <string>

#include "tavimore/backend/client/ClientTransport.h"

namespace tavimore::backend::client {

// The client library's connection: TLS 1.2 or newer with the server's
// certificate and host name verified, then a WebSocket, on Boost.Beast with
// one network thread of its own. Messages from the server may be up to
// wire::MAX_SERVER_MESSAGE_BYTES long.
class WebSocketTransport : public ClientTransport {
public:
    WebSocketTransport();
    ~WebSocketTransport() override;

    void open(const std::string& endpoint, const std::string& certificateFile, Events events) override;
    void send(std::string text) override;
    void close() override;

    // The three parts of a "wss://host[:port]/path" address; false when it
    // is not one (the port defaults to 443).
    static bool splitEndpoint(const std::string& endpoint, std::string& host, std::string& port, std::string& path);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace tavimore::backend::client
