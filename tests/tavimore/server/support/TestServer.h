#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/GameServer.h"
#include "tavimore/server/service/ServerLog.h"

namespace server_test_support {

using tavimore::backend::protocol::WireMessage;

// A fresh folder of the test's own, removed with the object.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    std::filesystem::path path;
};

// The connection string of the throw-away PostgreSQL cluster that the
// test run started (tools/pg_test_cluster.sh), or none when the machine has
// no PostgreSQL server; `why` tells which.
std::optional<std::string> postgresConninfo(std::string* why = nullptr);
// A new empty database on that cluster, its connection string.
std::string freshPostgresDatabase(const std::string& conninfo);

// The game server in this process on 127.0.0.1 and a free port, with a
// self-signed certificate made for the test, the loopback social provider
// on and a cheap password hash; SQLite in its folder unless a database is
// given ("postgresql:...").
class TestServer {
public:
    explicit TestServer(const std::string& database = "", const std::filesystem::path& folder = {});
    ~TestServer();

    void start();
    void stop();
    std::string endpoint() const;
    const std::string& secret() const { return _server->apiSecret(); }
    std::string certificate() const;
    // A loopback provider token of the kind for that external id.
    std::string token(const std::string& kind, const std::string& externalId, const std::string& name,
                      const std::vector<std::string>& friends = {}, const std::string& secret = "",
                      int64_t validForMs = 3600000) const;
    tavimore::server::GameServer& server() { return *_server; }
    std::vector<std::string> logLines() const;

private:
    std::unique_ptr<TempFolder> _own;
    std::filesystem::path _folder;
    std::shared_ptr<std::vector<std::string>> _lines;
    std::unique_ptr<tavimore::server::service::ServerLog> _log;
    std::unique_ptr<tavimore::server::GameServer> _server;
};

// A client library connection driven by the test's thread: every wait
// delivers the thread's notices and polls the client until the thing waited
// for happened or a bound of wall time passed (a network round trip, not a
// timed behaviour).
class TestClient {
public:
    TestClient(const std::string& endpoint, const std::string& secret, const std::string& certificate);
    ~TestClient();

    bool connect();
    void disconnect();
    bool available() const { return _client->available(); }
    // Sends and waits for the response.
    WireMessage request(const std::string& kind, WireMessage fields = {});
    WireMessage logEvent(const std::string& key, WireMessage attributes = {});
    WireMessage challengeEvent(const std::string& key, const std::string& challenge, WireMessage attributes = {});
    // Waits for a push of that kind (ext code for script messages), taking
    // it out of the received list.
    std::optional<WireMessage> waitForMessage(const std::string& code, int waitMs = 5000);
    // Pumps the thread's notices for a while (waiting for nothing else).
    void pump(int ms);

    // Signs in a new user-name account; its player id.
    std::string signUp(const std::string& userName, const std::string& password = "correct horse");

    std::vector<WireMessage> messages;
    std::vector<bool> availability;
    std::string playerId;

private:
    bool waitUntil(const std::function<bool()>& done, int waitMs);
    std::unique_ptr<tavimore::backend::client::BackendClient> _client;
};

bool hasErrors(const WireMessage& response);
std::string errorText(const WireMessage& response);

}  // namespace server_test_support
