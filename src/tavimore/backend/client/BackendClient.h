#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/backend/protocol/WireMessage.h"

namespace tavimore::backend::client {

class ClientTransport;

// The back-end's client library: one connection to the game server and
// the requests and pushes on it.
//
// - Availability goes to one callback: true once the connection and its
//   handshake (the server's nonce answered with the API secret's HMAC) are
//   up, false when it is closed by disconnect or lost. After a loss it
//   reconnects by itself, waiting 1 s, then twice as long each time up to
//   30 s; a connection that came up resets the wait.
// - A request sent while the connection is down waits for it. Each request
//   gets exactly one response: the server's, or an error response ("errors":
//   {"timeout": ...}) when none came within the time limit (counted from the
//   send), or ({"connection": ...}) when the connection went while the
//   request was out, as nobody can tell whether the server carried it out.
// - Every push message goes to one handler.
// - Everything is delivered on the thread that made the client, between
//   its other work: the transport's reports are posted to that thread's
//   notice queue (quandrel::concurrency::NoticeQueue), and poll, which the
//   owner calls every frame, checks time-outs and reconnections against the
//   injected clock.
class BackendClient {
public:
    using WireMessage = protocol::WireMessage;
    using Clock = std::function<int64_t()>;
    using Post = std::function<void(std::function<void()>)>;
    using Availability = std::function<void(bool available)>;
    using MessageHandler = std::function<void(const WireMessage& message)>;
    using ResponseHandler = std::function<void(const WireMessage& response)>;

    struct Settings {
        // "wss://host:port/<path>/<API key>".
        std::string endpoint;
        std::string apiSecret;
        // A certificate to trust (a server's self-signed one); empty: the
        // system's authorities.
        std::string certificateFile;
        int64_t requestTimeoutMs = 30000;
        int64_t firstRetryMs = 1000;
        int64_t mostRetryMs = 30000;
    };

    // Null transport: a WebSocketTransport. Null clock: the steady clock in
    // milliseconds. Null post: the making thread's notice queue.
    BackendClient(Settings settings, Availability availability, MessageHandler messages, Clock clock = {},
                  std::shared_ptr<ClientTransport> transport = nullptr, Post post = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Opens the connection (nothing when open or opening) and keeps it open.
    void connect();
    // Closes it and stops reconnecting; requests out get their error
    // responses, queued ones keep waiting for the next connect.
    void disconnect();
    bool available() const;
    bool wantsConnection() const;
    // An attempt to connect is under way (the connection is not up yet).
    bool connecting() const;

    // Sends a request of the kind with the fields of `request` ("type",
    // "id" and "kind" are set here); the handler gets its one response.
    void send(const std::string& kind, WireMessage request, ResponseHandler handler);
    // Time-outs and a due reconnection.
    void poll();

    const Settings& settings() const noexcept { return _settings; }

private:
    struct State;
    std::shared_ptr<State> _state;
    Settings _settings;
};

}  // namespace tavimore::backend::client
