// The online lobby in the whole program against the loopback server: the
// two lists in their order with their state lines, the refresh and its
// gate, the taps into the set-up screen, the game screen and leaving, the
// lobby's players and chat; the program started with a back-end setting;
// and how the lobby looks with the server's games at two window sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/game/DelegateActionNode.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "tavimore/notifications/PushNotificationsNode.h"
#include "tavimore/OnlineServices.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/online/GameListItemRenderer.h"
#include "tavimore/online/NetworkGameRootNode.h"
#include "tavimore/online/OnlineMenuScreenSprite.h"
#include "tavimore/online/OnlineStartup.h"
#include "tavimore/online/screens/OnlineMenuScreenNode.h"
#include "tavimore/online/screens/SocialMediaScreenNode.h"
#include "tavimore/server/support/ChallengeFlow.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/support/TestServer.h"

namespace onlinetest {

// Stands for the online set-up screen, which another part of the program makes.
class FakeSetupScreen : public tavimore::display::navigation::screens::BaseScreenNode {
    ORVIK_CLASS(FakeSetupScreen)
public:
    // The default argument lets a test push this screen bare, as the covered-lobby test does; the
    // screen factory passes the value the lobby hands over.
    explicit FakeSetupScreen(runtime::Value argument = runtime::Value())
        : BaseScreenNode("SetupOnlineGameScreen"), argument(std::move(argument)) {}
    // Kept unchanged so that a test can read back what the lobby asked for: the challenge, the
    // opponent count, the access and the chosen friends.
    const runtime::Value argument;

protected:
    // A bare base sprite is enough, since the tests look at the argument and at which screen is on
    // top, not at what is drawn.
    std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<tavimore::display::navigation::screens::BaseScreenSprite>(assetManager(),
                                                                                           localeService());
    }
};

// Pairs with ORVIK_CLASS inside the class. The class sits in a named namespace, outside the
// unnamed one below, so that this definition can name it.
ORVIK_DEFINE_CLASS(FakeSetupScreen, "tests.online::FakeSetupScreen",
                   tavimore::display::navigation::screens::BaseScreenNode)

}  // namespace onlinetest

namespace {

namespace wire = tavimore::backend::protocol::wire;
using menutest::MenuApp;
using onlinetest::FakeSetupScreen;
using server_test_support::TempFolder;
using server_test_support::TestClient;
using server_test_support::TestServer;
using server_test_support::WireMessage;
using tavimore::backend::BackendNode;
using tavimore::online::GameListItemRenderer;
using tavimore::online::OnlineMenuScreenSprite;
using tavimore::online::screens::OnlineMenuScreenNode;

// The two colours a state line can have here: yellow when the player is to move, blue while she
// waits for someone.
constexpr uint32_t kBlue = 0x87D9F8;
constexpr uint32_t kYellow = 0xF8F700;
// Shared by the clients' sign-ups and the back-end node's login, so the node can sign in to the
// account that anna's client made.
constexpr const char* kPassword = "correct horse";

// A value that is not a plain object gives an empty Value instead of a null dereference, so
// lookups can be chained without a check at each step.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

std::string idOf(const runtime::Value& challenge) {
    return member(challenge, "challengeId").toString();
}

// A challenge made by `owner`, with its seat taken; others join and sit.
std::string openGame(TestClient& owner, int32_t seats, const std::vector<TestClient*>& joiners = {}) {
    // The short code stays the same for every game; the number of seats goes in through the
    // minimum and maximum.
    WireMessage create;
    create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "PUBLIC");
    // Minimum and maximum are equal, so a call with 3 seats asks for exactly three players.
    create.set(wire::MIN_PLAYERS, int64_t{seats}).set(wire::MAX_PLAYERS, int64_t{seats}).set(wire::AUTO_START, false);
    // A reply without an id gives an empty string, which the later requests then carry and the
    // caller gets back; nothing is thrown here.
    const std::string id = owner.request(wire::CREATE_CHALLENGE, create).string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    // Both tables have three entries and are indexed by position in `sitting`, so a game takes its
    // owner and at most two joiners.
    const char* seatNames[] = {"First", "Second", "Third"};
    const char* species[] = {"duduz", "vedeviz", "rerudo"};
    // The owner goes in first and so gets seat "First"; joiners follow in the order given. For
    // cy's game with di, cy sits as "First" and di as "Second".
    std::vector<TestClient*> sitting{&owner};
    for (TestClient* joiner : joiners) {
        WireMessage join;
        join.set(wire::CHALLENGE_INSTANCE_ID, id);
        // All joins are requested before the first seat is set up, so each later setupPlayer event
        // comes from a client that has already asked to join.
        joiner->request(wire::JOIN_CHALLENGE, join);
        sitting.push_back(joiner);
    }
    for (size_t i = 0; i < sitting.size(); ++i) {
        WireMessage setup;
        setup.set(wire::CHALLENGE_INSTANCE_ID, id).set("playerName", seatNames[i]);
        // The profile is made from the index: the owner gets "p0" with "duduz", the first joiner
        // "p1" with "vedeviz".
        setup.set("playerData", server_test_support::profileDocument("p" + std::to_string(i), species[i]));
        setup.set("previousPlayerName", "").set("previousPlayerData", "");
        sitting[i]->logEvent("setupPlayer", setup);
    }
    return id;
}

