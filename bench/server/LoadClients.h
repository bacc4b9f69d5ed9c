#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tavimore/backend/protocol/WireMessage.h"

namespace server_bench {

// Many client connections of the load benchmark on a few network threads
// (the game's own client library keeps a thread per connection, right for
// one game, not for a thousand). Each connection does the handshake, then
// sends requests and matches their responses; pushes are counted only.
class LoadClients {
public:
    using WireMessage = tavimore::backend::protocol::WireMessage;
    using Done = std::function<void(const WireMessage& response, double milliseconds)>;

    LoadClients(std::string host, std::string port, std::string path, std::string secret, std::string certificate,
                int threads);
    ~LoadClients();

    // Opens `count` connections; how many passed the handshake.
    int open(int count);
    // Any thread; `done` runs on a network thread.
    void request(int connection, const std::string& kind, WireMessage fields, Done done);
    // The same, waiting for the response.
    WireMessage call(int connection, const std::string& kind, WireMessage fields);
    uint64_t pushes() const;
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace server_bench
