/*
 * Builds one line from the UTC time, the event and its details, and hands it to the sink or,
 * without one, to standard error.
 */
#include "tavimore/server/service/ServerLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace tavimore::server::service {

ServerLog::ServerLog(Sink sink) : _sink(std::move(sink)) {}

void ServerLog::line(std::string_view event, std::string_view details) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Appended piece by piece: GCC 12 warns falsely on "text" + string&& at -O2.
    std::string text(stamp);
    text += ' ';
    text += event;
    if (!details.empty()) {
        text += ' ';
        text += details;
    }
    // Held while writing, so lines from several threads come out one by one. A sink must not call
    // line() itself, as it would wait for this lock forever.
    std::lock_guard<std::mutex> lock(_mutex);
    if (_sink) {
        _sink(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace tavimore::server::service
