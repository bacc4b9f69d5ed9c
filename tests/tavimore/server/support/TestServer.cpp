/*
 * Runs a game server and its clients inside the test process and supplies the folders and
 * databases they use. A TestServer is constructed, then started; its endpoint, secret and
 * certificate path are what a TestClient is built from. The client's callbacks store what arrives,
 * and every wait goes through waitUntil, which delivers the thread's notices and polls the
 * connection.
 */
#include "tavimore/server/support/TestServer.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "orvik/object/RapidJson.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "support/ScratchFolder.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/auth/TestSocialProvider.h"
#include "tavimore/server/net/SelfSignedCertificate.h"

namespace server_test_support {

namespace wire = tavimore::backend::protocol::wire;

namespace {
// Atomic, so that calls from several threads still get different numbers.
std::atomic<int> gSerial{0};

// System time, because a token's expiry is a point in calendar time; waitUntil measures its bound
// on the steady clock instead.
int64_t wallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

TempFolder::TempFolder() : path(tavimore::test::ScratchFolder::fresh("tavimore-server")) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    // With the error code overload, a file that cannot be removed does not throw out of the
    // destructor.
    std::filesystem::remove_all(path, ec);
}

// The first line of the cluster file is either the connection string or a text starting with
// "unavailable", which is handed on whole as the reason. A file that cannot be opened leaves the
// line empty and is reported like an empty one.
std::optional<std::string> postgresConninfo(std::string* why) {
    const char* file = std::getenv("TAVIMORE_PG_CLUSTER");
    std::string path = file ? file : "";
    if (path.empty()) {
        if (why) *why = "no PostgreSQL cluster was started for this run (TAVIMORE_PG_CLUSTER unset)";
        return std::nullopt;
    }
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    if (line.empty() || line.rfind("unavailable", 0) == 0) {
        if (why) *why = line.empty() ? "the cluster file " + path + " is empty" : line;
        return std::nullopt;
    }
    return line;
}

std::string freshPostgresDatabase(const std::string& conninfo) {
    // The process id separates test processes, the serial separates calls within one, and the
    // random part guards against a process id used again on the same cluster. The first call in
    // process 4711 gives "t4711_0_" and eight hex digits; the leading letter lets the name stand
    // unquoted in SQL.
    const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(gSerial.fetch_add(1)) + "_" +
                             tavimore::backend::protocol::Crypto::hex(tavimore::backend::protocol::Crypto::randomBytes(4));
    PGconn* admin = PQconnectdb((conninfo + " dbname=postgres").c_str());
    if (!admin || PQstatus(admin) != CONNECTION_OK) {
        // libpq wants PQfinish after a failed connection too, and it accepts null.
        PQfinish(admin);
        throw std::runtime_error("cannot reach the test cluster");
    }
    // CREATE DATABASE runs outside a transaction.
    PGresult* result = PQexec(admin, ("CREATE DATABASE " + name).c_str());
    // The status is read before PQclear frees the result, and the connection is closed before the
    // throw, so neither leaks.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    PQfinish(admin);
    if (!ok) throw std::runtime_error("cannot create a test database");
    return conninfo + " dbname=" + name;
}

// Prepares the server without starting it. A folder passed in outlives the object, so a second
// TestServer on it finds the same data directory and certificate; without one, the folder goes
// with the object. _own is declared first and so destroyed last, after the server and the log.
TestServer::TestServer(const std::string& database, const std::filesystem::path& folder)
    : _lines(std::make_shared<std::vector<std::string>>()) {
    if (folder.empty()) {
        _own = std::make_unique<TempFolder>();
        _folder = _own->path;
    } else {
        _folder = folder;
    }
    // The sink holds its own share of the list rather than `this`, so the list lives as long as
    // the log can write to it.
    auto lines = _lines;
    _log = std::make_unique<tavimore::server::service::ServerLog>(
        [lines](std::string_view line) { lines->emplace_back(line); });
    tavimore::server::ServerConfig config;
    config.listen = "127.0.0.1";
    // Port 0 lets the system choose, which is why endpoint() asks the server for the number and
    // belongs after start().
    config.port = 0;
    config.data = _folder / "data";
    config.testProvider = true;
    config.passwordMemoryKiB = 64;
    config.passwordPasses = 1;
    config.lanes = 2;
    config.threads = 2;
    config.ioThreads = 1;
    config.pool = 4;
    if (!database.empty()) config.database = database;
    std::filesystem::create_directories(config.data);
    config.certificate = _folder / "certificate.pem";
    config.key = _folder / "key.pem";
    // An existing certificate is kept along with its key, so a server restarted on the same folder
    // still matches the certificate its clients were given.
    if (!std::filesystem::exists(config.certificate)) {
        tavimore::server::net::SelfSignedCertificate::write(config.certificate, config.key);
    }
    _server = std::make_unique<tavimore::server::GameServer>(config, *_log);
}

TestServer::~TestServer() {
    stop();
}

void TestServer::start() {
    _server->start();
}

// The destructor calls this as well, so a test that stops the server itself causes a second
// GameServer::stop().
void TestServer::stop() {
    if (_server) _server->stop();
}

std::string TestServer::endpoint() const {
    return "wss://127.0.0.1:" + std::to_string(_server->port()) + "/tavimore/" + _server->apiKey();
}

std::string TestServer::certificate() const {
    return _server->config().certificate.string();
}

// validForMs counts from now: the default 3600000 gives one hour, and a negative value gives a
// token that has already expired.
std::string TestServer::token(const std::string& kind, const std::string& externalId, const std::string& name,
                              const std::vector<std::string>& friends, const std::string& secret,
                              int64_t validForMs) const {
    return _server->testProvider()->issue(kind, externalId, name, wallMs() + validForMs, friends, secret);
}

std::vector<std::string> TestServer::logLines() const {
    return *_lines;
}

// Sets up the client without connecting. Both callbacks hold `this`, so the object has to stay
// where it was constructed.
TestClient::TestClient(const std::string& endpoint, const std::string& secret, const std::string& certificate) {
    tavimore::backend::client::BackendClient::Settings settings;
    settings.endpoint = endpoint;
    settings.apiSecret = secret;
    settings.certificateFile = certificate;
    // Shorter than the 30000 ms that request() waits, so the client library's own timeout falls
    // due first.
    settings.requestTimeoutMs = 20000;
    _client = std::make_unique<tavimore::backend::client::BackendClient>(
        settings, [this](bool up) { availability.push_back(up); },
        [this](const WireMessage& message) { messages.push_back(message); });
}

TestClient::~TestClient() {
    // The client goes first, while the lists its callbacks append to still exist.
    _client.reset();
}

// The condition is tested before the time, so one that already holds succeeds without waiting. The
// 5 ms slices keep the connection polled even when no notice arrives. Only this client is polled,
// although the delivered notices are those of the whole thread.
bool TestClient::waitUntil(const std::function<bool()>& done, int waitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto queue = quandrel::concurrency::NoticeQueue::current();
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        queue->waitFor(std::chrono::milliseconds(5));
        queue->deliver();
        _client->poll();
    }
    return true;
}