// The loopback server with the games of four players, and the program with
// a back-end node signed in as "anna" (who also has a client of her own to
// make games with).
class LobbyWorld {
public:
    // Builds everything up to a signed-in back-end, but no lobby yet; openLobby() does that. A
    // failed step ends the constructor early and leaves `started` or `signedIn` false, because a
    // constructor cannot use the fatal ASSERT macros. Callers must check both flags before they go
    // on.
    explicit LobbyWorld(std::shared_ptr<engine::platform::Platform> platform = nullptr, double width = 1024,
                        double height = 768)
        : app(tavimore::StorageFolder(scratch.path / "storage"), width, height, std::move(platform)) {
        // The server has to run first: the clients and the back-end settings below take their
        // endpoint, secret and certificate from it.
        server.start();
        for (auto* client : {&anna, &bo, &cy, &di}) {
            *client = std::make_unique<TestClient>(server.endpoint(), server.secret(), server.certificate());
            // Leaves `started` false, so the fixture stops at its first check.
            if (!(*client)->connect()) return;
        }
        // The accounts must exist before any game is made, and anna's before the back-end node
        // logs in with the same name and password.
        anna->signUp("anna", kPassword);
        bo->signUp("bobby", kPassword);
        cy->signUp("cyril", kPassword);
        di->signUp("diana", kPassword);
        // The first player passed gets the "First" seat, so anna holds it in annaFirst and bobby
        // in annaSecond. The screenshot test relies on this when it fixes whose turn it is.
        annaFirst = server_test_support::startGame(*anna, *bo).challenge;
        annaSecond = server_test_support::startGame(*bo, *anna).challenge;
        // Three games still gathering, each for another case: anna alone in three seats (her own
        // list), bobby alone in two (open to join), and cyril's with both seats taken (in neither
        // of anna's lists).
        gathering = openGame(*anna, 3);
        joinable = openGame(*bo, 2);
        seated = openGame(*cy, 2, {di.get()});
        started = app.start();
        if (!started) return;
        app.settle();
        // Set once the program has started and before any lobby opens, so each request for the
        // set-up screen yields the fake with its argument.
        app.navigator().setScreenFactory(tavimore::menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN,
                                         [](const runtime::Value& argument) {
                                             return quandrel::core::Node::create<FakeSetupScreen>(argument);
                                         });
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        // Uses the same storage folder as the program itself, while the keys go into a folder of
        // their own; both vanish with `scratch`.
        backend = quandrel::core::Node::create<BackendNode>(settings, tavimore::StorageFolder(scratch.path / "storage"),
                                                            scratch.path / "keys");
        // The node joins the scene before it is told to connect.
        app.main->scene()->addNode(backend);
        backend->connectWithLoginAndPassword("anna", kPassword);
        // The sign-in is answered by notices from the server, so it needs pumping; a timeout
        // leaves `signedIn` false.
        signedIn = pumpUntil([&] { return backend->authenticated(); });
    }

    // Pushes a new lobby and waits for its lists.
    bool openLobby() {
        // Makes a new node at each call, so a test can open a second lobby after the first was
        // popped; `lobby` then points at the new one.
        lobby = quandrel::core::Node::create<OnlineMenuScreenNode>(
            app.main->scales().uiScale, app.main->scales().uiAssetScale, app.main->audioManager());
        app.navigator().pushScreen(lobby, true);
        app.settle();
        // Both conditions are needed, as the game lists and the lobby's players come separately.
        // Waiting for the refresh alone could return before anna herself is listed, and the chat
        // drops lines from players it has not listed.
        return pumpUntil([&] { return !lobby->refreshInFlight() && !lobby->lobbyPlayers().empty(); });
    }

    // Runs the program until `done` holds or the wall clock runs out, and says which. The
    // condition is tested before the deadline, so one that already holds returns at once without a
    // frame, and one met on the last pass still counts. With a condition that is never true it
    // simply lets that much time pass.
    bool pumpUntil(const std::function<bool()>& done, int waitMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // Waits at most about 2 ms for a notice, delivers what has come on this thread, then
            // runs the frame. Without the delivery no server answer would reach the nodes; without
            // the frames, transitions and the refresh gate would stand still.
            queue->waitFor(std::chrono::milliseconds(2));
            queue->deliver();
            app.frames();
        }
        return true;
    }

    // Needs a lobby from openLobby(); `lobby` is null before that.
    OnlineMenuScreenSprite& sprite() const { return *lobby->lobbySprite(); }
    // Gives the ids in the list's own order, so tests can compare order as well as content.
    static std::vector<std::string> ids(const engine::ui::ListView& list) {
        std::vector<std::string> out;
        for (const auto& item : list.items()) out.push_back(idOf(item));
        return out;
    }
    // The list is validated first so that its rows match the items set last. An index without a
    // row throws from at(), and a row of another type throws from the cast, so a test fails
    // instead of reading a wrong row.
    GameListItemRenderer& rowOf(engine::ui::ListView& list, int32_t index) {
        list.validate();
        return dynamic_cast<GameListItemRenderer&>(*list.activeRows().at(index)->display());
    }
    // The row of YOUR GAMES that shows that challenge.
    GameListItemRenderer& playerRow(const std::string& id) {
        auto& list = *sprite().playerGamesList();
        const auto order = ids(list);
        // Searched anew at each call, because a refresh can reorder the list and an index kept
        // from before would then point at another game.
        for (size_t i = 0; i < order.size(); ++i) {
            if (order[i] == id) return rowOf(list, static_cast<int32_t>(i));
        }
        // An exception ends the test here, where there is no row that could be returned by
        // reference.
        throw std::runtime_error("no row of " + id);
    }
    // Null when no popup is open and also when the open one is of another type, so a null result
    // alone does not prove that the screen is free of popups.
    std::shared_ptr<tavimore::display::game::ui::popups::ConfirmationPopupDisplay> confirmation() const {
        auto handler = app.navigator().currentPopupHandler();
        return std::dynamic_pointer_cast<tavimore::display::game::ui::popups::ConfirmationPopupDisplay>(
            handler ? handler->popup() : nullptr);
    }
    // Matches any part of a line, so tests need not know the whole text of a message.
    bool traced(const std::string& part) const {
        for (const auto& line : app.trace) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The order of these members matters. `app` is built from scratch.path, so the folder must
    // come first. Destruction runs backwards: lobby and back-end node go first, then the program,
    // the clients, the server, and last the folder that the others may still use.
    TempFolder scratch;
    TestServer server;
    std::unique_ptr<TestClient> anna, bo, cy, di;
    std::string annaFirst, annaSecond, gathering, joinable, seated;
    MenuApp app;
    bool started = false;
    bool signedIn = false;
    std::shared_ptr<BackendNode> backend;
    // Holds the lobby even after the navigator has popped it, so that tests can check what a lobby
    // that is gone still does.
    std::shared_ptr<OnlineMenuScreenNode> lobby;
};

class OnlineMenuScreenTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may take a signed-in
    // player and a filled lobby for granted.
    void SetUp() override {
        world = std::make_unique<LobbyWorld>();
        ASSERT_TRUE(world->started);
        ASSERT_TRUE(world->signedIn) << "no sign-in on the loopback server";
        ASSERT_TRUE(world->openLobby());
    }
    // Takes the world down after each test, so that every test starts with its own server,
    // accounts and games.
    void TearDown() override { world.reset(); }
    std::unique_ptr<LobbyWorld> world;
};

TEST_F(OnlineMenuScreenTest, ListsTheServersGamesInTheLobbysOrderWithTheirStateLines) {
    auto& w = *world;
    auto& mine = *w.sprite().playerGamesList();
    auto& open = *w.sprite().allGamesList();
    // Only bo's game has a free seat: di took the other seat of cy's.
    EXPECT_EQ(LobbyWorld::ids(open), std::vector<std::string>{w.joinable});
    // Fatal, since the lines below index three items: the two running games and the gathering one.
    ASSERT_EQ(mine.numItems(), 3);
    // Running games first, the player's turn before an opponent's; gathering last.
    const auto order = LobbyWorld::ids(mine);
    EXPECT_EQ(order[2], w.gathering);
    // The server draws who moves first, so the order of the two running games is not fixed.
    // Mine-mine, mine-theirs and theirs-theirs all pass; only theirs-mine fails.
    const bool firstToMove = w.lobby->isMyTurn(mine.items()[0]);
    EXPECT_TRUE(firstToMove || !w.lobby->isMyTurn(mine.items()[1]));
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(order[i]);
        auto& row = w.rowOf(mine, i);
        // The expected line follows the lobby's own answer, as the draw may put either player on
        // turn in either game.
        const bool myTurn = w.lobby->isMyTurn(mine.items()[i]);
        EXPECT_EQ(row.stateField()->text(), myTurn ? "It's your turn!" : "Waiting for an opponent's move...");
        EXPECT_EQ(row.stateField()->color(), myTurn ? kYellow : kBlue);
    }
    auto& gathering = w.rowOf(mine, 2);
    // Three seats less the one anna holds leaves 2; bobby's game below has 2 - 1 = 1, which also
    // checks the singular.
    EXPECT_EQ(gathering.stateField()->text(), "Waiting for 2 more players...");
    EXPECT_EQ(gathering.stateField()->color(), kBlue);
    EXPECT_EQ(w.rowOf(open, 0).stateField()->text(), "Waiting for 1 more player...");
    // The gate holds REFRESH off for 7.5 s of frame time after the lists came.
    EXPECT_FALSE(w.sprite().refreshButton()->isEnabled());
    // The gate is an action that counts while it hangs under the game loop; having a parent means
    // it is still running. Once the time is up it is taken out again, as the refresh test checks.
    ASSERT_NE(w.lobby->refreshAction()->parentNode(), nullptr);
    EXPECT_EQ(w.lobby->refreshAction()->parentNode()->name(), "GameLoop");
}

TEST_F(OnlineMenuScreenTest, TheOrderRulesOnRecordsOfEveryKind) {
    auto& w = *world;
    // Dereferenced without a check: the fixture has already asserted that the player is signed in.
    const std::string me = *w.backend->playerId();
    // Builds a challenge by hand with the fields the sorting looks at, so states the server would
    // not readily give can be tried. `mySeat` says where the signed-in player sits.
    auto record = [&](const std::string& id, const std::string& state, bool isPublic, const std::string& current,
                      const std::string& mySeat) {
        auto script = std::make_shared<runtime::PlainObject>();
        script->set("playerCount", runtime::Value(2.0));
        // An empty `current` leaves the key out altogether, which is the case of a running game
        // where nobody is on turn.
        if (!current.empty()) script->set("currentPlayer", runtime::Value(current));
        auto data = std::make_shared<runtime::PlainObject>();
        for (const char* seat : {"First", "Second"}) {
            auto entry = std::make_shared<runtime::PlainObject>();
            // `mySeat` is a std::string, so this compares the text and not two pointers. The seat
            // that matches gets the player's real id, the other one a foreign id.
            entry->set("playerId", runtime::Value(seat == mySeat ? me : std::string("other")));
            entry->set("profile", runtime::Value(server_test_support::profileDocument(seat, "duduz")));
            data->set(seat, runtime::Value(entry));
        }
        script->set("playerData", runtime::Value(data));
        auto r = std::make_shared<runtime::PlainObject>();
        r->set("challengeId", runtime::Value(id));
        r->set("shortCode", runtime::Value(isPublic ? BackendNode::publicChallengeShortCode
                                                    : BackendNode::privateChallengeShortCode));
        r->set("state", runtime::Value(state));
        r->set("scriptData", runtime::Value(script));
        return runtime::Value(r);
    };
    // Given in mixed order on purpose: "issued-public" stands first here and must come out last,
    // so a list that was left unsorted cannot pass.
    const std::vector<runtime::Value> given{
        record("issued-public", "ISSUED", true, "", "First"),
        record("running-theirs-private", "RUNNING", false, "Second", "First"),
        record("issued-private", "ISSUED", false, "", "First"),
        record("running-mine-public", "RUNNING", true, "First", "First"),
        record("odd-state", "EXPIRED", true, "", "First"),
        record("running-nobody-public", "RUNNING", true, "", "First"),
        record("complete-public", "COMPLETE", true, "", "First"),
        record("running-theirs-public", "RUNNING", true, "Second", "First"),
        record("complete-private", "COMPLETE", false, "", "First"),
    };
    std::vector<std::string> order;
    for (const auto& c : w.lobby->sortedChallenges(given)) order.push_back(idOf(c));
    // Finished and unknown states lead, running games follow, gathering ones close. Among the
    // running, the player's own turn comes before nobody's and that before an opponent's. Private
    // goes before public in a like state: "complete-private" is given after "complete-public" yet
    // comes out ahead of it.
    EXPECT_EQ(order, (std::vector<std::string>{"complete-private", "odd-state", "complete-public",
                                               "running-mine-public", "running-nobody-public",
                                               "running-theirs-private", "running-theirs-public", "issued-private",
                                               "issued-public"}));
}

