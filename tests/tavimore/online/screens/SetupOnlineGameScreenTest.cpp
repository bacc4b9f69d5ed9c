// The online set-up screen in the whole program against the loopback
// server: three devices set up one public game (its creation, a displaced
// seat, READY) until the back-end starts it and every device shows the
// game; BACK with and without a species; and how it looks at two window
// sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/HashSet.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/popups/SpeciesSelectionPopupHandler.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/menus/GameOptionScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/online/NetworkGameRootNode.h"
#include "tavimore/online/SetupOnlineGameScreenSprite.h"
#include "tavimore/online/screens/SetupOnlineGameScreenNode.h"
#include "tavimore/server/support/TestServer.h"

namespace {

using menutest::MenuApp;
using server_test_support::TempFolder;
using server_test_support::TestServer;
using tavimore::backend::BackendNode;
using tavimore::model::Species;
using tavimore::model::PlayerColor;
using tavimore::online::SetupOnlineGameScreenSprite;
using tavimore::online::screens::SetupOnlineGameScreenNode;
using SpeciesPtr = std::shared_ptr<Species>;

// The game screen, standing still: it leaves the game paused.
class StillGameScreen : public tavimore::display::navigation::screens::BaseScreenNode {
    ORVIK_CLASS(StillGameScreen)
public:
    StillGameScreen() : BaseScreenNode("GameScreen") {}
    bool isGameScreen() const override { return true; }

protected:
    // The base sprite is enough here: the tests only look at which screen is on top, never at what
    // this one draws.
    std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<tavimore::display::navigation::screens::BaseScreenSprite>(assetManager(),
                                                                                        localeService());
    }
};

ORVIK_DEFINE_CLASS(StillGameScreen, "tests.online::StillGameScreen",
                   tavimore::display::navigation::screens::BaseScreenNode)

// What a device's back-end node answered, oldest first: the request's
// event key, or the response's kind for the requests without one.
struct Answers : runtime::Object {
    std::vector<std::string> keys;
    // The event key wins over the kind. A seat request is therefore counted as "setupPlayer" even
    // though its response has the kind "logEvent". An event with neither key nor response adds an
    // empty string, which keeps the order intact.
    void onResponse(tavimore::backend::BackendResponseEvent& e) {
        keys.push_back(e.requestEventKey().value_or(e.response() ? e.response()->kind() : ""));
    }
    // Counts everything since the list was last cleared. A test that waits for one more answer
    // therefore has to take the count before it sends the request.
    int count(const std::string& key) const { return static_cast<int>(std::count(keys.begin(), keys.end(), key)); }
};

// A push of the back-end as its node hands it on: a script message or a
// challenge's start.
tavimore::backend::BackendResponsePtr scriptMessage(const std::string& code, const std::string& challenge) {
    // The challenge id sits one level down, in "data", so that part is built first and then hung
    // into the outer message by its root.
    tavimore::backend::protocol::WireMessage data;
    data.set("challengeInstanceId", challenge);
    tavimore::backend::protocol::WireMessage message;
    message.set("kind", "scriptMessage").set("extCode", code);
    message.setValue("data", data.root());
    return std::make_shared<tavimore::backend::BackendResponse>(message);
}

// Differs from a script message in where the id stands: under "challenge" as "challengeId", not
// under "data" as "challengeInstanceId".
tavimore::backend::BackendResponsePtr challengeStarted(const std::string& challenge) {
    tavimore::backend::protocol::WireMessage record;
    record.set("challengeId", challenge).set("state", "RUNNING");
    tavimore::backend::protocol::WireMessage message;
    message.set("kind", "challengeStarted");
    message.setValue("challenge", record.root());
    return std::make_shared<tavimore::backend::BackendResponse>(message);
}

