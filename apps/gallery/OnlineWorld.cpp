/*
 * Brings the online screens up in a running program against a game server on the loopback. The
 * constructor starts the server and puts a back-end node pointed at it into the program's scene.
 * Each show method then signs that node in, pushes its screen through the app's navigator and
 * settles the program. Server answers come in as notices that have to be delivered while frames
 * run, so waiting goes through pumpUntil. The lobby also needs other players: they are test
 * clients of the same server, kept in _clients, and they make their games before the program signs
 * in.
 */
#include "OnlineWorld.h"

#include <chrono>
#include <stdexcept>

#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/Species.h"
#include "tavimore/online/SetupOnlineGameScreenSprite.h"
#include "tavimore/online/screens/OnlineMenuScreenNode.h"
#include "tavimore/online/screens/SetupOnlineGameScreenNode.h"
#include "tavimore/online/screens/SocialMediaScreenNode.h"
#include "tavimore/server/support/ChallengeFlow.h"
#include "tavimore/server/support/RecordedGame.h"

namespace gallery {

namespace wire = tavimore::backend::protocol::wire;
using quandrel::core::Node;
using server_test_support::TestClient;
using tavimore::model::Species;

namespace {

// One password for all accounts here: client() signs users up with it and signIn() logs in with
// it, so both must read this constant.
constexpr const char* kPassword = "correct horse";

// A public challenge of `seats` seats gathering players, its owner seated
// in the first seat (with a species of that seat's colour, which the
// lobby shows).
void openGame(TestClient& owner, int32_t seats, const char* species) {
    server_test_support::WireMessage create;
    create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "PUBLIC");
    // Minimum and maximum are the same number, so seats = 3 asks for a game of exactly three
    // players. Automatic start is off, so that the game stays among the open ones.
    create.set(wire::MIN_PLAYERS, int64_t{seats}).set(wire::MAX_PLAYERS, int64_t{seats}).set(wire::AUTO_START, false);
    const auto created = owner.request(wire::CREATE_CHALLENGE, create);
    const std::string id = created.string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    // An answer without an id becomes an empty string and stops here, before a setup event is sent
    // for no game.
    if (id.empty()) throw std::runtime_error("the server made no challenge");
    server_test_support::WireMessage setup;
    setup.set(wire::CHALLENGE_INSTANCE_ID, id).set("playerName", "First");
    setup.set("playerData", server_test_support::profileDocument("p0", species));
    setup.set("previousPlayerName", "").set("previousPlayerData", "");
    owner.logEvent("setupPlayer", setup);
}

}  // namespace

OnlineWorld::OnlineWorld(menutest::MenuApp& app) : _app(&app) {
    _server.start();
    tavimore::backend::BackendSettings settings;
    settings.endpoint = _server.endpoint();
    settings.apiSecret = _server.secret();
    settings.certificateFile = _server.certificate();
    _backend = Node::create<tavimore::backend::BackendNode>(
        settings, tavimore::StorageFolder(_folder.path / "storage"), _folder.path / "keys");
    // The world keeps its own reference to the node, as signIn and the show methods call it
    // directly.
    app.main->scene()->addNode(_backend);
}

// Members go in reverse order of declaration: the back-end reference, the clients, the server they
// connect to, and last the temporary folder. Reordering them in the header would change that.
OnlineWorld::~OnlineWorld() = default;

// Each pass waits at most 2 ms for a notice, delivers what has come and steps the program. done()
// is asked before the clock, so a condition met by the last pass still counts past the 15 s. If it
// holds from the start, nothing is pumped and the program is just settled.
void OnlineWorld::pumpUntil(const std::function<bool()>& done, const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    auto queue = quandrel::concurrency::NoticeQueue::current();
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("no " + what + " within 15 s");
        queue->waitFor(std::chrono::milliseconds(2));
        queue->deliver();
        _app->frames();
    }
    _app->settle();
}