TEST_F(OnlineMenuScreenTest, RefreshIsGatedAndAPushRefreshesThePlayersButNeverTheLists) {
    auto& w = *world;
    auto& refresh = *w.sprite().refreshButton();
    // A new game of cy's appears only once the player refreshes.
    const std::string later = openGame(*w.cy, 2);
    // Read without pumping since the game was made, so the list still holds just bobby's game.
    EXPECT_EQ(LobbyWorld::ids(*w.sprite().allGamesList()).size(), 1u);
    // REFRESH is off until the gate has counted 7.5 s of frame time since the lists came.
    const double counted = w.lobby->refreshAction()->totalTime();
    // Leaves at least half a second, or 30 frames, so that the frame count below stays well above
    // zero.
    ASSERT_LT(counted, 7);
    // Stops just short of the gate. With 0.5 s counted, 7.0 * 60 - 2 = 418 frames bring it to
    // about 7.47 s, still closed; the 4 frames after that bring it to about 7.53 s, past 7.5. The
    // cast rounds down by less than one frame, which the 4 also cover.
    w.app.frames(static_cast<int>((7.5 - counted) * 60) - 2);
    EXPECT_FALSE(refresh.isEnabled());
    w.app.frames(4);
    EXPECT_TRUE(refresh.isEnabled());
    // Out of the game loop, the action counts no further until new lists have come.
    EXPECT_EQ(w.lobby->refreshAction()->parentNode(), nullptr);
    MenuApp::press(refresh);
    EXPECT_TRUE(w.lobby->refreshInFlight());
    // Off at once, not only when the answers arrive, so the button cannot start a second refresh
    // meanwhile.
    EXPECT_FALSE(refresh.isEnabled());
    // A second press while the answers are out starts nothing more.
    w.lobby->refreshChallenges();
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));
    auto open = LobbyWorld::ids(*w.sprite().allGamesList());
    // bobby's game and the new one of cyril's.
    EXPECT_EQ(open.size(), 2u);
    EXPECT_NE(std::find(open.begin(), open.end(), later), open.end());
    // bo comes into the lobby: the players' list follows, the lists stay.
    const std::string another = openGame(*w.cy, 2);
    w.bo->logEvent("lobbyEvent", WireMessage().set("action", "enter"));
    // The players are keyed by id, so this waits for bobby himself and not just for a change in
    // number.
    ASSERT_TRUE(w.pumpUntil([&] { return w.lobby->lobbyPlayers().count(w.bo->playerId) == 1; }));
    // anna and bobby make 2; after he leaves, the count of 1 also checks the singular.
    EXPECT_EQ(w.sprite().chatDisplay()->playerCountField()->text(), "2 PLAYERS IN THE LOBBY");
    EXPECT_EQ(LobbyWorld::ids(*w.sprite().allGamesList()).size(), 2u);
    w.bo->logEvent("lobbyEvent", WireMessage().set("action", "leave"));
    ASSERT_TRUE(w.pumpUntil([&] { return w.lobby->lobbyPlayers().count(w.bo->playerId) == 0; }));
    EXPECT_EQ(w.sprite().chatDisplay()->playerCountField()->text(), "1 PLAYER IN THE LOBBY");
}

TEST_F(OnlineMenuScreenTest, ChatLinesGoOutUnchangedAndShowOnlyWhenTheServerSendsThemBack) {
    auto& w = *world;
    auto& chat = *w.sprite().chatDisplay();
    w.lobby->onChatTextEntered("hello lobby");
    // Nothing has been pumped since the line went out, so a message here could only have been
    // added locally, without the server.
    EXPECT_TRUE(chat.messages().empty());
    ASSERT_TRUE(w.pumpUntil([&] { return !chat.messages().empty(); }));
    // A line from someone the lobby never listed is dropped.
    w.di->logEvent("lobbyChatMessage", WireMessage().set("message", "psst"));
    // An empty line is sent like any other and comes back as the second message. Sent after
    // diana's, it also shows that the chat was still receiving at that point.
    w.lobby->onChatTextEntered("");
    ASSERT_TRUE(w.pumpUntil([&] { return chat.messages().size() == 2; }));
    w.pumpUntil([] { return false; }, 200);
    EXPECT_EQ(chat.messages().size(), 2u);
    // Shows that diana's line did arrive and was turned away, since the count alone would also fit
    // a line that never came.
    EXPECT_TRUE(w.traced("but has no playerName registered"));
}

