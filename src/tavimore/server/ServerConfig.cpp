/*
 * Turns configuration text into typed settings, from a file and from command-line flags, through
 * one shared setter that checks each key. The command line is first collected into a list of
 * pairs; config files in that list are applied next, then the remaining flags, so a flag replaces
 * what a file set for the same key. With "port = 8000" in the file and "--port 9000" on the
 * command line the port ends as 9000, wherever "--config" stands. Text that does not fit its key
 * ends the reading with an argument error.
 */
#include "tavimore/server/ServerConfig.h"

#include <charconv>
#include <fstream>

#include "runtime/error/ArgumentError.h"

namespace tavimore::server {

namespace {

// Blank text, or text of only spaces and tabs, gives an empty string. The carriage return is in
// the set because getline leaves it on lines that end in CRLF. For " port " the first kept index
// is 1 and the last is 4, so 4 characters are copied.
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be one decimal number within low and high, both included. from_chars stops
// at the first character it cannot use, so "80x" parses 80 but ends before the end of the text and
// is refused. Empty text, a leading space or plus sign, and overflow are refused too.
int64_t number(const std::string& key, const std::string& value, int64_t low, int64_t high) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < low || n > high) {
        throw runtime::error::ArgumentError("config: " + key + " must be a number from " + std::to_string(low) +
                                            " to " + std::to_string(high));
    }
    return n;
}

bool onOff(const std::string& key, const std::string& value) {
    if (value == "on" || value == "true" || value == "yes") return true;
    if (value == "off" || value == "false" || value == "no") return false;
    throw runtime::error::ArgumentError("config: " + key + " must be on or off");
}

}  // namespace

// A repeated key replaces the earlier value. A refused value throws before its own field is
// written, but settings from earlier calls stay as they were set.
void ServerConfig::apply(const std::string& key, const std::string& value) {
    if (key == "listen") {
        listen = value;
    } else if (key == "port") {
        // The range check comes before the cast, so narrowing to 16 bits loses nothing.
        port = static_cast<uint16_t>(number(key, value, 0, 65535));
    } else if (key == "data") {
        data = value;
    } else if (key == "database") {
        // rfind with position 0 matches only at the start of the text, so this tests for a prefix.
        // What follows the colon is not checked here.
        if (value != "sqlite" && value.rfind("sqlite:", 0) != 0 && value.rfind("postgresql:", 0) != 0) {
            throw runtime::error::ArgumentError("config: database must be sqlite, sqlite:<file> or postgresql:<conninfo>");
        }
        database = value;
    } else if (key == "certificate") {
        certificate = value;
    } else if (key == "key") {
        this->key = value;
    } else if (key == "api-key") {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for bytes above 127.
        for (char c : value) {
            if (!std::isalnum(static_cast<unsigned char>(c))) throw runtime::error::ArgumentError("config: api-key must be letters and digits");
        }
        apiKey = value;
    } else if (key == "api-secret-file") {
        apiSecretFile = value;
    } else if (key == "test-provider") {
        testProvider = onOff(key, value);
    } else if (key == "registration") {
        if (value != "open" && value != "closed") throw runtime::error::ArgumentError("config: registration must be open or closed");
        openRegistration = value == "open";
    } else if (key == "lanes") {
        lanes = static_cast<int>(number(key, value, 1, 256));
    } else if (key == "threads") {
        threads = static_cast<int>(number(key, value, 1, 256));
    } else if (key == "io-threads") {
        ioThreads = static_cast<int>(number(key, value, 1, 64));
    } else if (key == "pool") {
        pool = static_cast<int>(number(key, value, 1, 256));
    } else if (key == "password-memory-kib") {
        // The upper bound is 4194304 KiB, which is 4 GiB, and it still fits in 32 bits.
        passwordMemoryKiB = static_cast<uint32_t>(number(key, value, 8, 4 * 1024 * 1024));
    } else if (key == "password-passes") {
        passwordPasses = static_cast<uint32_t>(number(key, value, 1, 100));
    } else {
        throw runtime::error::ArgumentError("config: unknown key " + key);
    }
}

void ServerConfig::applyFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw runtime::error::ArgumentError("config: cannot read " + file.string());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before the line is split, so a value in the file cannot contain '#'.
        // Such a value can still be given as a flag.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        line = trim(line);
        if (line.empty()) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw runtime::error::ArgumentError("config: " + file.string() + ":" + std::to_string(number) +
                                                ": a line is key = value");
        }
        // Only the first '=' separates, so "database = postgresql:host=db" keeps "host=db" in its
        // value. A "config" key inside a file is refused as unknown, so files cannot include one
        // another.
        apply(trim(line.substr(0, equals)), trim(line.substr(equals + 1)));
    }
}

ServerConfig ServerConfig::fromArguments(const std::vector<std::string>& arguments) {
    ServerConfig config;
    std::vector<std::pair<std::string, std::string>> flags;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        // The scan goes on after a command flag, so a bad argument beside it still throws.
        if (flag == "--help" || flag == "-h") {
            config.help = true;
            continue;
        }
        if (flag == "--client-config") {
            config.printClientConfig = true;
            continue;
        }
        if (flag.rfind("--", 0) != 0) throw runtime::error::ArgumentError("config: unexpected argument " + flag);
        flag = flag.substr(2);
        std::string value;
        const size_t equals = flag.find('=');
        if (equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value whatever it looks like, even if it begins
            // with "--", and the extra step of i keeps it from being read as a flag.
            value = arguments[++i];
        } else {
            throw runtime::error::ArgumentError("config: --" + flag + " needs a value");
        }
        flags.emplace_back(flag, value);
    }
    // Several config files are applied in the order given, a later one replacing keys of an
    // earlier one.
    for (const auto& [key, value] : flags) {
        if (key == "config") config.applyFile(value);
    }
    for (const auto& [key, value] : flags) {
        if (key != "config") config.apply(key, value);
    }
    return config;
}

std::string ServerConfig::usage() {
    return "usage: tavimore-server [--config FILE] [--KEY VALUE ...] [--client-config]\n"
           "  Serves Tavimore's online play over a secure WebSocket, with an embedded\n"
           "  SQLite database by default. Keys (in the file as 'key = value'):\n"
           "  listen, port, data, database (sqlite | sqlite:FILE | postgresql:CONNINFO),\n"
           "  certificate, key, api-key, api-secret-file, test-provider (on|off),\n"
           "  registration (open|closed), lanes, threads, io-threads, pool,\n"
           "  password-memory-kib, password-passes.\n"
           "  --client-config prints what the game needs to connect (endpoint, secret,\n"
           "  certificate) and exits.\n";
}

}  // namespace tavimore::server