void TestClient::pump(int ms) {
    // The condition never holds, so this runs for the full time and the false result means
    // nothing.
    waitUntil([] { return false; }, ms);
}

bool TestClient::connect() {
    _client->connect();
    // Also ends once the client is neither available nor connecting, so a failed attempt returns
    // before the ten seconds are over.
    waitUntil([this] { return _client->available() || !_client->connecting(); }, 10000);
    return _client->available();
}

void TestClient::disconnect() {
    _client->disconnect();
}

WireMessage TestClient::request(const std::string& kind, WireMessage fields) {
    std::optional<WireMessage> response;
    _client->send(kind, std::move(fields), [&](const WireMessage& r) { response = r; });
    if (!waitUntil([&] { return response.has_value(); }, 30000)) {
        // A wait that runs out yields a message with ERRORS set, so hasErrors covers silence as
        // well as refusal.
        WireMessage none;
        none.set(wire::ERRORS, "the test waited in vain");
        return none;
    }
    return *response;
}

WireMessage TestClient::logEvent(const std::string& key, WireMessage attributes) {
    WireMessage fields;
    fields.set(wire::EVENT_KEY, key);
    fields.setValue(wire::ATTRIBUTES, attributes.root());
    return request(wire::LOG_EVENT, std::move(fields));
}

// The challenge id sits beside the attributes here, whereas callers of logEvent put it inside
// them.
WireMessage TestClient::challengeEvent(const std::string& key, const std::string& challenge, WireMessage attributes) {
    WireMessage fields;
    fields.set(wire::EVENT_KEY, key).set(wire::CHALLENGE_INSTANCE_ID, challenge);
    fields.setValue(wire::ATTRIBUTES, attributes.root());
    return request(wire::CHALLENGE_EVENT, std::move(fields));
}

// Looks through the messages already received before waiting, so a push that came during an
// earlier request is found. It takes the oldest match and leaves the others in order; two equal
// pushes need two calls. Gives nullopt when the time runs out.
std::optional<WireMessage> TestClient::waitForMessage(const std::string& code, int waitMs) {
    std::optional<WireMessage> found;
    waitUntil(
        [&] {
            for (auto it = messages.begin(); it != messages.end(); ++it) {
                const bool matches = it->string(wire::EXT_CODE) == code || it->string(wire::KIND) == code;
                if (matches) {
                    found = *it;
                    messages.erase(it);
                    // Returns at once because erase invalidates the iterator.
                    return true;
                }
            }
            return false;
        },
        waitMs);
    return found;
}

// A refused registration leaves playerId empty, and the empty result is the sign of it.
std::string TestClient::signUp(const std::string& userName, const std::string& password) {
    WireMessage fields;
    fields.set(wire::USER_NAME, userName).set(wire::PASSWORD, password).set(wire::DISPLAY_NAME, userName);
    WireMessage response = request(wire::REGISTRATION, fields);
    playerId = response.string(wire::USER_ID).value_or("");
    return playerId;
}

bool hasErrors(const WireMessage& response) {
    return response.has(wire::ERRORS);
}

// Renders the whole ERRORS value as JSON, whatever its type, and gives an empty string when there
// is none.
std::string errorText(const WireMessage& response) {
    const rapidjson::Value* errors = response.member(wire::ERRORS);
    return errors ? tavimore::backend::protocol::jsonText(*errors) : std::string();
}

}  // namespace server_test_support