TEST_F(OnlineMenuScreenTest, TapsLeadToTheSetUpScreenTheGameScreenAndLeaving) {
    auto& w = *world;
    auto& open = *w.sprite().allGamesList();
    // Joining: the display ignores touches until the answer, then the set-up screen opens.
    w.lobby->onAvailableGameTriggered(open.items()[0]);
    // Checked before any pumping, so the lobby must have closed itself to touches on the tap and
    // not on the answer.
    EXPECT_TRUE(w.lobby->joining());
    EXPECT_FALSE(w.sprite().touchable());
    ASSERT_TRUE(w.pumpUntil([&] { return w.app.top<FakeSetupScreen>() != nullptr; }));
    w.app.settle();
    auto setup = w.app.top<FakeSetupScreen>();
    EXPECT_EQ(idOf(member(setup->argument, "challenge")), w.joinable);
    // Opponents are the seats less the player's own: 2 - 1 here, and 3 - 1 = 2 for the gathering
    // game below.
    EXPECT_EQ(member(setup->argument, "opponentCount").number(), 1);
    EXPECT_TRUE(member(setup->argument, "publicGame").boolean());
    w.app.navigator().popScreen(false);
    w.app.settle();
    // Coming back on top makes the lobby refresh by itself. Without this wait the next step would
    // read rows that are about to be replaced.
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));
    EXPECT_TRUE(w.sprite().touchable());

    // A gathering game of one's own opens its set-up screen.
    w.lobby->onPlayerGameTriggered(w.playerRow(w.gathering).data());
    w.app.settle();
    setup = w.app.top<FakeSetupScreen>();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(member(setup->argument, "opponentCount").number(), 2);
    w.app.navigator().popScreen(false);
    w.app.settle();
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));

    // A running game: a network root for it joins the scene and the game
    // screen opens, its menu leading back to the lobby.
    w.app.navigator().setScreenFactory(tavimore::menus::ScreenNames::GAME_SCREEN, [](const runtime::Value&) {
        // A plain game screen without its argument is enough here; the test checks what the lobby
        // sets on the screen and adds to the scene.
        return quandrel::core::Node::create<tavimore::display::navigation::screens::game::GameScreenNode>();
    });
    w.lobby->onPlayerGameTriggered(w.playerRow(w.annaFirst).data());
    w.app.settle();
    auto game = w.app.top<tavimore::display::navigation::screens::game::GameScreenNode>();
    ASSERT_NE(game, nullptr);
    // Compares addresses: the lobby hands over its own class object, which tells the game screen
    // where its menu leads.
    EXPECT_EQ(game->menuScreenClass, &OnlineMenuScreenNode::staticClass());
    auto root = w.app.main->scene()->getNodeByClass<tavimore::online::NetworkGameRootNode>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->challengeId(), w.annaFirst);
    EXPECT_FALSE(root->disableLastTurnReplay());
    // Taken out by hand before the game screen is popped, so that no network game stays in the
    // scene while the test goes on.
    root->removeFromParent();
    w.app.navigator().popScreen(false);
    w.app.settle();
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));

    // The X asks first; cancelling keeps the game, confirming leaves it and refreshes.
    w.lobby->onPlayerGameCanceled(w.playerRow(w.gathering).data());
    w.app.settle();
    ASSERT_NE(w.confirmation(), nullptr);
    EXPECT_EQ(w.confirmation()->titleField()->text(), "Leave this game?");
    // confirmation() looks up the current popup at each call, so after the cancel it gives null
    // instead of a popup that is closed.
    MenuApp::press(*w.confirmation()->cancelButton());
    w.app.settle();
    EXPECT_EQ(w.confirmation(), nullptr);
    // bo's game, joined above, is one of the player's now.
    EXPECT_EQ(w.sprite().playerGamesList()->numItems(), 4);
    w.lobby->onPlayerGameCanceled(w.playerRow(w.gathering).data());
    w.app.settle();
    ASSERT_NE(w.confirmation(), nullptr);
    MenuApp::press(*w.confirmation()->confirmButton());
    // The refresh is under way as soon as the button is pressed, so the wait below cannot end
    // before it has begun.
    EXPECT_TRUE(w.lobby->refreshInFlight());
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));
    const auto left = LobbyWorld::ids(*w.sprite().playerGamesList());
    EXPECT_EQ(std::find(left.begin(), left.end(), w.gathering), left.end());
}