// One device: the program with a back-end node on the loopback server, a
// signed-in player and the set-up screen made by its name.
class Device {
public:
    // The order in the body matters: the program has to run before a node can join its scene, the
    // listener is attached before signing in so that no answer is missed, and the screen factories
    // are in place before a test can open a screen. With signIn false the node is there but has no
    // account yet.
    Device(TestServer& server, const std::filesystem::path& folder, const std::string& login,
           const std::string& name, std::shared_ptr<engine::platform::Platform> platform = nullptr,
           double width = 1024, double height = 768, bool signIn = true)
        : app(tavimore::StorageFolder(folder / "storage"), width, height, std::move(platform)) {
        // A constructor cannot use a fatal assertion, so the result is kept for the test to check.
        // If the start fails, backend stays null and nothing else of the device may be used.
        started = app.start();
        if (!started) return;
        app.settle();
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        // The node works in the same storage folder as the program, while its keys go into a
        // folder of their own.
        backend = quandrel::core::Node::create<BackendNode>(settings, tavimore::StorageFolder(folder / "storage"),
                                                            folder / "keys");
        app.main->scene()->addNode(backend);
        backend->addEventListener(tavimore::backend::BackendResponseEvent::RESPONSE,
                                  quandrel::event::Listener::of(answers.get(), &Answers::onResponse));
        auto& navigator = app.navigator();
        SetupOnlineGameScreenNode::registerScreenFactory(navigator, app.main->scales().uiScale,
                                                         app.main->scales().uiAssetScale, app.main->audioManager());
        // A started challenge thereby ends on a screen the tests can recognise by its type,
        // without a real game running behind it.
        navigator.setScreenFactory(tavimore::menus::ScreenNames::GAME_SCREEN, [](const runtime::Value&) {
            return quandrel::core::Node::create<StillGameScreen>();
        });
        if (signIn) backend->registerWithLoginAndPassword(login, "long enough", name);
    }

    // Pushes the set-up screen (by its name) and waits for its arrival.
    void open(const runtime::Value& challenge, int32_t opponents, bool publicGame = true) {
        // Goes through the navigator's factory, so the packing and unpacking of the argument is
        // tested too. A null challenge stands for a game that has not been created yet.
        auto made = app.navigator().createScreen(tavimore::menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN,
                                                 SetupOnlineGameScreenNode::screenArgument(challenge, opponents,
                                                                                           publicGame));
        // Kept after the screen has left the navigator, so a test can still compare it with the
        // top screen or read its state. Each further call replaces it.
        screen = std::dynamic_pointer_cast<SetupOnlineGameScreenNode>(made);
        app.navigator().pushScreen(made, true);
        app.settle();
    }
    // Looks the sprite up on each call, and needs an earlier open() because screen is null until
    // then.
    std::shared_ptr<SetupOnlineGameScreenSprite> sprite() const {
        return std::dynamic_pointer_cast<SetupOnlineGameScreenSprite>(screen->sprite());
    }
    // A pick in the species popup (shown first when it is not), as the popup reports it.
    void pick(const SpeciesPtr& species) {
        // An empty offer is taken to mean that the popup is not showing, so it is opened and
        // allowed to arrive before the choice is reported.
        if (offered().empty()) {
            screen->onPlayerTriggered();
            app.settle();
        }
        tavimore::display::navigation::events::NavigatorSpeciesSelectedPopupEvent event(
            tavimore::display::navigation::events::NavigatorSpeciesSelectedPopupEvent::SELECTED);
        // The choice is sent through the navigator as an event, so the screen's own handling runs
        // without a click on a card. The call returns while the requests are still under way;
        // callers wait for picking() to end.
        app.navigator().dispatchEvent(event.resetSpecies(species));
    }
    // Empty when no popup is up, when a different one is, or when it carries no data. The result
    // alone does not tell these cases apart.
    std::vector<SpeciesPtr> offered() const {
        auto handler = std::dynamic_pointer_cast<tavimore::display::navigation::popups::SpeciesSelectionPopupHandler>(
            app.navigator().currentPopupHandler());
        return handler && handler->data() ? handler->data()->availableSpecies : std::vector<SpeciesPtr>{};
    }
    // Null while the scene holds no such node, which the tests read as a sign that no game has
    // been opened.
    std::shared_ptr<tavimore::online::NetworkGameRootNode> root() const {
        return app.main->scene()->getNodeByClass<tavimore::online::NetworkGameRootNode>();
    }

    MenuApp app;
    bool started = false;
    std::shared_ptr<BackendNode> backend;
    // Created by its initializer before the constructor's body runs, so the listener attached
    // there already has an object to write to.
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    std::shared_ptr<SetupOnlineGameScreenNode> screen;
};

