// The game server: serves online play to the game over a secure WebSocket.
// One command starts it with an embedded SQLite database in ./tavimore-data;
// see the README's "Running the game server".

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "runtime/error/Error.h"
#include "tavimore/server/GameServer.h"
#include "tavimore/server/ServerConfig.h"
#include "tavimore/server/service/ServerLog.h"

int main(int argc, char** argv) {
    using tavimore::server::GameServer;
    using tavimore::server::ServerConfig;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        ServerConfig config = ServerConfig::fromArguments(arguments);
        if (config.help) {
            std::cout << ServerConfig::usage();
            return 0;
        }
        tavimore::server::service::ServerLog log;
        GameServer server(config, log);
        if (config.printClientConfig) {
            server.prepare();
            std::cout << server.clientConfig() << "\n";
            return 0;
        }
        // Stopped by SIGINT or SIGTERM, which wait here rather than kill.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        server.start();
        // Tests and scripts read the port from this line.
        std::cout << "listening on " << config.listen << ":" << server.port() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        log.line("stopping", received == SIGINT ? "signal=INT" : "signal=TERM");
        server.stop();
        return 0;
    } catch (const runtime::error::Error& error) {
        std::cerr << "tavimore-server: " << error.message() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tavimore-server: " << error.what() << "\n";
        return 1;
    }
}