TEST_F(OnlineMenuScreenTest, CreateGameAsksPlayersAndAccessThenOpensTheSetUpScreen) {
    auto& w = *world;
    using tavimore::display::game::ui::popups::CreateOnlineGamePopupDisplay;
    using tavimore::display::game::ui::popups::SelectOnlineFriendsPopupDisplay;
    // The return type is spelled out because the two branches have different types, a popup
    // pointer and nullptr. Tests cast the result to the popup they expect, and a null cast shows
    // that another one is open.
    auto popup = [&]() -> std::shared_ptr<tavimore::display::game::ui::PopupDisplay> {
        auto handler = w.app.navigator().currentPopupHandler();
        return handler ? handler->popup() : nullptr;
    };
    // A private game of three: the friends popup; cancelled, the first popup
    // comes back as last chosen.
    MenuApp::press(*w.sprite().createGameButton());
    w.app.settle();
    auto create = std::dynamic_pointer_cast<CreateOnlineGamePopupDisplay>(popup());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->playerCountButton()->selectedCount(), 2);
    EXPECT_TRUE(create->publicAccess());
    // One press each takes the count from 2 to 3 and the access from public to private.
    MenuApp::press(*create->playerCountButton());
    MenuApp::press(*create->accessButton());
    MenuApp::press(*create->confirmButton());
    w.app.settle();
    auto friends = std::dynamic_pointer_cast<SelectOnlineFriendsPopupDisplay>(popup());
    ASSERT_NE(friends, nullptr);
    // A game of three needs two friends beside the player.
    EXPECT_EQ(friends->requiredCount(), 2);
    MenuApp::press(*friends->cancelButton());
    w.app.settle();
    // Looked up again, as the friends popup has taken the place of the one `create` pointed at.
    create = std::dynamic_pointer_cast<CreateOnlineGamePopupDisplay>(popup());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->playerCountButton()->selectedCount(), 3);
    EXPECT_FALSE(create->publicAccess());
    // Public again: straight to the set-up screen, with no challenge yet.
    MenuApp::press(*create->accessButton());
    MenuApp::press(*create->confirmButton());
    // The push waits for the popup to be gone.
    w.app.settle();
    w.app.settle();
    auto setup = w.app.top<FakeSetupScreen>();
    ASSERT_NE(setup, nullptr);
    // No game exists on the server yet, so the set-up screen gets a null challenge, unlike the
    // joined game, which brings its record.
    EXPECT_TRUE(member(setup->argument, "challenge").isNull());
    // The friends come as an empty array and not as null, so the set-up screen can read its length
    // without a check.
    EXPECT_EQ(member(setup->argument, "selectedFriendIds").as<runtime::Array>()->length(), 0u);
    // Still the three players chosen before the friends popup was cancelled: 3 - 1 = 2.
    EXPECT_EQ(member(setup->argument, "opponentCount").number(), 2);
    EXPECT_TRUE(member(setup->argument, "publicGame").boolean());
    w.app.navigator().popScreen(false);
    w.app.settle();
    // Every new CREATE GAME starts at two players, public.
    MenuApp::press(*w.sprite().createGameButton());
    w.app.settle();
    create = std::dynamic_pointer_cast<CreateOnlineGamePopupDisplay>(popup());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->playerCountButton()->selectedCount(), 2);
    EXPECT_TRUE(create->publicAccess());
    MenuApp::press(*create->cancelButton());
    w.app.settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(w.app.navigator().currentScreen(), w.lobby);
}

TEST_F(OnlineMenuScreenTest, AGameTheRecordCannotBuildOpensNothing) {
    auto& w = *world;
    // A record with an id, a code and a state but no scriptData, so there is nothing to build a
    // game from.
    auto broken = std::make_shared<runtime::PlainObject>();
    broken->set("challengeId", runtime::Value("broken"));
    broken->set("shortCode", runtime::Value(BackendNode::publicChallengeShortCode));
    // RUNNING sends the tap down the path that opens a game; a gathering game would go to the
    // set-up screen instead.
    broken->set("state", runtime::Value("RUNNING"));
    w.lobby->onPlayerGameTriggered(runtime::Value(broken));
    w.app.settle();
    EXPECT_EQ(w.app.navigator().currentScreen(), w.lobby);
    // The failed game must leave no half-made network root in the scene, and the lobby stays on
    // top.
    EXPECT_EQ(w.app.main->scene()->getNodeByClass<tavimore::online::NetworkGameRootNode>(), nullptr);
    EXPECT_TRUE(w.traced("online lobby: the game broken cannot be opened: "));
}

TEST_F(OnlineMenuScreenTest, ARefreshOutWhenCoveredCompletesAndOneOutWhenGoneChangesNothing) {
    auto& w = *world;
    // Covered by another screen the moment it asked: the answers still fill the lists.
    const std::string later = openGame(*w.cy, 2);
    // Called directly, since the button is still held off by the gate at this point.
    w.lobby->refreshChallenges();
    ASSERT_TRUE(w.lobby->refreshInFlight());
    // Pushed before anything is pumped, so no answer can have come while the lobby was still on
    // top.
    w.app.navigator().pushScreen(quandrel::core::Node::create<FakeSetupScreen>(), false);
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight(); }));
    EXPECT_EQ(w.sprite().allGamesList()->numItems(), 2);
    // The gate starts again with the new lists even though the lobby is covered.
    EXPECT_NE(w.lobby->refreshAction()->parentNode(), nullptr);
    // Back on top it enters the lobby again (its players come anew) and refreshes.
    w.app.navigator().popScreen(false);
    // Checked right after the pop, before any notice is delivered: the old players are cleared at
    // once and not kept until the new ones arrive.
    EXPECT_TRUE(w.lobby->lobbyPlayers().empty());
    ASSERT_TRUE(w.pumpUntil([&] { return !w.lobby->refreshInFlight() && !w.lobby->lobbyPlayers().empty(); }));
    // Gone while its answers are out: they reach nothing, and the gate stays out.
    w.app.frames(60 * 8);
    w.lobby->refreshChallenges();
    // No pumping between the request and the pop, so the answers are still out when the lobby
    // goes.
    w.app.navigator().popScreen(false);
    ASSERT_EQ(w.lobby->navigator(), nullptr);
    EXPECT_EQ(w.lobby->refreshAction()->parentNode(), nullptr);
    w.pumpUntil([] { return false; }, 500);
    // Still set because the answers were never handled, not because they are slow: the half second
    // above gave them time to come.
    EXPECT_TRUE(w.lobby->refreshInFlight());
    EXPECT_EQ(w.lobby->refreshAction()->parentNode(), nullptr);
}