// Delivers the back-end's notices and steps every device until done.
bool pumpUntil(const std::vector<Device*>& devices, const std::function<bool()>& done, int waitMs = 15000) {
    // The steady clock keeps the limit unaffected by changes of the system time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto queue = quandrel::concurrency::NoticeQueue::current();
    while (!done()) {
        // Some callers rely on this exit: with a condition that is never true and a limit of 500,
        // the devices simply run for half a second and the false result is ignored.
        if (std::chrono::steady_clock::now() > end) return false;
        queue->waitFor(std::chrono::milliseconds(2));
        queue->deliver();
        // Each listed device is stepped, since an action on one shows on the others only after
        // they have handled their own notices.
        for (Device* device : devices) device->app.frames();
    }
    // Reached only on success, so that transitions set off by the last notice are finished before
    // the caller looks at the screens.
    for (Device* device : devices) device->app.settle();
    return true;
}

// The challenge as the back-end has it now.
runtime::Value fetch(Device& device, const std::string& id, const std::vector<Device*>& all) {
    std::shared_ptr<tavimore::backend::BackendResponse> got;
    // Answers keeps names only, so the record itself needs a listener of its own. It writes to a
    // local variable through a reference and must be removed before this function returns, which
    // happens below on a timeout as well.
    auto listener = quandrel::event::Listener::keyed(&device, [&](quandrel::event::Event& e) {
        auto* r = dynamic_cast<tavimore::backend::BackendResponseEvent*>(&e);
        // A response with errors is passed over, so a refused request ends like a missing one: the
        // wait runs out and the caller gets an empty value.
        if (r && r->response() && r->response()->kind() == "getChallenge" && !r->response()->hasErrors()) {
            got = r->response();
        }
    });
    device.backend->addEventListener(tavimore::backend::BackendResponseEvent::RESPONSE, listener);
    device.backend->getChallenge(id);
    const bool arrived = pumpUntil(all, [&] { return got != nullptr; });
    device.backend->removeEventListener(tavimore::backend::BackendResponseEvent::RESPONSE, listener);
    return arrived ? got->challenge() : runtime::Value();
}

// Joins as the lobby does, then opens the set-up screen on the challenge.
bool joinAndOpen(Device& device, const std::string& id, int32_t opponents, const std::vector<Device*>& all) {
    // Earlier joins stay in the list, so the wait below is for one more than this count and not
    // for a fixed number.
    const int joined = device.answers->count("joinChallenge");
    device.backend->joinChallenge(id);
    if (!pumpUntil(all, [&] { return device.answers->count("joinChallenge") == joined + 1; })) return false;
    const runtime::Value record = fetch(device, id, all);
    // Catches the empty value that a failed fetch returns, before it could be mistaken for a game
    // yet to be created.
    if (record.isNullish()) return false;
    device.open(record, opponents);
    return true;
}

// Puts a whole seat into one string, such as "Boris/duduz", so a single comparison covers both the
// holder and the species. A colour without a row gives "none".
std::string seatName(BackendNode& backend, const runtime::Value& challenge, const std::shared_ptr<PlayerColor>& color) {
    auto row = backend.parsePlayerData(color, challenge);
    return row ? row->get("name").toString() + "/" + row->get("species").toString() : "none";
}

// Every test gets a fresh server and an empty folder, so accounts and games never carry over. Both
// outlive the devices, which are local to the test bodies.
class SetupOnlineGameScreenTest : public ::testing::Test {
protected:
    // The server has to run before a Device is constructed, because the constructor reads its
    // endpoint, secret and certificate.
    void SetUp() override { server.start(); }

    TestServer server;
    TempFolder scratch;
};

