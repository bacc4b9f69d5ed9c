#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavimore::server::net {

class Connection;

// The game server's secure WebSocket listener, on Boost.Beast and OpenSSL.
// A client connects with TLS to "wss://<host>:<port>/<path>/<API key>"
// (any path whose last segment is the API key; anything else is answered
// 404 and closed), then must answer the server's nonce with the HMAC of the
// API secret within the handshake time; a wrong answer is told "handshake
// refused" and closed. Only then does the handler hear of the connection.
//
// Every message is a text frame of at most `maxMessageBytes`; a bigger one
// closes the connection. A client that sends faster than `messagesPerSecond`
// (with a burst of twice as many) gets the message dropped with an error,
// and one that does not read its messages (more than `maxQueuedBytes`
// waiting) is closed.
class WebSocketServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        uint16_t port = 0;
        std::string certificateFile;
        std::string privateKeyFile;
        std::string apiKey;
        std::string apiSecret;
        size_t maxMessageBytes = 1 << 20;
        size_t maxQueuedBytes = 128u << 20;
        double messagesPerSecond = 200;
        int ioThreads = 2;
        int handshakeSeconds = 10;
        // A client silent this long (pings unanswered) is closed.
        int idleSeconds = 60;
    };

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void opened(const std::shared_ptr<Connection>& connection) = 0;
        virtual void received(const std::shared_ptr<Connection>& connection, std::string text) = 0;
        virtual void closed(const std::shared_ptr<Connection>& connection) = 0;
    };

    // Loads the certificate and key: the runtime error "tls: ..." when they
    // do not load.
    WebSocketServer(Options options, Handler& handler);
    ~WebSocketServer();

    // Binds and listens; the runtime error "listen: ..." when it cannot.
    void start();
    // The bound port (the ephemeral one for port 0).
    uint16_t port() const noexcept;
    // Stops accepting, closes every connection and joins the threads.
    void stop();

    // The listener's state, shared with its sessions.
    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace tavimore::server::net