TEST_F(OnlineMenuScreenTest, BackAndALostConnectionPopTheLobby) {
    auto& w = *world;
    MenuApp::press(*w.sprite().logoutButton());
    w.app.settle();
    EXPECT_NE(w.app.navigator().currentScreen(), w.lobby);
    // Pushed again, a lost connection takes it away.
    ASSERT_TRUE(w.openLobby());
    // From here the lobby has to leave by itself; the test pops nothing.
    w.backend->disconnect();
    ASSERT_TRUE(w.pumpUntil([&] { return w.app.navigator().currentScreen() != w.lobby; }));
    // Without a signed-in player it leaves once its push is over.
    auto lobby = quandrel::core::Node::create<OnlineMenuScreenNode>(1, 1, w.app.main->audioManager());
    // The back-end has just been disconnected, so this lobby starts without a player. The local
    // pointer keeps it alive, so its state can still be checked after it was popped.
    w.app.navigator().pushScreen(lobby, true);
    w.app.settle();
    EXPECT_NE(w.app.navigator().currentScreen(), lobby);
    EXPECT_EQ(lobby->navigator(), nullptr);
}

// The program started as the game is, with online play on a back-end setting.
struct OnlineApp {
    // Builds a tavimore::Main with the online start-up and puts it into the MenuApp, sharing the
    // latter's platform, audio device and game roots, so that the MenuApp helpers work on this
    // program. Without settings the program gets no back-end.
    explicit OnlineApp(const std::filesystem::path& folder,
                       std::optional<tavimore::backend::BackendSettings> settings)
        : app(tavimore::StorageFolder(folder / "storage")) {
        tavimore::online::OnlineStartup::Options online;
        online.settings = std::move(settings);
        online.keyFolder = folder / "keys";
        startup = std::make_shared<tavimore::online::OnlineStartup>(std::move(online));
        tavimore::Main::Options o;
        o.platform = app.platform;
        o.audioDevice = app.device;
        o.assetFolder = TAVIMORE_BUILT_ASSETS_DIR;
        // The same folder as the MenuApp was given above, so both work on one store.
        o.storage = tavimore::StorageFolder(folder / "storage");
        o.screenHeight = 768;
        o.operatingSystem = "Linux";
        o.gameRoots = app.roots;
        // The start-up is kept here as well, so that tests can reach its back-end and send the
        // program to the background.
        o.online = startup;
        app.main = std::make_unique<tavimore::Main>(std::move(o));
    }
    // Returns the node so that tests can compare it with the screen on top later and look at its
    // buttons.
    std::shared_ptr<tavimore::menus::PlayMenuScreenNode> openPlayMenu() {
        auto play = quandrel::core::Node::create<tavimore::menus::PlayMenuScreenNode>(
            app.main->scales().uiScale, app.main->scales().uiAssetScale, app.main->audioManager());
        app.navigator().pushScreen(play, true);
        app.settle();
        return play;
    }
    // The same loop as in LobbyWorld: deliver what has come, run the frame, try again until the
    // time is up.
    bool pumpUntil(const std::function<bool()>& done, int waitMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            queue->waitFor(std::chrono::milliseconds(2));
            queue->deliver();
            app.frames();
        }
        return true;
    }
    MenuApp app;
    std::shared_ptr<tavimore::online::OnlineStartup> startup;
};

TEST(OnlineStartupTest, TheProgramWithABackEndSettingSignsInAndReachesTheAccountScreenAndTheLobby) {
    // Server and folder are declared before the program and so outlive it.
    TestServer server;
    server.start();
    TempFolder folder;
    tavimore::backend::BackendSettings settings;
    settings.endpoint = server.endpoint();
    settings.apiSecret = server.secret();
    settings.certificateFile = server.certificate();
    OnlineApp online(folder.path, settings);
    ASSERT_TRUE(online.app.start());
    online.app.settle();
    auto backend = online.startup->backend();
    ASSERT_NE(backend, nullptr);
    // Found by its name, right after the settings and before the game loop.
    EXPECT_EQ(online.app.main->scene()->getNodeByName("Backend"), backend);
    // The push node is there for the back-end to find; this desktop gives it no token.
    auto push = online.app.main->scene()->getNodeByName("PushNotifications");
    ASSERT_NE(push, nullptr);
    // The back-end must hold the very node that is in the scene, not one of its own.
    EXPECT_EQ(backend->pushNotifications(), push);
    auto play = online.openPlayMenu();
    // Off because nobody has signed in yet; a back-end being there is not enough.
    EXPECT_FALSE(play->onlineGameButton()->isEnabled());
    // The account screen opens from the play menu.
    auto& navigator = online.app.navigator();
    ASSERT_TRUE(navigator.hasScreenFactory(tavimore::menus::ScreenNames::SOCIAL_MEDIA_SCREEN));
    navigator.pushScreen(navigator.createScreen(tavimore::menus::ScreenNames::SOCIAL_MEDIA_SCREEN), true);
    online.app.settle();
    auto account = online.app.top<tavimore::online::screens::SocialMediaScreenNode>();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->backend(), backend);
    // Opening the account screen is what puts the back-end into set-up here; the registration
    // below follows while that screen is open.
    EXPECT_TRUE(backend->setupActive());
    // Signed in, the play menu's ONLINE GAME comes on and opens the lobby.
    backend->registerWithLoginAndPassword("zoe", kPassword, "Zoe");
    ASSERT_TRUE(online.pumpUntil([&] { return backend->authenticated(); }));
    // Back to the play menu, which must have noticed a sign-in that happened while it was covered.
    navigator.popScreen(true);
    online.app.settle();
    EXPECT_EQ(online.app.top<tavimore::menus::PlayMenuScreenNode>(), play);
    EXPECT_TRUE(play->onlineGameButton()->isEnabled());
    MenuApp::press(*play->onlineGameButton());
    online.app.settle();
    EXPECT_NE(online.app.top<OnlineMenuScreenNode>(), nullptr);
    // The background lets the connection go, which takes the lobby away and
    // dims ONLINE GAME; the foreground signs in again with the new record.
    online.startup->enterBackground();
    // Wait for the connection to end before settling, as the lobby leaves in answer to that.
    ASSERT_TRUE(online.pumpUntil([&] { return !backend->connected(); }));
    online.app.settle();
    EXPECT_EQ(online.app.top<tavimore::menus::PlayMenuScreenNode>(), play);
    EXPECT_FALSE(play->onlineGameButton()->isEnabled());
}