TestClient& OnlineWorld::client(const std::string& userName) {
    // Held by pointer so that the returned reference stays valid when later calls grow the vector;
    // showLobby uses three such references at once.
    _clients.push_back(std::make_unique<TestClient>(_server.endpoint(), _server.secret(), _server.certificate()));
    TestClient& made = *_clients.back();
    if (!made.connect()) throw std::runtime_error("no connection to the loopback server");
    made.signUp(userName, kPassword);
    return made;
}

void OnlineWorld::signIn(const std::string& login) {
    // The account must already be on the server under this login, signed up through client() with
    // the same password.
    _backend->connectWithLoginAndPassword(login, kPassword);
    pumpUntil([&] { return _backend->authenticated(); }, "sign-in");
}

void OnlineWorld::showAccount() {
    // No test client has made this account, so the node registers it. In showLobby client("anna")
    // has signed up first, and the node logs in instead.
    _backend->registerWithLoginAndPassword("anna", kPassword, "Anna");
    pumpUntil([&] { return _backend->authenticated(); }, "sign-in");
    const auto& scales = _app->main->scales();
    _app->navigator().pushScreen(Node::create<tavimore::online::screens::SocialMediaScreenNode>(
                                     scales.uiScale, scales.uiAssetScale, _app->main->audioManager()),
                                 true);
    _app->settle();
}

void OnlineWorld::showLobby() {
    // All games are made before the program signs in and the lobby is pushed, so that its lists
    // have something to show.
    TestClient& anna = client("anna");
    TestClient& bo = client("bobby");
    TestClient& cy = client("cyril");
    server_test_support::startGame(anna, bo);
    server_test_support::startGame(bo, anna);
    openGame(bo, 2, "duduz");
    openGame(cy, 3, "terran_republic");
    signIn("anna");
    const auto& scales = _app->main->scales();
    auto lobby = Node::create<tavimore::online::screens::OnlineMenuScreenNode>(scales.uiScale, scales.uiAssetScale,
                                                                               _app->main->audioManager());
    _app->navigator().pushScreen(lobby, true);
    _app->settle();
    // No refresh in flight can also be true before one has begun, so the list must have players in
    // it as well.
    pumpUntil([&] { return !lobby->refreshInFlight() && !lobby->lobbyPlayers().empty(); }, "lobby lists");
}

void OnlineWorld::showSetUp() {
    _backend->registerWithLoginAndPassword("anna", kPassword, "Anna");
    pumpUntil([&] { return _backend->authenticated(); }, "sign-in");
    auto& navigator = _app->navigator();
    const auto& scales = _app->main->scales();
    // Comes before createScreen, which finds the factory by the screen's name.
    tavimore::online::screens::SetupOnlineGameScreenNode::registerScreenFactory(
        navigator, scales.uiScale, scales.uiAssetScale, _app->main->audioManager());
    auto screen = std::dynamic_pointer_cast<tavimore::online::screens::SetupOnlineGameScreenNode>(
        navigator.createScreen(tavimore::menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN,
                               tavimore::online::screens::SetupOnlineGameScreenNode::screenArgument(
                                   runtime::Value(nullptr), 3, true)));
    if (!screen) throw std::runtime_error("the set-up factory made no online set-up screen");
    navigator.pushScreen(screen, true);
    _app->settle();
    auto sprite = std::dynamic_pointer_cast<tavimore::online::SetupOnlineGameScreenSprite>(screen->sprite());
    if (!sprite) throw std::runtime_error("the online set-up screen has no sprite of its kind");
    // Nobody joins through the server here: the avatars go straight onto the sprite, opponents in
    // slots 0 and 1, and the ready button is enabled by hand as well.
    sprite->setPlayerAvatar("Anna", Species::TerranFederation());
    sprite->setOpponentAvatar(0, "Boris", Species::Duduz());
    sprite->setOpponentAvatar(1, "Cleo", Species::Zadur());
    sprite->readyButton()->setEnabled(true);
    _app->settle();
}

}  // namespace gallery