TEST_F(SetupOnlineGameScreenTest, ThreeDevicesSetUpAPublicGameUntilTheBackEndStartsItEverywhere) {
    Device anna(server, scratch.path / "anna", "anna", "Anna");
    Device boris(server, scratch.path / "boris", "boris", "Boris");
    Device cleo(server, scratch.path / "cleo", "cleo", "Cleo");
    const std::vector<Device*> all = {&anna, &boris, &cleo};
    ASSERT_TRUE(anna.started && boris.started && cleo.started);
    // The three sign-ins run side by side and share one wait.
    ASSERT_TRUE(pumpUntil(all, [&] {
        return anna.backend->authenticated() && boris.backend->authenticated() && cleo.backend->authenticated();
    }));

    // A new public game for two opponents: nothing exists on the back-end yet.
    anna.open(runtime::Value(nullptr), 2);
    auto& a = *anna.screen;
    // The defaults of a new game. The same timer and option are looked for again in the back-end's
    // record once the first pick has created it.
    EXPECT_EQ(a.turnTimer(), 86400);
    EXPECT_TRUE(a.gameOptions()->contains(runtime::Value(tavimore::model::GameOption::AutoCombat())));
    EXPECT_EQ(anna.sprite()->opponentCount(), 2);
    EXPECT_FALSE(anna.sprite()->readyButton()->isEnabled());
    EXPECT_TRUE(anna.sprite()->playerEnabled());
    // The popup offers all twelve species.
    a.onPlayerTriggered();
    anna.app.settle();
    EXPECT_EQ(anna.offered(), Species::all());

    // The first pick creates the game: create, flags, get, then the seat.
    anna.answers->keys.clear();
    anna.pick(Species::TerranRepublic());
    // Already true before any answer has come in. The whole sprite is closed to touches meanwhile,
    // so a second pick cannot overlap the running requests.
    EXPECT_TRUE(a.picking());
    EXPECT_FALSE(anna.sprite()->touchable());
    ASSERT_TRUE(pumpUntil(all, [&] { return !a.picking(); }));
    // Only the first four answers are compared, as a refresh may add more after them. The min
    // keeps the end iterator inside the list if fewer have arrived, so the test then fails on the
    // comparison.
    const std::vector<std::string> flow(anna.answers->keys.begin(),
                                        anna.answers->keys.begin() + std::min<size_t>(4, anna.answers->keys.size()));
    EXPECT_EQ(flow, (std::vector<std::string>{"createChallenge", "setChallengeFlags", "getChallenge", "setupPlayer"}));
    EXPECT_TRUE(anna.sprite()->touchable());
    EXPECT_TRUE(anna.sprite()->readyButton()->isEnabled());
    // With no id the fallback is an empty string, which the assertion below reports, whereas
    // reading the empty optional directly would be undefined or throw.
    const std::string id = a.challengeId().value_or("");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(anna.backend->parseTurnTimer(a.challenge()), 86400);
    auto flags = anna.backend->parseGameOptions(a.challenge());
    EXPECT_EQ(flags->size(), 1);
    EXPECT_TRUE(flags->contains(runtime::Value(tavimore::model::GameOption::AutoCombat())));
    // The refresh after "playerDataChanged" shows the own seat.
    ASSERT_TRUE(pumpUntil(all, [&] { return anna.sprite()->playerSpecies() == Species::TerranRepublic(); }));

    // Boris joins, and takes Duduz: Anna's Terran seat of that colour moves
    // to the first Terran species still free.
    ASSERT_TRUE(joinAndOpen(boris, id, 2, all));
    auto& b = *boris.screen;
    // Filled from the record the screen was opened with, before Boris has done anything. He has
    // joined but has no seat, so his own species is still null.
    EXPECT_EQ(boris.sprite()->opponentSpecies(0), Species::TerranRepublic());
    EXPECT_EQ(boris.sprite()->playerSpecies(), nullptr);
    b.onPlayerTriggered();
    boris.app.settle();
    const auto offered = boris.offered();
    // A held Terran species closes only itself: twelve less Terran Republic leaves eleven, and
    // Duduz stays open although it shares that colour.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), Species::TerranRepublic()), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), Species::Duduz()), 1);
    EXPECT_EQ(offered.size(), 11u);
    boris.pick(Species::Duduz());
    ASSERT_TRUE(pumpUntil(all, [&] { return !b.picking(); }));
    EXPECT_TRUE(boris.sprite()->readyButton()->isEnabled());
    // One pick changes two devices, and each learns of it through its own refresh, so both are
    // awaited together.
    ASSERT_TRUE(pumpUntil(all, [&] {
        return anna.sprite()->playerSpecies() == Species::TerranDirectorate() &&
               boris.sprite()->playerSpecies() == Species::Duduz();
    }));
    // Boris now has the first colour, where Anna sat before, and she has moved on to the second.
    // Both rows are read from the record on Anna's device, which shows that the change reached
    // her.
    EXPECT_EQ(seatName(*anna.backend, a.challenge(), PlayerColor::First()), "Boris/duduz");
    EXPECT_EQ(seatName(*anna.backend, a.challenge(), PlayerColor::Second()), "Anna/terran_directorate");
    EXPECT_EQ(anna.sprite()->opponentSpecies(0), Species::Duduz());

    // Cleo joins and takes Rerudo; its colour's Terran species is no longer offered.
    ASSERT_TRUE(joinAndOpen(cleo, id, 2, all));
    auto& c = *cleo.screen;
    // Read from the screen directly, without the popup. Terran Republic is closed by Boris's Duduz
    // and Terran Directorate by Anna's own seat, while Vedeviz is held by nobody and stays.
    const auto left = c.availableSpecies();
    EXPECT_EQ(std::count(left.begin(), left.end(), Species::TerranRepublic()), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), Species::TerranDirectorate()), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), Species::Vedeviz()), 1);
    cleo.pick(Species::Rerudo());
    ASSERT_TRUE(pumpUntil(all, [&] { return !c.picking() && cleo.sprite()->readyButton()->isEnabled(); }));
    ASSERT_TRUE(pumpUntil(all, [&] {
        return anna.sprite()->opponentSpecies(1) == Species::Rerudo() && cleo.sprite()->playerSpecies() == Species::Rerudo();
    }));
    // The others' cards in the record's seat order, wherever the own row stands;
    // INFO on a card names that card's species.
    std::vector<SpeciesPtr> others;
    // The expected cards are worked out from Cleo's record. In her view the own row has the type
    // "human", so leaving it out of three seats gives the two opponents in record order.
    for (const auto& color : cleo.backend->parseSetUpPlayerColors(c.challenge())) {
        auto row = cleo.backend->parsePlayerData(color, c.challenge());
        if (row->get("type").toString() != "human") others.push_back(Species::getSpeciesByFullName(row->get("species").toString()));
    }
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(cleo.sprite()->opponentSpecies(0), others[0]);
    EXPECT_EQ(cleo.sprite()->opponentSpecies(1), others[1]);
    EXPECT_NE(others[0], others[1]);

    // Everyone ready: the back-end starts the game, and each device opens it.
    for (Device* device : all) {
        // Takes effect on the screen at once, before any answer: READY and the own card go off
        // together. The count of "readyPlayer" at the end of the test shows that the second press
        // sent nothing.
        device->screen->onReady();
        EXPECT_FALSE(device->sprite()->readyButton()->isEnabled());
        EXPECT_FALSE(device->sprite()->playerEnabled());
        // Only one press counts.
        device->screen->onReady();
    }
    // Allowed 30 seconds instead of the default 15, because three ready requests, the start by the
    // back-end and the opening on three devices all fall into this one wait.
    ASSERT_TRUE(pumpUntil(all, [&] {
        return std::all_of(all.begin(), all.end(), [](Device* d) { return d->app.top<StillGameScreen>() != nullptr; });
    }, 30000));
    struct Seat {
        Device* device;
        std::shared_ptr<PlayerColor> color;
    };
    // The expected colours follow from the picks: Anna was moved to the second, Boris took the
    // first with Duduz, and Cleo took the third with Rerudo.
    for (const Seat& seat : {Seat{&anna, PlayerColor::Second()}, Seat{&boris, PlayerColor::First()},
                             Seat{&cleo, PlayerColor::Third()}}) {
        auto root = seat.device->root();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->challengeId(), id);
        // Two opponents and the player make three models on each device.
        EXPECT_EQ(root->gameModel()->playerModels()->size(), 3);
        EXPECT_EQ(seat.device->backend->parseConnectedPlayerColor(root->challenge()), seat.color);
        // Set only on Anna's device when the game was created, so the other two can know it only
        // from the record.
        EXPECT_TRUE(root->gameOptions()->contains(runtime::Value(tavimore::model::GameOption::AutoCombat())));
        EXPECT_EQ(seat.device->answers->count("readyPlayer"), 1);
    }
}

