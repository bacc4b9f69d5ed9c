#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/server/support/TestServer.h"

namespace menutest {
class MenuApp;
}
namespace tavimore::backend {
class BackendNode;
}

namespace gallery {

// The online screens as the program shows them, against the loopback game
// server of the online screens' tests: the program's back-end node on it,
// signed in as "anna". Made on a started program; it outlives the program
// (the server stops after the back-end node is gone).
class OnlineWorld {
public:
    explicit OnlineWorld(menutest::MenuApp& app);
    ~OnlineWorld();
    OnlineWorld(const OnlineWorld&) = delete;
    OnlineWorld& operator=(const OnlineWorld&) = delete;

    // The account screen of a player signed in with a user name.
    void showAccount();
    // The lobby with two running games of anna's and two open ones of others'.
    void showLobby();
    // The set-up of a new public game of four seats: the player's species
    // chosen, two opponents seated, one seat still free.
    void showSetUp();

private:
    // Delivers the back-end's notices and steps the program until done;
    // a runtime error naming `what` after 15 s.
    void pumpUntil(const std::function<bool()>& done, const std::string& what);
    server_test_support::TestClient& client(const std::string& userName);
    void signIn(const std::string& login);

    menutest::MenuApp* _app;
    server_test_support::TempFolder _folder;
    server_test_support::TestServer _server;
    std::vector<std::unique_ptr<server_test_support::TestClient>> _clients;
    std::shared_ptr<tavimore::backend::BackendNode> _backend;
};

}  // namespace gallery
