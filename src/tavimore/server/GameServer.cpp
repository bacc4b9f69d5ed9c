/*
 * Runs the game server from configuration to shutdown. prepare() creates or reads the files of the
 * data folder, start() builds the database, the service on top of it and the listener on top of
 * that, and a thread calls the service's heartbeat between waits of ten seconds. stop() takes
 * these down in the opposite order, because each layer is handed a reference to the one below.
 */
#include "tavimore/server/GameServer.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/auth/TestSocialProvider.h"
#include "tavimore/server/net/SelfSignedCertificate.h"
#include "tavimore/server/net/WebSocketServer.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/PushSender.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/store/GameStore.h"
#include "tavimore/server/store/PostgresDatabase.h"
#include "tavimore/server/store/SqliteDatabase.h"

namespace tavimore::server {

using backend::protocol::Crypto;

namespace {

// A secret of the data folder: read when there, else made (random letters
// and digits) and written 0600.
std::string secretFile(const std::filesystem::path& file, size_t length) {
    // Only the first line counts, without trailing spaces or carriage returns. An empty file is
    // treated like a missing one and gets a new secret.
    std::ifstream in(file);
    if (in) {
        std::string text;
        std::getline(in, text);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
        if (!text.empty()) return text;
    }
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string secret;
    // Maps each byte to one of the 62 characters: 200 % 62 is 14, which gives 'O'.
    for (unsigned char b : Crypto::randomBytes(length)) secret.push_back(alphabet[b % 62]);
    // The mask makes a new file private from the moment it is created; the chmod below also
    // narrows one that already existed. The mask belongs to the whole process, so it is restored
    // on the error path too.
    const mode_t previous = ::umask(0077);
    {
        std::ofstream out(file, std::ios::trunc);
        out << secret << "\n";
        if (!out) {
            ::umask(previous);
            throw runtime::error::Error("cannot write " + file.string());
        }
    }
    ::umask(previous);
    ::chmod(file.c_str(), 0600);
    return secret;
}

}  // namespace

GameServer::GameServer(ServerConfig config, service::ServerLog& log, std::shared_ptr<service::PushSender> pushSender)
    : _config(std::move(config)), _log(log), _pushSender(std::move(pushSender)) {}

GameServer::~GameServer() {
    stop();
}

void GameServer::prepare() {
    if (_prepared) return;
    std::filesystem::create_directories(_config.data);
    ::chmod(_config.data.c_str(), 0700);
    // A configured key is used as it is and not written to the data folder.
    _apiKey = _config.apiKey.empty() ? secretFile(_config.data / "api_key", 12) : _config.apiKey;
    _apiSecret = secretFile(_config.apiSecretFile.empty() ? _config.data / "api_secret" : _config.apiSecretFile, 32);
    if (_config.certificate.empty() != _config.key.empty()) {
        throw runtime::error::Error("config: certificate and key go together");
    }
    // Testing one path is enough, since the check above leaves both set or both empty. If either
    // default file is missing, both are written anew, because a key fits only its own certificate.
    if (_config.certificate.empty()) {
        _config.certificate = _config.data / "certificate.pem";
        _config.key = _config.data / "private_key.pem";
        if (!std::filesystem::exists(_config.certificate) || !std::filesystem::exists(_config.key)) {
            net::SelfSignedCertificate::write(_config.certificate, _config.key);
        }
    }
    if (_config.testProvider) {
        _testProvider = std::make_shared<auth::TestSocialProvider>(secretFile(_config.data / "test_provider_key", 32));
    }
    // Set last: if a step throws, the next call runs them all again and reads back the secrets
    // already written.
    _prepared = true;
}

void GameServer::start() {
    prepare();
    // Cuts off the 11 characters of the prefix: "postgresql:host=db" passes on "host=db".
    if (_config.database.rfind("postgresql:", 0) == 0) {
        _database = std::make_unique<store::PostgresDatabase>(_config.database.substr(11), _config.pool);
    } else {
        const std::filesystem::path file =
            _config.database == "sqlite" ? _config.data / "tavimore.db" : std::filesystem::path(_config.database.substr(7));
        _database = std::make_unique<store::SqliteDatabase>(file);
    }
    store::GameStore::migrate(*_database);

    service::GameService::Options options;
    options.challengeLanes = _config.lanes;
    options.generalThreads = _config.threads;
    options.openRegistration = _config.openRegistration;
    options.hasher = auth::PasswordHasher(_config.passwordMemoryKiB, _config.passwordPasses);
    std::vector<std::shared_ptr<auth::SocialProvider>> providers;
    if (_testProvider) providers.push_back(_testProvider);
    _service = std::make_unique<service::GameService>(*_database, providers, _pushSender, options, _log);

    net::WebSocketServer::Options net;
    net.address = _config.listen;
    net.port = _config.port;
    net.certificateFile = _config.certificate.string();
    net.privateKeyFile = _config.key.string();
    net.apiKey = _apiKey;
    net.apiSecret = _apiSecret;
    net.ioThreads = _config.ioThreads;
    _listener = std::make_unique<net::WebSocketServer>(net, *_service);
    _listener->start();
    _heartbeat = std::thread([this] {
        std::unique_lock<std::mutex> lock(_mutex);
        while (!_stopping.wait_for(lock, std::chrono::seconds(10), [this] { return _stopped; })) {
            // Unlocked during the heartbeat so that stop() can set the flag without waiting for
            // it.
            lock.unlock();
            _service->heartbeat();
            lock.lock();
        }
    });
    _log.line("listening", _config.listen + ":" + std::to_string(port()) + " database=" +
                               (_database->shared() ? "postgresql" : "sqlite"));
}

void GameServer::stop() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Makes a second call harmless, such as the destructor's after an explicit stop().
        if (_stopped) return;
        _stopped = true;
    }
    _stopping.notify_all();
    // The thread uses _service, so it must have ended before the service is stopped and freed.
    if (_heartbeat.joinable()) _heartbeat.join();
    if (_listener) _listener->stop();
    if (_service) _service->stop();
    if (_database) _database->close();
    _listener.reset();
    _service.reset();
    _database.reset();
}

uint16_t GameServer::port() const {
    // Before start() and after stop() there is no listener, and the configured port is returned.
    return _listener ? _listener->port() : _config.port;
}

std::string GameServer::clientConfig(const std::string& host) const {
    backend::protocol::WireMessage config;
    config.set("endpoint", "wss://" + host + ":" + std::to_string(port()) + "/tavimore/" + _apiKey);
    config.set("apiSecret", _apiSecret);
    config.set("certificate", std::filesystem::absolute(_config.certificate).string());
    return config.toJSONString();
}

}  // namespace tavimore::server
