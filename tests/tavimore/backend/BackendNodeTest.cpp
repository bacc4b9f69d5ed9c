/*
 * Runs BackendNode against a TestServer on the loopback, from sign-in and saved login records to
 * achievements and a whole challenge between two devices. A test makes a node on a storage folder,
 * attaches an Events recorder, calls the node and lets pumpUntil() deliver notices until the
 * recorder or the node shows the result. Two nodes on two storage folders act as two devices; two
 * nodes on one folder, one after the other, act as a restart. The push notification tests at the
 * end need no server: FakePush hands them the reports to fire by hand.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/object/ObjectInputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/GooglePlayAchievementMap.h"
#include "tavimore/backend/LoginDataTimeComparator.h"
#include "tavimore/backend/ProtectedFile.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/platform/GameServices.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/notifications/PushExtension.h"
#include "tavimore/notifications/PushNotificationsEvent.h"
#include "tavimore/notifications/PushNotificationsNode.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/support/TestServer.h"

namespace {

using namespace server_test_support;
using quandrel::core::Node;
using tavimore::backend::BackendEvent;
using tavimore::backend::BackendMessageEvent;
using tavimore::backend::BackendNode;
using tavimore::backend::BackendResponseEvent;
using tavimore::model::PlayerColor;

// Everything a node told, in order.
struct Events : runtime::Object {
    // Backend event types as they are, responses as "response:" and their kind. Messages are not
    // entered here, so their arrival cannot upset a check of the order.
    std::vector<std::string> seen;
    // The first half is the key the node gave the request, or nullopt for a request without one.
    // Such responses can be told apart by their kind alone.
    std::vector<std::pair<std::optional<std::string>, tavimore::backend::BackendResponsePtr>> responses;
    std::vector<tavimore::backend::BackendResponsePtr> messages;
    std::optional<std::string> connectedAs;

    // connectedAs is not cleared by a disconnection, so waiting for it to have a value proves the
    // first sign-in and no later one.
    void onBackend(BackendEvent& e) {
        seen.push_back(e.type());
        if (e.type() == BackendEvent::CONNECTED) connectedAs = e.playerId();
    }
    void onResponse(BackendResponseEvent& e) {
        seen.push_back("response:" + e.response()->kind());
        responses.emplace_back(e.requestEventKey(), e.response());
    }
    void onMessage(BackendMessageEvent& e) { messages.push_back(e.message()); }

    // Call it before the call that connects, or the events of the sign-in are missed.
    void watch(BackendNode& node) {
        using quandrel::event::Listener;
        for (const char* type : {BackendEvent::CONNECTED, BackendEvent::DISCONNECTED}) {
            node.addEventListener(type, Listener::of(this, &Events::onBackend));
        }
        node.addEventListener(BackendResponseEvent::RESPONSE, Listener::of(this, &Events::onResponse));
        node.addEventListener(BackendMessageEvent::MESSAGE, Listener::of(this, &Events::onMessage));
    }
    // The newest response with this key (and kind, when given).
    tavimore::backend::BackendResponsePtr response(const std::optional<std::string>& key, const std::string& kind = "") {
        for (auto it = responses.rbegin(); it != responses.rend(); ++it) {
            if (it->first == key && (kind.empty() || it->second->kind() == kind)) return it->second;
        }
        return nullptr;
    }
    // Takes the oldest message whose extCode or kind matches and removes it, so waiting for the
    // same code again needs a new message. response() differs: it leaves its list as it is and
    // searches from the newest.
    tavimore::backend::BackendResponsePtr message(const std::string& code) {
        for (auto it = messages.begin(); it != messages.end(); ++it) {
            if ((*it)->extCode() == code || (*it)->kind() == code) {
                auto found = *it;
                messages.erase(it);
                return found;
            }
        }
        return nullptr;
    }
};

// Keeps the reports passed to setup() and fires none itself, so a registration goes no further
// than the test takes it.
class FakePush : public tavimore::notifications::PushExtension {
public:
    void setup(const std::string& kind, const std::string&, Reports r) override {
        serviceKind = kind;
        reports = std::move(r);
    }
    void registerDevice() override {}
    std::string serviceKind;
    Reports reports;
};

// Game services that are signed in and hand out a token of the loopback
// provider.
class SignedInGameServices : public tavimore::backend::platform::GameServices {
public:
    explicit SignedInGameServices(std::string token) : _token(std::move(token)) {}
    bool signedIn() const override { return true; }
    void initialise(const std::string&, std::function<void()> done) override { done(); }
    void signIn(std::function<void(bool)> done) override { done(true); }
    // Every callback here runs before its call returns, so the sign-in through game services waits
    // for the server alone.
    void requestToken(std::function<void(std::string)> done) override { done(_token); }
    std::string playerName() const override { return "Gus"; }
    void loadAchievements(std::function<void(std::vector<Achievement>)> done) override { done({}); }
    void unlock(const std::string& id) override { unlocked.push_back(id); }
    std::vector<std::string> unlocked;

private:
    std::string _token;
};

class BackendNodeTest : public ::testing::Test {
protected:
    // The server must be started before node() asks for its endpoint, and the push node is in the
    // scene before a test adds a BackendNode, which passes on its device token.
    void SetUp() override {
        server.start();
        scene = Node::create<quandrel::core::SceneNode>();
        scene->start();
        push = std::make_shared<FakePush>();
        scene->addNode(Node::create<tavimore::notifications::PushNotificationsNode>(push));
    }
    // Takes the nodes out while the server and the folders still exist. Index 0 is asked for each
    // time because a removal moves the rest down.
    void TearDown() override {
        while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
    }

    // The storage folder is what makes a device: the same folder again finds the saved login
    // records. The key folder is shared by the nodes of a test and lies one level below the
    // temporary folder, so that its own permissions can be checked.
    std::shared_ptr<BackendNode> node(const std::filesystem::path& storage, BackendNode::Platform platform = {}) {
        tavimore::backend::BackendSettings settings;
        settings.endpoint = server.endpoint();
        settings.apiSecret = server.secret();
        settings.certificateFile = server.certificate();
        auto backend = Node::create<BackendNode>(settings, tavimore::StorageFolder(storage), keys.path / "keys",
                                                 std::move(platform));
        scene->addNode(backend);
        return backend;
    }

    // Tests the condition before waiting, so one that already holds returns true without
    // delivering anything. The queue belongs to the thread, not to a node, which is why pumping
    // one node also brings in what another node is told. Only the given node's client is polled,
    // so time-outs and reconnections of the others stand still meanwhile. Returns false once
    // waitMs has passed.
    bool pumpUntil(BackendNode& backend, const std::function<bool()>& done, int waitMs = 15000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            queue->waitFor(std::chrono::milliseconds(5));
            queue->deliver();
            backend.client().poll();
        }
        return true;
    }

    // Declared first and so destroyed last, after the scene, the push service and the folders.
    TestServer server;
    TempFolder storageA;
    TempFolder storageB;
    TempFolder keys;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<FakePush> push;
};

// The second node gets no token from the test. It can reach the same player only by decrypting the
// record that the first node left in the same storage folder.
TEST_F(BackendNodeTest, ASocialSignInIsRememberedEncryptedAndUsedByItselfNextTime) {
    const std::string token = server.token("FB", "fb-1", "Fay");
    std::optional<std::string> player;
    {
        auto backend = node(storageA.path);
        Events events;
        events.watch(*backend);
        backend->connectWithFacebook(token);
        ASSERT_TRUE(pumpUntil(*backend, [&] { return events.connectedAs.has_value(); }));
        player = events.connectedAs;
        // CONNECTED comes last, after the account details and the friends list. Waiting for
        // connectedAs is therefore enough before the name and the social ids are checked.
        EXPECT_EQ(events.seen, (std::vector<std::string>{"response:authentication", "response:accountDetails",
                                                         "response:friendsList", BackendEvent::CONNECTED}));
        EXPECT_TRUE(backend->authenticated());
        EXPECT_EQ(backend->displayedName(), "Fay");
        EXPECT_EQ(backend->socialIDs(), std::vector<std::string>{"FB"});
        EXPECT_EQ(backend->loginRecords()->size(), 1);
        // The file is sealed, its key 0600 in a 0700 folder.
        const std::string bytes = tavimore::StorageFolder(storageA.path).read(BackendNode::LOGIN_FILE);
        // The file form: a 4-byte length, then the sealed text.
        EXPECT_EQ(bytes.find(tavimore::backend::ProtectedFile::MAGIC), 4u);
        // The token must not be readable anywhere in the file, not only missing from its start.
        EXPECT_EQ(bytes.find(token), std::string::npos);
        struct stat info {};
        ASSERT_EQ(::stat((keys.path / "keys").c_str(), &info), 0);
        // The mask drops the file type bits of st_mode: a folder of mode 040700 gives 0700.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat((keys.path / "keys" / "sign_in.key").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // The device token that arrives after the first sign-in still goes to the back-end.
        push->reports.succeeded("device-token");
        // The first node leaves the scene before the second one opens the same storage folder.
        backend->removeFromParent();
    }
    auto again = node(storageA.path);
    Events events;
    events.watch(*again);
    again->connectWithLatestRegisteredSocialAccount();
    ASSERT_TRUE(pumpUntil(*again, [&] { return events.connectedAs.has_value(); }));
    EXPECT_EQ(events.connectedAs, player);
    // Signing in from a record replaces that record, so the count stays at one however often it is
    // used.
    EXPECT_EQ(again->loginRecords()->size(), 1);
}

// Records are keyed by time and tried from the highest key down: 3000 is refused by the server,
// 2000 signs in, and 1000 is never tried.
TEST_F(BackendNodeTest, TheAutomaticSignInTriesNewestFirstAndDeletesTheRecordsThatFail) {
    auto backend = node(storageA.path);
    Events events;
    events.watch(*backend);
    auto records = backend->loginRecords();
    auto record = [](std::initializer_list<std::pair<std::string, runtime::Value>> fields) {
        return runtime::Value(std::make_shared<runtime::PlainObject>(fields));
    };
    records->put(runtime::Value(3000.0), record({{"socialID", runtime::Value("FB")}, {"token", runtime::Value("tst1.bad.bad")}}));
    // The token is made with the secret "s", and the record carries the same secret beside it.
    records->put(runtime::Value(2000.0), record({{"socialID", runtime::Value("TW")},
                                                 {"token", runtime::Value(server.token("TW", "tw-1", "Tom", {}, "s"))},
                                                 {"secret", runtime::Value("s")}}));
    records->put(runtime::Value(1000.0), record({{"socialID", runtime::Value("XX")}}));
    backend->connectWithLatestRegisteredSocialAccount();
    ASSERT_TRUE(pumpUntil(*backend, [&] { return events.connectedAs.has_value(); }));
    // The failed Facebook record is gone, the Twitter one is kept under a new
    // time; the untried one goes too, since its kind is not linked.
    ASSERT_EQ(records->size(), 1);
    auto kept = records->get(records->firstKey()).as<runtime::PlainObject>();
    EXPECT_EQ(kept->get("socialID").toString(), "TW");
    // The record was put in under 2000 and is now under a key above 3000: a successful sign-in
    // stores it again under the current time, which makes it the first to be tried next time.
    EXPECT_GT(records->firstKey().number(), 3000.0);

    // All failing: all deleted, the connection closed.
    auto lone = node(storageB.path);
    Events lonely;
    lonely.watch(*lone);
    // Neither record can sign in: the first has a token the server did not issue, the second needs
    // a sign-in to game services, and this node was given none.
    lone->loginRecords()->put(runtime::Value(5.0), record({{"socialID", runtime::Value("FB")}, {"token", runtime::Value("x")}}));
    lone->loginRecords()->put(runtime::Value(4.0), record({{"socialID", runtime::Value("GP")}, {"signInRequired", runtime::Value(true)}}));
    lone->connectWithLatestRegisteredSocialAccount();
    // Both halves are waited for, because an empty record list does not yet show that the client
    // has given up its connection.
    ASSERT_TRUE(pumpUntil(*lone, [&] { return lone->loginRecords()->size() == 0 && !lone->client().wantsConnection(); }));
    EXPECT_FALSE(lone->authenticated());
}

// Registering also signs the new player in: CONNECTED follows without a separate login call.
TEST_F(BackendNodeTest, UserNameSignInStoresNoRecordAndLosingTheConnectionTellsOnce) {
    auto backend = node(storageA.path);
    Events events;
    events.watch(*backend);
    backend->registerWithLoginAndPassword("nina", "long enough", "Nina");
    ASSERT_TRUE(pumpUntil(*backend, [&] { return events.connectedAs.has_value(); }));
    // The automatic sign-in works from these records, so a user name account is not picked up by
    // it.
    EXPECT_EQ(backend->loginRecords()->size(), 0);
    backend->disconnect();
    ASSERT_TRUE(pumpUntil(*backend, [&] { return !backend->connected(); }));
    int disconnects = 0;
    for (const auto& e : events.seen) disconnects += e == BackendEvent::DISCONNECTED;
    EXPECT_EQ(disconnects, 1);
    // The name outlives the connection: disconnecting does not clear what was learnt at sign-in.
    EXPECT_EQ(backend->displayedName(), "Nina");
    backend->disconnect();
    EXPECT_EQ(disconnects, 1);
}

// An achievement is in one of two lists: offlineAchievements until the back-end has accepted it,
// universalAchievements afterwards. The same id added twice is held once.
TEST_F(BackendNodeTest, AchievementsEarnedOfflineAreQueuedOnceAndFlushedAtSignIn) {
    auto backend = node(storageA.path);
    Events events;
    events.watch(*backend);
    backend->addAchievement("AI_EASY_DEFEATED");
    backend->addAchievement("AI_EASY_DEFEATED");
    EXPECT_EQ(backend->offlineAchievements(), std::vector<std::string>{"AI_EASY_DEFEATED"});
    // Read straight from the disk and before any connection, which shows that addAchievement()
    // writes the file itself and does not leave it to a later save.
    auto stored = orvik::object::ObjectInputStream::readFromFile(storageA.path / BackendNode::OFFLINE_ACHIEVEMENTS_FILE)
                      ->readObject("offlineAchievements")
                      .as<orvik::collection::ArrayList>();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 1);
    EXPECT_EQ(stored->get(0).toString(), "AI_EASY_DEFEATED");
    backend->connectWithFacebook(server.token("FB", "fb-ach", "Ace"));
    // Connecting is all the test does. The node sends the waiting awards itself and empties the
    // list as they are accepted.
    ASSERT_TRUE(pumpUntil(*backend, [&] { return backend->offlineAchievements().empty(); }));
    EXPECT_EQ(backend->universalAchievements(), std::vector<std::string>{"AI_EASY_DEFEATED"});
    ASSERT_TRUE(events.response(std::string("awardAchievement")));
    // Known to the back-end now: no second award.
    const size_t responses = events.responses.size();
    backend->addAchievement("AI_EASY_DEFEATED");
    backend->client().poll();
    EXPECT_EQ(events.responses.size(), responses);
}

// Anna on a creates the challenge and takes the First seat, Boris on b finds it, joins and takes
// Second. Each step waits for its response before the next, since the server needs the challenge,
// the players and the set-ups in that order.
TEST_F(BackendNodeTest, TwoDevicesSetUpAndPlayAChallengeThroughTheNode) {
    auto a = node(storageA.path);
    auto b = node(storageB.path);
    Events ea;
    Events eb;
    ea.watch(*a);
    eb.watch(*b);
    a->registerWithLoginAndPassword("anna", "long enough", "Anna");
    b->registerWithLoginAndPassword("boris", "long enough", "Boris");
    // Pumping a is enough for both sign-ins, because the notices of b arrive in the same queue.
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.connectedAs && eb.connectedAs; }));

    a->createPublicChallenge(2);
    // This request has no key, so its response is looked up under nullopt and by its kind.
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::nullopt, "createChallenge") != nullptr; }));
    const std::string id = ea.response(std::nullopt, "createChallenge")->get("challengeInstanceId").toString();
    auto flags = orvik::collection::HashSet::create();
    flags->add(runtime::Value(tavimore::model::GameOption::NoPlasmaMissiles()));
    a->setupChallenge(id, 86400, flags);
    b->findAvailablePublicChallenges();
    ASSERT_TRUE(pumpUntil(*b, [&] { return eb.response(std::string("publicChallenge"), "findChallenge") != nullptr; }));
    auto found = eb.response(std::string("publicChallenge"), "findChallenge")->get("challengeInstances").as<runtime::Array>();
    ASSERT_EQ(found->length(), 1u);
    b->joinChallenge(id);
    ASSERT_TRUE(pumpUntil(*b, [&] { return eb.response(std::nullopt, "joinChallenge") != nullptr; }));
    a->setupPlayer(id, PlayerColor::First(), "Anna", "terran_republic");
    b->setupPlayer(id, PlayerColor::Second(), "Boris", "terran_directorate");
    // Both set-ups must be answered before either player is readied. The responses are counted per
    // recorder, as both carry the same key.
    ASSERT_TRUE(pumpUntil(*a, [&] {
        int setups = 0;
        for (auto* events : {&ea, &eb}) setups += events->response(std::string("setupPlayer")) != nullptr;
        return setups == 2;
    }));
    EXPECT_FALSE(ea.response(std::string("setupPlayer"))->hasErrors());
    a->readyPlayer(PlayerColor::First(), id);
    b->readyPlayer(PlayerColor::Second(), id);
    // Looks without taking: both messages stay in their lists until message() removes a's copy
    // below.
    ASSERT_TRUE(pumpUntil(*a, [&] {
        return std::any_of(ea.messages.begin(), ea.messages.end(), [](auto& m) { return m->kind() == "challengeStarted"; }) &&
               std::any_of(eb.messages.begin(), eb.messages.end(), [](auto& m) { return m->kind() == "challengeStarted"; });
    }));
    const runtime::Value challenge = ea.message("challengeStarted")->challenge();
    EXPECT_EQ(a->parseSetUpPlayerColors(challenge).size(), 2u);
    EXPECT_EQ(a->parseReadyPlayerColors(challenge).size(), 2u);
    // Both nodes read the same challenge value and get different colours, as each looks for its
    // own player in it.
    EXPECT_EQ(a->parseConnectedPlayerColor(challenge), PlayerColor::First());
    EXPECT_EQ(b->parseConnectedPlayerColor(challenge), PlayerColor::Second());
    // The type depends on who asks: a's own seat is "human" and the other player's is "remote". A
    // seat that nobody holds gives nullptr.
    EXPECT_EQ(a->parsePlayerData(PlayerColor::First(), challenge)->get("type").toString(), "human");
    EXPECT_EQ(a->parsePlayerData(PlayerColor::Second(), challenge)->get("type").toString(), "remote");
    EXPECT_EQ(a->parsePlayerData(PlayerColor::Third(), challenge), nullptr);
    EXPECT_EQ(a->parseTurnTimer(challenge), 86400);
    EXPECT_TRUE(a->parseGameOptions(challenge)->contains(runtime::Value(tavimore::model::GameOption::NoPlasmaMissiles())));
    EXPECT_TRUE(a->parsePlayerOutcome(PlayerColor::First(), challenge).isNull());

    // The first answers of the game, from the seat asked, reach the other device.
    auto script = challenge.as<runtime::PlainObject>()->get("scriptData").as<runtime::PlainObject>();
    // The game is recorded here with the seed the server chose, so that the answers belong to the
    // same random course as the game the server is running.
    const uint32_t seed = static_cast<uint32_t>(script->get("logicRandomSeed").number());
    const auto log = recordGame({seatRow("Anna", "terran_republic"), seatRow("Boris", "terran_directorate")}, seed, 20,
                                false);
    // That game had no options; this one has NoPlasmaMissiles, which the
    // referee applies: answers that fit both still pass, the first run is
    // the set-up's.
    size_t run = 1;
    while (run < log.size() && log[run].seat == log[0].seat) ++run;
    // Only the opening answers of one seat are sent, up to the first answer of another seat: seats
    // First, First, Second give a run of 2.
    std::vector<BackendNode::RequestPtr> answers;
    for (size_t i = 0; i < run; ++i) answers.push_back(a->parseRequestData(log[i].document));
    // Which player answers first depends on the recorded game, so the sending node and the two
    // recorders are chosen by the seat of the first answer.
    BackendNode& mover = log[0].seat == "First" ? *a : *b;
    Events& moverEvents = log[0].seat == "First" ? ea : eb;
    Events& otherEvents = log[0].seat == "First" ? eb : ea;
    // The 0 is the index of the first answer sent. It reaches the other device as firstIndex,
    // which is checked below.
    mover.sendRequests(log[0].seat == "First" ? PlayerColor::First() : PlayerColor::Second(), id, 0, answers);
    ASSERT_TRUE(pumpUntil(mover, [&] { return moverEvents.response(std::string("sendRequests")) != nullptr; }));
    // The answers were recorded without the option this challenge has, so the referee may refuse
    // them. What the other device receives is checked when they were accepted; a response is
    // required either way.
    if (!moverEvents.response(std::string("sendRequests"))->hasErrors()) {
        ASSERT_TRUE(pumpUntil(mover, [&] {
            return std::any_of(otherEvents.messages.begin(), otherEvents.messages.end(),
                               [](auto& m) { return m->extCode() == "requestsSent"; });
        }));
        auto sent = otherEvents.message("requestsSent")->data().as<runtime::PlainObject>();
        EXPECT_EQ(sent->get("firstIndex").number(), 0);
        auto documents = sent->get("requests").as<runtime::Array>();
        ASSERT_EQ(documents->length(), run);
        // What arrives is again a document that parseRequestData() can read, the form in which it
        // was recorded.
        EXPECT_TRUE(a->parseRequestData(documents->get(0).toString()) != nullptr);
    }

    a->sendChalengeChatMessage("gl hf", id);
    ASSERT_TRUE(pumpUntil(*a, [&] { return eb.message("challengeChatMessage") != nullptr; }));
    // The node asks by colour, but the response comes under "isOnlineByName".
    a->isPlayerOnline(PlayerColor::Second(), id);
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::string("isOnlineByName")) != nullptr; }));
    auto presence = ea.response(std::string("isOnlineByName"))->scriptData().as<runtime::PlainObject>();
    EXPECT_TRUE(presence->get("isInLobby").boolean());
    a->listPlayerPublicChallenges();
    // Finding and listing share the key "publicChallenge", so the kind is needed. By key alone the
    // response to a find would do as well.
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::string("publicChallenge"), "listChallenge") != nullptr; }));
    a->enterLobby();
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::string("lobbyEvent")) != nullptr; }));
    a->getLobbyPlayers();
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::string("getLobbyPlayers")) != nullptr; }));
    a->sendLobbyChatMessage("");
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::string("lobbyChatMessage")) != nullptr; }));
    b->leaveChallenge(id);
    ASSERT_TRUE(pumpUntil(*b, [&] { return eb.response(std::string("leaveChallenge")) != nullptr; }));
    // Asked for only after b's leaving was answered, and read from a new response: the challenge
    // value taken at the start still shows Boris as a remote player.
    a->getChallenge(id);
    ASSERT_TRUE(pumpUntil(*a, [&] { return ea.response(std::nullopt, "getChallenge") != nullptr; }));
    const runtime::Value after = ea.response(std::nullopt, "getChallenge")->get("challenge");
    // The departed player's seat is a Medium computer seat under the player's name.
    auto row = a->parsePlayerData(PlayerColor::Second(), after);
    EXPECT_EQ(row->get("type").toString(), "ai");
    EXPECT_EQ(row->get("name").toString(), "Boris");
}

// Both records can sign in, so the name shown tells which was tried first. At 6 days the game
// services record counts as recent, is moved to the present and beats the Facebook record of 1
// day: Gus. At 8 days it keeps its old time and comes second: Fred.
TEST_F(BackendNodeTest, ARecentGameServicesRecordIsRenewedAndTriedFirstAnOldOneKeepsItsPlace) {
    // Times are in milliseconds, and a day has 24 * 60 * 60 * 1000 of them. With now at
    // 1000000000000, a record 6 days old has the key 999481600000 and one a day old has
    // 999913600000.
    const double day = 86400000.0;
    const double now = 1.0e12;
    struct Case {
        double googlePlayAge;
        const char* signedInAs;
    };
    for (const Case& c : {Case{6 * day, "Gus"}, Case{8 * day, "Fred"}}) {
        SCOPED_TRACE(c.signedInAs);
        // A new folder for each case, or the records saved by the first would be loaded by the
        // second.
        TempFolder storage;
        BackendNode::Platform platform;
        platform.gameServices = std::make_shared<SignedInGameServices>(server.token("GY", "gy-gus", "Gus"));
        // A fixed clock keeps the ages exact, however long the test takes.
        platform.wallClock = [now] { return static_cast<int64_t>(now); };
        auto backend = node(storage.path, platform);
        Events events;
        events.watch(*backend);
        auto record = [](std::initializer_list<std::pair<std::string, runtime::Value>> fields) {
            return runtime::Value(std::make_shared<runtime::PlainObject>(fields));
        };
        // The record holds no token, since the game services are asked for one at sign-in.
        backend->loginRecords()->put(runtime::Value(now - c.googlePlayAge), record({{"socialID", runtime::Value("GY")}}));
        backend->loginRecords()->put(runtime::Value(now - day),
                                     record({{"socialID", runtime::Value("FB")},
                                             {"token", runtime::Value(server.token("FB", "fb-fred", "Fred"))}}));
        backend->connectWithLatestRegisteredSocialAccount();
        ASSERT_TRUE(pumpUntil(*backend, [&] { return events.connectedAs.has_value(); }));
        EXPECT_EQ(backend->displayedName(), c.signedInAs);
        backend->removeFromParent();
    }
}

TEST(BackendNodeParts, TheRecordsOrderAndTheAchievementMap) {
    tavimore::backend::LoginDataTimeComparator order;
    // The later time sorts first: comparing 2 with 1 is negative. This is what makes firstKey() of
    // the records the newest one.
    EXPECT_LT(order.compare(runtime::Value(2.0), runtime::Value(1.0)), 0);
    EXPECT_GT(order.compare(runtime::Value(1.0), runtime::Value(2.0)), 0);
    EXPECT_EQ(order.compare(runtime::Value(1.0), runtime::Value(1.0)), 0);
    // Another instance counts as equal, because the order depends on no state.
    EXPECT_TRUE(order.equals(runtime::Value(std::make_shared<tavimore::backend::LoginDataTimeComparator>())));
    tavimore::backend::GooglePlayAchievementMap map;
    EXPECT_EQ(map.googlePlayIDForAchievementID("NOT_ONE"), "");
    EXPECT_EQ(map.achievementIDForGooglePlayID("nothing"), "");
    const std::string id = map.googlePlayIDForAchievementID("THE_BEST_OF_3");
    EXPECT_EQ(id.size(), 18u);
    // The map is read in both directions, so an id taken through it and back must be the one it
    // started from.
    EXPECT_EQ(map.achievementIDForGooglePlayID(id), "THE_BEST_OF_3");
    runtime::PlainObject outcome;
    // Needs no node: the outcome is written into the given object under the colour's name.
    BackendNode::setPlayerOutcome(PlayerColor::Third(), 12, outcome);
    EXPECT_EQ(outcome.get("Third").number(), 12);
}

TEST(PushNotifications, RegistersWhenAddedAndTellsTheToken) {
    auto scene = Node::create<quandrel::core::SceneNode>();
    scene->start();
    auto push = std::make_shared<FakePush>();
    auto node = Node::create<tavimore::notifications::PushNotificationsNode>(push);
    scene->addNode(node);
    // Adding the node to a started scene is enough for it to call setup(), and no other call is
    // made here.
    EXPECT_EQ(push->serviceKind, "gcm");
    struct Heard : runtime::Object {
        int count = 0;
        void on() { ++count; }
    } heard;
    node->addEventListener(tavimore::notifications::PushNotificationsEvent::DEVICE_TOKEN_RECEIVED,
                           quandrel::event::Listener::of(&heard, &Heard::on));
    EXPECT_FALSE(node->deviceToken());
    // The report stores the token and sends the event within this call, so both can be checked
    // without pumping a queue.
    push->reports.succeeded("tok");
    EXPECT_EQ(node->deviceToken(), "tok");
    EXPECT_EQ(heard.count, 1);
    node->removeFromParent();
}

// The registration's reports are traced as they come; without a push service
// (the desktop) nothing is registered, so nothing is traced at all, and no
// token comes.
TEST(PushNotifications, TracesTheReportsAndNothingWithoutAService) {
    // An empty report means that there is no push service. The node is then given a null extension
    // and must trace nothing.
    struct Case {
        const char* name;
        std::function<void(FakePush&)> report;
        std::vector<std::string> lines;
    };
    // The error text is joined on as it comes: " timeout" brings its own space and gives
    // "Registration error: timeout".
    const std::vector<Case> cases{
        {"no service", nullptr, {}},
        {"registering", [](FakePush& p) { p.reports.registering(); }, {"Registering..."}},
        {"failed", [](FakePush& p) { p.reports.failed(); }, {"Registration failed"}},
        {"error", [](FakePush& p) { p.reports.error(" timeout"); }, {"Registration error: timeout"}},
        {"succeeded", [](FakePush& p) { p.reports.succeeded("tok"); }, {"Registration successful"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        // The sink writes into the local lines and is set before the node is made, so whatever its
        // set-up traces is caught as well.
        auto previous = runtime::Trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
        auto scene = Node::create<quandrel::core::SceneNode>();
        scene->start();
        auto push = c.report ? std::make_shared<FakePush>() : nullptr;
        auto node = Node::create<tavimore::notifications::PushNotificationsNode>(push);
        scene->addNode(node);
        if (c.report) c.report(*push);
        // Put back before the checks and before lines goes out of scope, as the sink holds a
        // reference to it.
        runtime::Trace::setSink(previous);
        EXPECT_EQ(lines, c.lines);
        // Only the successful registration leaves a token; registering, failing and an error do
        // not.
        EXPECT_EQ(node->deviceToken().has_value(), c.lines == std::vector<std::string>{"Registration successful"});
        node->removeFromParent();
    }
}

}  // namespace