TEST_F(SetupOnlineGameScreenTest, BackLeavesWithoutASpeciesAndCountsAsReadyWithOne) {
    Device anna(server, scratch.path / "anna", "anna", "Anna");
    Device boris(server, scratch.path / "boris", "boris", "Boris");
    const std::vector<Device*> all = {&anna, &boris};
    ASSERT_TRUE(anna.started && boris.started);
    ASSERT_TRUE(pumpUntil(all, [&] { return anna.backend->authenticated() && boris.backend->authenticated(); }));
    anna.open(runtime::Value(nullptr), 1);
    anna.pick(Species::Zadur());
    ASSERT_TRUE(pumpUntil(all, [&] { return !anna.screen->picking() && anna.sprite()->readyButton()->isEnabled(); }));
    const std::string id = anna.screen->challengeId().value_or("");

    ASSERT_TRUE(joinAndOpen(boris, id, 1, all));
    // Without a species BACK leaves the game.
    boris.screen->onBack();
    ASSERT_TRUE(pumpUntil(all, [&] { return boris.answers->count("leaveChallenge") == 1; }));
    EXPECT_EQ(boris.answers->count("readyPlayer"), 0);
    EXPECT_FALSE(boris.app.top<SetupOnlineGameScreenNode>());

    // With a species and not ready, BACK declares the player ready; once ready, BACK sends nothing.
    ASSERT_TRUE(pumpUntil(all, [&] { return anna.screen->ownRow() != nullptr; }));
    anna.screen->onBack();
    ASSERT_TRUE(pumpUntil(all, [&] { return anna.answers->count("readyPlayer") == 1; }));
    EXPECT_EQ(anna.answers->count("leaveChallenge"), 0);
    EXPECT_FALSE(anna.app.top<SetupOnlineGameScreenNode>());
    // Fetched anew, since the set-up screen has left by now and the back-end's own view is what
    // counts.
    const runtime::Value record = fetch(anna, id, all);
    ASSERT_EQ(anna.backend->parseReadyPlayerColors(record).size(), 1u);
    anna.open(record, 1);
    // Each opening starts with READY off and the own card on.
    EXPECT_FALSE(anna.sprite()->readyButton()->isEnabled());
    EXPECT_TRUE(anna.sprite()->playerEnabled());
    EXPECT_EQ(anna.sprite()->playerSpecies(), Species::Zadur());
    anna.screen->onBack();
    // Nothing announces that a request was not sent, so the devices run for half a second and the
    // counts are compared afterwards.
    pumpUntil(all, [] { return false; }, 500);
    EXPECT_EQ(anna.answers->count("readyPlayer"), 1);
    EXPECT_EQ(anna.answers->count("leaveChallenge"), 0);
}

