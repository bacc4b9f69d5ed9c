#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace tavimore::server::service {

// The server's log: one line per event, "<UTC time> <event> <details>".
// Callers pass only what may be read by anyone who reads the log: kinds,
// ids, counts and error texts of our own, never a password, token,
// secret, device token or message text.
class ServerLog {
public:
    using Sink = std::function<void(std::string_view)>;

    // Lines to standard error unless a sink is given.
    explicit ServerLog(Sink sink = {});

    void line(std::string_view event, std::string_view details = {});

private:
    Sink _sink;
    std::mutex _mutex;
};

}  // namespace tavimore::server::service
