/*
 * Locates the desktop game's settings file and turns its JSON into a BackendSettings. A missing
 * file, a parse error and an absent endpoint or secret all come out as none, so the caller has one
 * case to handle.
 */
#include "tavimore/backend/BackendSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/WireMessage.h"

namespace tavimore::backend {

std::filesystem::path BackendSettings::defaultFile() {
    // A variable that is set but empty counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::filesystem::path(config) / "tavimore" / "backend.json";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config" / "tavimore" / "backend.json";
}

std::optional<BackendSettings> BackendSettings::fromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto json = protocol::WireMessage::parse(text.str(), 65536);
        BackendSettings settings;
        settings.endpoint = json.string("endpoint").value_or("");
        settings.apiSecret = json.string("apiSecret").value_or("");
        settings.certificateFile = json.string("certificate").value_or("");
        settings.gamesClientId = json.string("gamesClientId").value_or("");
        settings.googleClientId = json.string("googleClientId").value_or("");
        // The other fields may stay empty; pushSenderId and requestTimeoutMs keep their defaults,
        // as they are not read from the file.
        if (settings.endpoint.empty() || settings.apiSecret.empty()) return std::nullopt;
        return settings;
    } catch (const runtime::error::Error&) {
        return std::nullopt;
    }
}

}  // namespace tavimore::backend