TEST_F(SetupOnlineGameScreenTest, WithoutASignInOrOnALostConnectionTheScreenLeaves) {
    // The platform and size are spelled out only to reach the last argument, which leaves the
    // device without an account.
    Device anna(server, scratch.path / "anna", "anna", "Anna", nullptr, 1024, 768, false);
    ASSERT_TRUE(anna.started);
    anna.open(runtime::Value(nullptr), 1);
    // The screen is gone as soon as open() has settled, and the one beneath it is the only screen
    // left.
    EXPECT_FALSE(anna.app.top<SetupOnlineGameScreenNode>());
    EXPECT_EQ(anna.app.navigator().screenCount(), 1);

    anna.backend->registerWithLoginAndPassword("anna", "long enough", "Anna");
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return anna.backend->authenticated(); }));
    // The same call as before, now with a player signed in. The screen has to stay this time, or
    // the loss of the connection below would prove nothing.
    anna.open(runtime::Value(nullptr), 1);
    ASSERT_EQ(anna.app.top<SetupOnlineGameScreenNode>(), anna.screen);
    anna.backend->disconnect();
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return !anna.app.top<SetupOnlineGameScreenNode>(); }));
    EXPECT_EQ(anna.app.navigator().screenCount(), 1);
}

TEST_F(SetupOnlineGameScreenTest, MessagesOfAnotherChallengeOrBeforeThereIsOneChangeNothing) {
    Device anna(server, scratch.path / "anna", "anna", "Anna");
    ASSERT_TRUE(anna.started);
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return anna.backend->authenticated(); }));
    anna.open(runtime::Value(nullptr), 1);
    // One event object serves all dispatches below and is refilled with a new message for each.
    tavimore::backend::BackendMessageEvent event;
    // No challenge yet: a start is ignored.
    anna.backend->dispatchEvent(event.resetMessage(challengeStarted("some-game")));
    anna.app.settle();
    EXPECT_EQ(anna.app.top<SetupOnlineGameScreenNode>(), anna.screen);
    EXPECT_FALSE(anna.root());

    anna.pick(Species::Dazero());
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return !anna.screen->picking(); }));
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return anna.sprite()->playerSpecies() == Species::Dazero(); }));
    // Lets refreshes still on their way come in before the count is taken. A late one would
    // otherwise look like a reaction to the foreign messages.
    pumpUntil({&anna}, [] { return false; }, 300);
    const int fetched = anna.answers->count("getChallenge");
    for (const char* code : {"playerReady", "playerDataChanged"}) {
        anna.backend->dispatchEvent(event.resetMessage(scriptMessage(code, "another-game")));
    }
    anna.backend->dispatchEvent(event.resetMessage(challengeStarted("another-game")));
    // Gives a wrongly sent request time to be answered, and so to appear in the count.
    pumpUntil({&anna}, [] { return false; }, 500);
    EXPECT_EQ(anna.answers->count("getChallenge"), fetched);
    EXPECT_EQ(anna.app.top<SetupOnlineGameScreenNode>(), anna.screen);
    EXPECT_FALSE(anna.root());
    // Its own challenge's message fetches it again.
    anna.backend->dispatchEvent(event.resetMessage(scriptMessage("playerReady", *anna.screen->challengeId())));
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return anna.answers->count("getChallenge") == fetched + 1; }));
    // INFO on the own card shows its species; an empty slot has none to show.
    anna.screen->onInfoTriggered(0);
    anna.app.settle();
    EXPECT_EQ(anna.app.top<SetupOnlineGameScreenNode>(), anna.screen);
    anna.screen->onInfoTriggered(SetupOnlineGameScreenSprite::OWN_AVATAR);
    anna.app.settle();
    auto viewer = anna.app.top<tavimore::display::navigation::screens::menu::SpeciesViewerScreenNode>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->species(), Species::Dazero());
    // Takes the viewer off again, because the steps below need the set-up screen on top.
    anna.app.navigator().popScreen(true);
    anna.app.settle();
    ASSERT_EQ(anna.app.top<SetupOnlineGameScreenNode>(), anna.screen);
    // Once the game exists its options are shown, not changed.
    anna.screen->onSettings();
    anna.app.settle();
    auto options = anna.app.top<tavimore::menus::GameOptionScreenNode>();
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->buttonsEnabled());
    EXPECT_EQ(options->turnTimer(), 86400);
}