TEST(OnlineStartupTest, WithoutASettingTheProgramPlaysOfflineAndTheAccountScreenStillOpens) {
    TempFolder folder;
    OnlineApp online(folder.path, std::nullopt);
    ASSERT_TRUE(online.app.start());
    online.app.settle();
    EXPECT_EQ(online.startup->backend(), nullptr);
    EXPECT_EQ(online.app.main->scene()->getNodeByName("Backend"), nullptr);
    auto play = online.openPlayMenu();
    EXPECT_FALSE(play->onlineGameButton()->isEnabled());
    // The press on a dimmed button must do nothing, so the play menu has to be on top still.
    MenuApp::press(*play->onlineGameButton());
    online.app.settle();
    EXPECT_EQ(online.app.top<tavimore::menus::PlayMenuScreenNode>(), play);
    auto& navigator = online.app.navigator();
    navigator.pushScreen(navigator.createScreen(tavimore::menus::ScreenNames::SOCIAL_MEDIA_SCREEN), true);
    online.app.settle();
    auto account = online.app.top<tavimore::online::screens::SocialMediaScreenNode>();
    ASSERT_NE(account, nullptr);
    // Signing in needs a back-end, so that button is off, while the way back stays open.
    EXPECT_FALSE(account->facebookButton()->isEnabled());
    EXPECT_TRUE(account->backButton()->isEnabled());
    // With no back-end there is nothing to disconnect or sign in again; both calls must simply
    // return.
    online.startup->enterBackground();
    online.startup->enterForeground();
}

// How the lobby looks with the server's games, at the design size and on a
// wide laptop screen, against tests/tavimore/online/screens/reference.
struct Size {
    int32_t width;
    int32_t height;
    // Part of the reference picture's name: 1024 by 745 gives "_1024x745".
    std::string suffix() const { return "_" + std::to_string(width) + "x" + std::to_string(height); }
};

class LobbyServerGamesScreenshot : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // The pictures may show times, which must not depend on the machine's zone. tzset() makes
        // the change take effect, and both come before the program is built.
        setenv("TZ", "UTC", 1);
        tzset();
        std::string why;
        auto platform = enginetest::headlessPlatform(GetParam().width, GetParam().height, why, 60);
        // A machine that cannot give a platform or GL skips the test with the reason instead of
        // failing it.
        if (!platform) GTEST_SKIP() << why;
        if (!platform->hasGraphics()) GTEST_SKIP() << "the " << platform->videoDriver() << " video driver has no GL";
        // Kept beside the world because reading the pixels needs the SDL platform itself;
        // LobbyWorld takes it as the general Platform.
        sdl = platform;
        world = std::make_unique<LobbyWorld>(platform, GetParam().width, GetParam().height);
        ASSERT_TRUE(world->started);
        ASSERT_TRUE(world->signedIn);
        // A fixed stage colour behind everything, set before the lobby opens.
        world->app.main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
    }
    // The world goes first, while `sdl` still holds the platform that it draws with.
    void TearDown() override { world.reset(); }

    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<LobbyWorld> world;
};

TEST_P(LobbyServerGamesScreenshot, TheServersGames) {
    auto& w = *world;
    ASSERT_TRUE(w.openLobby());
    // The server stamps each game with the time it was made and draws who
    // moves first; the picture fixes both (and nothing else) so that it can
    // be compared: the player's turn in her first game, bobby's in the other.
    int32_t n = 0;
    for (auto* list : {w.sprite().allGamesList().get(), w.sprite().playerGamesList().get()}) {
        // The vector is a copy but its items are the same records, so the changes below reach the
        // list's own data.
        std::vector<runtime::Value> items = list->items();
        for (auto& item : items) {
            auto script = member(item, wire::SCRIPT_DATA).as<runtime::PlainObject>();
            if (!script) continue;
            // "First" in both games, yet with different meaning: anna holds that seat in annaFirst
            // and bobby holds it in annaSecond.
            if (idOf(item) == w.annaFirst) script->set("currentPlayer", runtime::Value("First"));
            if (idOf(item) == w.annaSecond) script->set("currentPlayer", runtime::Value("First"));
        }
        // Sorted again because whose turn it is decides the order, and the turns have just been
        // changed.
        items = w.lobby->sortedChallenges(items);
        for (auto& item : items) {
            if (auto script = member(item, wire::SCRIPT_DATA).as<runtime::PlainObject>()) {
                // Set after the sorting, so that the times follow the rows. Each is 3600000 ms,
                // one hour, before the last, and `n` runs on over both lists: the open game gets
                // the base time, the player's three games 1, 2 and 3 hours less.
                script->set("createdTime", runtime::Value(1767096000000.0 - 3600000.0 * n++));
            }
        }
        // Hands the records over again so that the rows are filled from the changed data.
        list->setItems(items);
    }
    w.app.frames(2);
    w.app.main->displayPlugin()->engine()->render();
    engine::texture::Bitmap b;
    // The size in drawable pixels, which is what readPixels delivers and need not equal the
    // window's size.
    b.width = sdl->drawableWidth();
    b.height = sdl->drawableHeight();
    sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
    // Bytes 3, 7, 11 and so on are the alpha of each RGBA pixel. They are made opaque so that what
    // the renderer left there plays no part in the comparison.
    for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
    EXPECT_TRUE(enginetest::matchesReference(b, "lobby_server_games" + GetParam().suffix(), 12, 400,
                                             "tavimore/online/screens/reference"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyServerGamesScreenshot, ::testing::Values(Size{1024, 745}, Size{1366, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the size is written as "w1024h745".
                             return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
