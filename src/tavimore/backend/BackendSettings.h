#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tavimore::backend {

// Where the game's back-end is and how to reach it; no file of the storage
// folder holds these. The desktop game reads them from backend.json in its
// configuration folder ($XDG_CONFIG_HOME/tavimore, else ~/.config/tavimore),
// the JSON that "tavimore-server --client-config" prints: "endpoint"
// ("wss://host:port/<path>/<API key>"), "apiSecret" and, for a server with
// a self-signed certificate, "certificate" (the file to trust).
struct BackendSettings {
    std::string endpoint;
    std::string apiSecret;
    std::string certificateFile;
    std::string gamesClientId;
    std::string googleClientId;
    std::string pushSenderId = "000000000000";
    int64_t requestTimeoutMs = 30000;

    static std::filesystem::path defaultFile();
    // None when the file is missing or holds no endpoint and secret.
    static std::optional<BackendSettings> fromFile(const std::filesystem::path& file);
};

}  // namespace tavimore::backend