TEST_F(SetupOnlineGameScreenTest, TheSpritesSlotsAndTheFactorysArgumentRefuseWhatIsNotThere) {
    Device anna(server, scratch.path / "anna", "anna", "Anna");
    ASSERT_TRUE(anna.started);
    ASSERT_TRUE(pumpUntil({&anna}, [&] { return anna.backend->authenticated(); }));
    anna.open(runtime::Value(nullptr), 3);
    auto sprite = anna.sprite();
    EXPECT_EQ(sprite->opponentCount(), 3);
    // Three opponents have the slots 0 to 2, so 3 is the first index past the end and -1 the first
    // below it. The message must carry the refused index.
    EXPECT_ERROR(sprite->setOpponentAvatar(3, "x", nullptr), runtime::error::RangeError, "index outside bounds: 3");
    EXPECT_ERROR(sprite->setOpponentAvatar(-1, "x", nullptr), runtime::error::RangeError, "index outside bounds: -1");
    // A card with a species has an INFO button, an empty one has none.
    sprite->setOpponentAvatar(1, "Vic", Species::Vedeviz());
    EXPECT_TRUE(sprite->opponentAvatar(1)->infoButton());
    EXPECT_FALSE(sprite->opponentAvatar(0)->infoButton());
    // A new own card keeps the old one's enabled state.
    sprite->setPlayerEnabled(false);
    sprite->setPlayerAvatar("Anna", Species::Zadur());
    EXPECT_FALSE(sprite->playerEnabled());
    EXPECT_TRUE(sprite->playerAvatar()->infoButton());
    // A plain number in place of the value that screenArgument builds. The factory has to refuse
    // it before it makes a screen.
    EXPECT_ERROR(anna.app.navigator().createScreen(tavimore::menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN,
                                                   runtime::Value(3.0)),
                 runtime::error::ArgumentError, "not a set-up argument");
    // The options of a game not yet created can be changed; they are taken back when that screen leaves.
    anna.screen->onSettings();
    anna.app.settle();
    auto options = anna.app.top<tavimore::menus::GameOptionScreenNode>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->onlineGame());
    EXPECT_TRUE(options->buttonsEnabled());
    EXPECT_EQ(options->turnTimer(), 86400);
    // Changed on the options screen only. The set-up screen is checked after onBack() has settled,
    // since it takes the value over when the options leave.
    options->setTurnTimer(3600);
    options->onBack();
    anna.app.settle();
    EXPECT_EQ(anna.screen->turnTimer(), 3600);

    // A challenge that never had a timer or options shows the longest timer and none.
    auto data = std::make_shared<runtime::PlainObject>();
    data->set("playerCount", runtime::Value(2.0));
    data->set("playerData", runtime::Value(std::make_shared<runtime::PlainObject>()));
    data->set("readyNames", runtime::Value(std::make_shared<runtime::Array>()));
    data->set("leftNames", runtime::Value(std::make_shared<runtime::Array>()));
    auto record = std::make_shared<runtime::PlainObject>();
    record->set("challengeId", runtime::Value(std::string("untimed")));
    record->set("state", runtime::Value(std::string("ISSUED")));
    record->set("scriptData", runtime::Value(data));
    // Replaces the device's screen, so the checks below read the new one and not the screen whose
    // timer was just set to 3600.
    anna.open(runtime::Value(record), 1);
    EXPECT_EQ(anna.screen->turnTimer(), 259200);
    EXPECT_EQ(anna.screen->gameOptions()->size(), 0);
    EXPECT_EQ(anna.screen->availableSpecies(), Species::all());
    EXPECT_FALSE(anna.screen->ownRow());
}

