#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tavimore/server/ServerConfig.h"

namespace tavimore::server::auth {
class TestSocialProvider;
}
namespace tavimore::server::net {
class WebSocketServer;
}
namespace tavimore::server::service {
class GameService;
class PushSender;
class ServerLog;
}  // namespace tavimore::server::service
namespace tavimore::server::store {
class SqlDatabase;
}

namespace tavimore::server {

// The whole game server of one process: its data folder (made 0700), the
// database (migrated at start), the game service and the secure WebSocket
// listener, and a heartbeat for the presence of its players. Made from a
// configuration; secrets it makes itself (API key and secret, the test
// provider's key, a self-signed certificate) are kept in the data folder.
class GameServer {
public:
    GameServer(ServerConfig config, service::ServerLog& log, std::shared_ptr<service::PushSender> pushSender = nullptr);
    ~GameServer();

    // Everything up and listening; the runtime and argument errors of the parts.
    void start();
    void stop();
    uint16_t port() const;

    const ServerConfig& config() const noexcept { return _config; }
    const std::string& apiKey() const noexcept { return _apiKey; }
    const std::string& apiSecret() const noexcept { return _apiSecret; }
    // The loopback provider when "test-provider" is on, else null.
    const std::shared_ptr<auth::TestSocialProvider>& testProvider() const noexcept { return _testProvider; }
    // What the game needs to connect, as JSON: "endpoint", "apiSecret",
    // "certificate" (the certificate file to trust, for a self-signed one).
    std::string clientConfig(const std::string& host = "localhost") const;

    // Prepares the data folder and the settings without starting anything.
    void prepare();

private:
    ServerConfig _config;
    service::ServerLog& _log;
    std::shared_ptr<service::PushSender> _pushSender;
    std::string _apiKey;
    std::string _apiSecret;
    std::shared_ptr<auth::TestSocialProvider> _testProvider;
    std::unique_ptr<store::SqlDatabase> _database;
    std::unique_ptr<service::GameService> _service;
    std::unique_ptr<net::WebSocketServer> _listener;
    std::thread _heartbeat;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _stopped = false;
    bool _prepared = false;
};

}  // namespace tavimore::server
