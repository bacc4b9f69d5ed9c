#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavimore::server {

// The game server's settings, from a small file of "key = value" lines
// ('#' starts a comment) and then command-line flags "--key value" (or
// "--key=value"), which win. Keys:
//
//   listen          address to listen on (127.0.0.1)
//   port            port (7341; 0 picks a free one)
//   data            folder of everything the server makes (./tavimore-data)
//   database        "sqlite" (the file data/tavimore.db), "sqlite:<file>" or
//                   "postgresql:<libpq connection string>"
//   certificate     PEM certificate chain; key: its PEM private key (both
//                   made self-signed in the data folder when neither is set)
//   api-key         the API key, the last segment of the address the game
//                   connects to (made and kept in data/api_key when unset)
//   api-secret-file the file holding the API secret (data/api_secret, made
//                   0600 when missing): a secret is never a flag, so it never
//                   shows in a process list
//   test-provider   "on" accepts the loopback provider's social tokens,
//                   signed with the key in data/test_provider_key
//   registration    "open" (default) or "closed": new user-name accounts
//   lanes, threads, io-threads, pool   work lanes for challenges, threads
//                   for other requests, network threads, database connections
//   password-memory-kib, password-passes   the password hash's cost
//
// Unknown keys and bad values are the argument error "config: ...".
struct ServerConfig {
    std::string listen = "127.0.0.1";
    uint16_t port = 7341;
    std::filesystem::path data = "tavimore-data";
    std::string database = "sqlite";
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::string apiKey;
    std::filesystem::path apiSecretFile;
    bool testProvider = false;
    bool openRegistration = true;
    int lanes = 16;
    int threads = 8;
    int ioThreads = 2;
    int pool = 8;
    uint32_t passwordMemoryKiB = 19456;
    uint32_t passwordPasses = 2;
    // Flags that are commands rather than settings.
    bool printClientConfig = false;
    bool help = false;

    // Reads "--config <file>" first when given, then every other flag.
    static ServerConfig fromArguments(const std::vector<std::string>& arguments);
    void apply(const std::string& key, const std::string& value);
    void applyFile(const std::filesystem::path& file);

    static std::string usage();
};

}  // namespace tavimore::server