struct Size {
    int width;
    int height;
    // Becomes the end of the reference picture's name: 1024 by 745 gives "_1024x745", so each size
    // has a picture of its own.
    std::string suffix() const { return "_" + std::to_string(width) + "x" + std::to_string(height); }
};

// Runs each picture test once per window size, on a platform without a visible window.
class SetupOnlineGameScreenshot : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        std::string why;
        auto platform = enginetest::headlessPlatform(GetParam().width, GetParam().height, why, 60);
        // A skip returns from SetUp at once and the test body does not run, so device may still be
        // null when TearDown is reached. The reason is passed on in the test's output.
        if (!platform) GTEST_SKIP() << why;
        if (!platform->hasGraphics()) GTEST_SKIP() << "the " << platform->videoDriver() << " video driver has no GL";
        // The device gets the same platform. This second reference is kept because the drawable
        // size and the pixels are read from it later.
        sdl = platform;
        server.start();
        device = std::make_unique<Device>(server, scratch.path, "anna", "Anna", platform, GetParam().width,
                                          GetParam().height);
        ASSERT_TRUE(device->started);
        ASSERT_TRUE(pumpUntil({device.get()}, [&] { return device->backend->authenticated(); }));
        // A fixed colour behind the screen, so that whatever it leaves uncovered is the same in
        // every picture.
        device->app.main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
    }
    // Takes the program down explicitly while the server, the folder and the platform it works
    // with still exist.
    void TearDown() override { device.reset(); }

    void expectScreen(const std::string& name) {
        // Draws a frame right before reading, so the pixels show the settled state and not an
        // earlier one.
        device->app.main->displayPlugin()->engine()->render();
        engine::texture::Bitmap b;
        // The size comes from the drawable area and not from the test parameter, because the two
        // can differ on a scaled display.
        b.width = sdl->drawableWidth();
        b.height = sdl->drawableHeight();
        sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        // Starts at index 3 and goes in steps of 4, which hits the alpha byte of each RGBA pixel.
        // With alpha fully opaque everywhere, only the colours are compared.
        for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
        EXPECT_TRUE(enginetest::matchesReference(b, name + GetParam().suffix(), 12, 400,
                                                 "tavimore/online/screens/reference"));
    }

    TestServer server;
    TempFolder scratch;
    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<Device> device;
};

// The own species chosen, two opponents seated and one seat still free.
TEST_P(SetupOnlineGameScreenshot, ThreeOpponentsOneFree) {
    // The cards are filled directly on the sprite, with no pick and no other devices, so the
    // picture does not depend on answers from the server. Of the slots 0 to 2 the last stays
    // empty.
    device->open(runtime::Value(nullptr), 3);
    auto sprite = device->sprite();
    sprite->setPlayerAvatar("Anna", Species::TerranFederation());
    sprite->setOpponentAvatar(0, "Boris", Species::Duduz());
    sprite->setOpponentAvatar(1, "Cleo", Species::Zadur());
    // No species was picked through the screen, so READY would still be off and has to be switched
    // on by hand.
    sprite->readyButton()->setEnabled(true);
    device->app.settle();
    expectScreen("setup_online_game");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SetupOnlineGameScreenshot, ::testing::Values(Size{1024, 745}, Size{1366, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as "w1024h745".
                             return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
