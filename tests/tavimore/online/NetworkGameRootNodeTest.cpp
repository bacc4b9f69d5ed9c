/*
 * Plays network games between two devices in one process, over real WebSockets and a test server.
 * Each Device has its own scene, back-end node and game root, and pump() steps both in turn until
 * a condition holds. The usual path is startChallenge(), which leaves each device with its record,
 * then open(), then pump(). What is compared in the end is the log of answers that each root's
 * recorder keeps, with the other device's log and with the back-end's. Damaged games are made by
 * rewriting a record's log or by handing made-up pushes to the back-end node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/client/WebSocketTransport.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "tavimore/online/NetworkGameRootNode.h"
#include "tavimore/online/RemotePlayerNode.h"
#include "tavimore/server/support/TestServer.h"

namespace {

using namespace server_test_support;
using quandrel::core::Node;
using tavimore::backend::BackendEvent;
using tavimore::backend::BackendMessageEvent;
using tavimore::backend::BackendNode;
using tavimore::backend::BackendResponseEvent;
using tavimore::model::PlayerColor;
using tavimore::online::NetworkGameRootNode;

// What a device's back-end node told, newest last.
struct Heard : runtime::Object {
    std::vector<tavimore::backend::BackendResponsePtr> messages;
    // The event key is empty for answers such as that to "createChallenge", which can be told
    // apart only by their kind.
    std::vector<std::pair<std::optional<std::string>, tavimore::backend::BackendResponsePtr>> responses;
    // Set once and never cleared, so it tells that the device has been connected, not that it is
    // now. After a cut, connectionLost() of the root is what to ask.
    bool connected = false;

    // The shared response is kept and not the event, since an event can be filled again with
    // another message.
    void onMessage(BackendMessageEvent& e) { messages.push_back(e.message()); }
    void onResponse(BackendResponseEvent& e) { responses.emplace_back(e.requestEventKey(), e.response()); }
    void onConnected(BackendEvent&) { connected = true; }
    // Has to be called before the device starts to talk, as what was told earlier is not made up
    // for. SetUp() does so before the first pump().
    void watch(BackendNode& node) {
        using quandrel::event::Listener;
        node.addEventListener(BackendMessageEvent::MESSAGE, Listener::of(this, &Heard::onMessage));
        node.addEventListener(BackendResponseEvent::RESPONSE, Listener::of(this, &Heard::onResponse));
        node.addEventListener(BackendEvent::CONNECTED, Listener::of(this, &Heard::onConnected));
    }
    tavimore::backend::BackendResponsePtr response(const std::optional<std::string>& key, const std::string& kind = "") {
        // Searched from the newest back, so a question asked twice gives its latest answer. An
        // empty key matches only answers without a key, and an empty kind matches any. Null means
        // that no such answer has come yet, which is what the pump() conditions wait on.
        for (auto it = responses.rbegin(); it != responses.rend(); ++it) {
            if (it->first == key && (kind.empty() || it->second->kind() == kind)) return it->second;
        }
        return nullptr;
    }
    tavimore::backend::BackendResponsePtr message(const std::string& kind) {
        // Oldest first, unlike response(). A push of the game's script is known by its extCode and
        // any other by its kind, so both are tried.
        for (const auto& m : messages) {
            if (m->kind() == kind || m->extCode() == kind) return m;
        }
        return nullptr;
    }
    int count(const std::string& key) const {
        int n = 0;
        // An answer without a key equals no string, so it is not counted under any.
        for (const auto& r : responses) n += r.first == key;
        return n;
    }
};


// One answer of a log: its seat and its "data" document.
struct Entry {
    std::string seat;
    std::string document;
};

std::string documentOf(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // Every answer gets a stream of its own, so its document can be read alone, as the log of a
    // record and a push both need it.
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(request), "data");
    return output.saveToJSONString();
}

std::vector<Entry> logOf(const tavimore::logic::player::TavimoreRequestRecorderNode& recorder) {
    // The recorder groups the answers by player, and the index of each puts them back into the
    // order of play. If First holds 0 and 2 and Second holds 1, the seats of the result are First,
    // Second, First.
    std::vector<Entry> log(static_cast<size_t>(recorder.requestCount()));
    for (const auto& player : recorder.requests().players()) {
        for (const auto& entry : player.entries) log[static_cast<size_t>(entry.index)] = {player.playerName, documentOf(entry.request)};
    }
    return log;
}

// The record with its log replaced by these entries (and that count).
runtime::Value withLog(const runtime::Value& record, const std::vector<Entry>& log, std::optional<int> count = {}) {
    // The record and its "scriptData" are copied one level deep and everything else is shared. The
    // record passed in stays as it was, so many altered ones can be made from it.
    auto copy = std::make_shared<runtime::PlainObject>();
    for (const auto& [key, value] : record.as<runtime::PlainObject>()->entries()) copy->set(key, value);
    auto data = std::make_shared<runtime::PlainObject>();
    for (const auto& [key, value] : copy->get("scriptData").as<runtime::PlainObject>()->entries()) data->set(key, value);
    auto requests = std::make_shared<runtime::PlainObject>();
    // The way back from logOf(): the answers are sorted into one list per seat, each with its
    // place in the log as its index. A seat's list is made at its first answer.
    for (size_t i = 0; i < log.size(); ++i) {
        auto list = requests->get(log[i].seat).as<runtime::Array>();
        if (!list) {
            list = std::make_shared<runtime::Array>();
            requests->set(log[i].seat, runtime::Value(list));
        }
        auto item = std::make_shared<runtime::PlainObject>();
        item->set("index", runtime::Value(static_cast<double>(i)));
        item->set("request", runtime::Value(log[i].document));
        list->push(runtime::Value(item));
    }
    // A count of the caller's own makes a record that contradicts its log, for instance 8 answers
    // with a count of 9.
    requests->set("requestCount", runtime::Value(static_cast<double>(count.value_or(static_cast<int>(log.size())))));
    data->set("requests", runtime::Value(requests));
    copy->set("scriptData", runtime::Value(data));
    return runtime::Value(copy);
}

// A "requestsSent" push as the back-end node hands it on.
tavimore::backend::BackendResponsePtr requestsSent(const std::string& challenge, const std::string& seat, int first,
                                                   const std::vector<std::string>& documents) {
    // The documents have no index of their own: the one at position i belongs at first + i of the
    // log, so two documents with first = 8 are the answers 8 and 9.
    tavimore::backend::protocol::WireMessage data;
    data.set("challengeInstanceId", challenge).set("playerName", seat).set("firstIndex", first);
    data.setStrings("requests", documents);
    tavimore::backend::protocol::WireMessage message;
    message.set("extCode", "requestsSent");
    message.setValue("data", data.root());
    return std::make_shared<tavimore::backend::BackendResponse>(message);
}

// The network root with a random seat (that halts when told) for the
// signed-in player.
class ScriptedRoot : public NetworkGameRootNode {
    ORVIK_CLASS(ScriptedRoot)
public:
    // _halt is set after the constructor of the base class has run, so seats can be made only
    // later, when the root joins a scene.
    ScriptedRoot(runtime::Value challenge, tavimore::StorageFolder storage, std::shared_ptr<logic_test_support::Halt> halt)
        : NetworkGameRootNode(std::move(challenge), 1, false, std::move(storage)), _halt(std::move(halt)) {}

protected:
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        // The seat shares the device's Halt, so a test can exchange the function in *a.halt while
        // the game runs, and a root opened later on that device obeys it too.
        return Node::create<logic_test_support::HaltingSeat>(playerModel, _halt);
    }

private:
    std::shared_ptr<logic_test_support::Halt> _halt;
};

ORVIK_DEFINE_CLASS(ScriptedRoot, "tests.online::ScriptedRoot", NetworkGameRootNode)

// The real WebSocket, which the test can cut and keep down.
class CuttableTransport : public tavimore::backend::client::ClientTransport {
public:
    void open(const std::string& endpoint, const std::string& certificateFile, Events events) override {
        // Guards _down and _pending, which the test changes in cut() and restore() while the
        // client may be opening.
        std::lock_guard<std::mutex> lock(_mutex);
        if (_down) {
            // While the line is down, the wish to open is only noted. A newer one replaces an
            // older one, so restore() opens the line once.
            _pending = [this, endpoint, certificateFile, events] { _inner.open(endpoint, certificateFile, events); };
            return;
        }
        _inner.open(endpoint, certificateFile, std::move(events));
    }
    void send(std::string text) override { _inner.send(std::move(text)); }
    void close() override { _inner.close(); }
    void cut() {
        {
            // _down is set before the socket closes, so a new attempt that the closing sets off is
            // already held back. The lock ends before close(), because a callback from it that
            // calls open() would need the same mutex.
            std::lock_guard<std::mutex> lock(_mutex);
            _down = true;
        }
        _inner.close();
    }
    void restore() {
        std::function<void()> pending;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _down = false;
            pending = std::move(_pending);
        }
        // Run outside the lock, like the closing. With nothing noted, the client has not tried
        // again yet, and its next open() goes straight through.
        if (pending) pending();
    }

private:
    tavimore::backend::client::WebSocketTransport _inner;
    std::mutex _mutex;
    bool _down = false;
    std::function<void()> _pending;
};

// The action bar as the remote seat sees it: the texts it was given.
class FakeActionBar : public Node, public tavimore::display::navigation::screens::game::controllers::IActionBarController {
    ORVIK_CLASS(FakeActionBar)
public:
    FakeActionBar() : Node("ActionBarController") {}
    void showActionBar(bool) override {}
    void hideActionBar(bool) override {}
    bool actionBarVisible() const override { return true; }
    void updatePlayerActions(const ColorPtr&) override {}
    // Keeps the id of the text and its parameters as one line with spaces between, for instance
    // "PLAYER_IS_OFFLINE_TEMPLATE Boris", which shown() looks for as a whole.
    void updateBasicInfoAction(const std::string& textID, const std::vector<runtime::Value>& params, const ColorPtr&,
                               const ColorPtr&) override {
        std::string line = textID;
        for (const auto& param : params) line += " " + param.toString();
        texts.push_back(line);
    }
    void updateMainInfoAction(const std::string&, const ColorPtr&, bool) override {}
    void appendControls(bool, bool, bool) override {}
    void setControlsEnabled(bool, bool, bool) override {}
    // There is nothing to hide, so the function runs at once; if it were dropped, whatever waits
    // for the bar would never go on.
    void callWhileHidden(bool, std::function<void()> func, bool) override { func(); }
    bool shown(const std::string& line) const { return std::find(texts.begin(), texts.end(), line) != texts.end(); }
    // Never cleared, so shown() tells whether a line was given at any time since the bar was made.
    std::vector<std::string> texts;
};

ORVIK_DEFINE_CLASS(FakeActionBar, "tests.online::FakeActionBar", Node)

struct Device {
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<BackendNode> backend;
    std::shared_ptr<CuttableTransport> transport;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    // Holds no function at first, which lets the seat answer everything. A function that returns
    // true keeps the seat from answering.
    std::shared_ptr<logic_test_support::Halt> halt = std::make_shared<logic_test_support::Halt>();
    // Replaced whenever the device opens a game again. Conditions and halts that read it through
    // the device see the new one.
    std::shared_ptr<ScriptedRoot> root;
    std::shared_ptr<FakeActionBar> bar;
    TempFolder storage;
};

class NetworkGameRootNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the lines about online games are kept. They are copied into strings, as the view
        // given to the sink belongs to its caller.
        _previousSink = runtime::Trace::setSink([this](std::string_view line) {
            if (line.find("online game") != std::string_view::npos) traces.emplace_back(line);
        });
        // The server has to run before the settings below ask it for its endpoint.
        server.start();
        for (Device* device : {&a, &b}) {
            device->scene = Node::create<quandrel::core::SceneNode>();
            device->scene->start();
            tavimore::backend::BackendSettings settings;
            settings.endpoint = server.endpoint();
            settings.apiSecret = server.secret();
            settings.certificateFile = server.certificate();
            BackendNode::Platform platform;
            device->transport = std::make_shared<CuttableTransport>();
            platform.transport = device->transport;
            // Each device stores into its own folder, as two separate machines would, while the
            // "keys" path is the same for both.
            device->backend = Node::create<BackendNode>(settings, tavimore::StorageFolder(device->storage.path),
                                                        keys.path / "keys", platform);
            device->scene->addNode(device->backend);
            device->heard->watch(*device->backend);
        }
    }
    // The nodes leave before the old sink comes back, so what they trace while leaving is still
    // among the lines printed.
    void TearDown() override {
        for (Device* device : {&a, &b}) {
            while (device->scene->nodeCount() > 0) device->scene->getNodeAt(0)->removeFromParent();
        }
        runtime::Trace::setSink(_previousSink);
        for (const auto& line : traces) std::printf("%s\n", line.c_str());
    }

    // Steps both devices' scenes (their back-end nodes poll, their arbiters run).
    bool pump(const std::function<bool()>& done, int waitMs = 20000) {
        // The condition is tested before the time limit, so one that holds already returns without
        // a step. A condition that is never true makes this a plain wait: pump([&] { return false;
        // }, 1500) keeps both devices running for 1.5 seconds and returns false.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        auto queue = quandrel::concurrency::NoticeQueue::current();
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                // The state of both games, to tell a stalled one from a finished one; -1 stands
                // for a device without a game.
                std::printf("pump gave up: a %d answers%s, b %d answers%s\n", a.root ? a.root->recorder()->requestCount() : -1,
                            a.root && a.root->arbiter()->isPaused() ? " (paused)" : a.root && a.root->states()->stateCount() == 0 ? " (over)" : "",
                            b.root ? b.root->recorder()->requestCount() : -1,
                            b.root && b.root->arbiter()->isPaused() ? " (paused)" : b.root && b.root->states()->stateCount() == 0 ? " (over)" : "");
                return false;
            }
            // Sleeps for at most a millisecond if no notice comes. Each round then moves both
            // scenes by a sixtieth of a second, however long the round took, so game time does not
            // follow the clock on the wall.
            queue->waitFor(std::chrono::milliseconds(1));
            queue->deliver();
            for (Device* device : {&a, &b}) quandrel::QuandrelInternal::step(*device->scene, 1.0 / 60);
        }
        return true;
    }

    // A started 2-seat challenge: First (terran_republic) is a's, Second
    // (terran_directorate) b's; the record as each device got it.
    std::pair<runtime::Value, runtime::Value> startChallenge(bool autoCombat) {
        // Each wait is for something that the next step needs: the sign-in, the id of the
        // challenge, b's place in it, both seats set up. Only then do both report ready, and the
        // start reaches each device as a push.
        a.backend->registerWithLoginAndPassword("anna", "long enough", "Anna");
        b.backend->registerWithLoginAndPassword("boris", "long enough", "Boris");
        EXPECT_TRUE(pump([&] { return a.heard->connected && b.heard->connected; }));
        a.backend->createPublicChallenge(2);
        EXPECT_TRUE(pump([&] { return a.heard->response(std::nullopt, "createChallenge") != nullptr; }));
        // The answer to "createChallenge" has no event key, so it is looked up by its kind.
        const std::string id = a.heard->response(std::nullopt, "createChallenge")->get("challengeInstanceId").toString();
        auto flags = orvik::collection::HashSet::create();
        if (autoCombat) flags->add(runtime::Value(tavimore::model::GameOption::AutoCombat()));
        a.backend->setupChallenge(id, 86400, flags);
        b.backend->joinChallenge(id);
        EXPECT_TRUE(pump([&] { return b.heard->response(std::nullopt, "joinChallenge") != nullptr; }));
        a.backend->setupPlayer(id, PlayerColor::First(), "Anna", "terran_republic");
        b.backend->setupPlayer(id, PlayerColor::Second(), "Boris", "terran_directorate");
        EXPECT_TRUE(pump([&] {
            return a.heard->response(std::string("setupPlayer")) && b.heard->response(std::string("setupPlayer"));
        }));
        a.backend->readyPlayer(PlayerColor::First(), id);
        b.backend->readyPlayer(PlayerColor::Second(), id);
        EXPECT_TRUE(pump([&] { return a.heard->message("challengeStarted") && b.heard->message("challengeStarted"); }));
        // Kept for fetch(), which therefore works only after this method.
        challengeId = id;
        // Each device gets the record from its own push, so the two games share no object.
        return {a.heard->message("challengeStarted")->challenge(), b.heard->message("challengeStarted")->challenge()};
    }

    runtime::Value fetch(Device& device) {
        // An earlier fetch() may have left an answer of the same kind, so only those that come
        // after this point end the wait. response() then searches from the newest back and finds
        // the new one.
        const size_t before = device.heard->responses.size();
        device.backend->getChallenge(challengeId);
        EXPECT_TRUE(pump([&] {
            for (size_t i = before; i < device.heard->responses.size(); ++i) {
                if (device.heard->responses[i].second->kind() == "getChallenge") return true;
            }
            return false;
        }));
        return device.heard->response(std::nullopt, "getChallenge")->get("challenge");
    }

    // Adding the root to the scene builds the game and replays the log of the record, so its
    // recorder can be checked as soon as this returns. With resume false the arbiter is left as
    // the replay leaves it, and the test decides when play goes on.
    void open(Device& device, const runtime::Value& record, bool resume = true) {
        device.root = Node::create<ScriptedRoot>(record, tavimore::StorageFolder(device.storage.path / "game"),
                                                 device.halt);
        device.scene->addNode(device.root);
        device.bar = Node::create<FakeActionBar>();
        // The bar is in place before the arbiter resumes, so the texts of the very first wait are
        // caught too.
        std::dynamic_pointer_cast<quandrel::core::ContainerNode>(device.root->getNodeByName("Controllers"))->addNode(device.bar);
        if (resume) device.root->arbiter()->resumeExecution();
    }

    // The game has run through its end: its state stack ran empty.
    static bool over(const Device& device) { return device.root->states()->stateCount() == 0; }

    // Both logs hold the same answers, entry by entry.
    static void expectSameLogs(const tavimore::logic::player::TavimoreRequestRecorderNode& x,
                               const tavimore::logic::player::TavimoreRequestRecorderNode& y) {
        // The two arrays below are compared slot by slot, so the lengths have to agree first. A
        // failed ASSERT leaves only this function.
        ASSERT_EQ(x.requestCount(), y.requestCount());
        // One slot for each answer, filled by index from the lists per player. No index may be too
        // large or come twice, and no slot may stay empty, so each log has to run from 0 to its
        // count without a gap.
        std::vector<std::pair<std::string, std::shared_ptr<quandrel::arbiter::request::Request>>> left(
            static_cast<size_t>(x.requestCount())),
            right(static_cast<size_t>(y.requestCount()));
        for (const auto& pair : {std::make_pair(&x, &left), std::make_pair(&y, &right)}) {
            for (const auto& player : pair.first->requests().players()) {
                for (const auto& entry : player.entries) {
                    ASSERT_LT(entry.index, x.requestCount());
                    ASSERT_FALSE((*pair.second)[static_cast<size_t>(entry.index)].second) << "index twice";
                    (*pair.second)[static_cast<size_t>(entry.index)] = {player.playerName, entry.request};
                }
            }
        }
        for (size_t i = 0; i < left.size(); ++i) {
            ASSERT_TRUE(left[i].second && right[i].second) << "answer " << i << " missing";
            EXPECT_EQ(left[i].first, right[i].first) << "answer " << i;
            // Compared by content, since each device has request objects of its own.
            EXPECT_TRUE(orvik::object::ObjectUtil::equals(runtime::Value(left[i].second), runtime::Value(right[i].second)))
                << "answer " << i;
        }
    }

    // The person at one device is the remote seat at the other, so the profiles of the same seat
    // differ by design. Both texts get the same replacements, which turn a remote seat's marks
    // into those of a human one; whatever still differs is a real difference.
    static std::string neutralModelText(const NetworkGameRootNode& root) {
        std::string text = logic_test_support::modelText(root);
        for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
                 {"com.veltrane.model.player::RemotePlayerProfile", "com.veltrane.model.player::HumanPlayerProfile"},
                 {"\"thisIsAnEnum\":\"Network\"", "\"thisIsAnEnum\":\"Human\""},
                 {"\"playerAvatar\":{\"thisIsAnEnum\":\"Beginner\",\"className\":\"com.veltrane.model.player::PlayerAvatar\"}",
                  "\"playerAvatar\":{\"thisIsANullObject\":true}"}}) {
            // The search goes on behind the text just put in, so it ends even if a replacement
            // contained what is searched for.
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
                text.replace(at, from.size(), to);
            }
        }
        return text;
    }
    static bool sameModel(const NetworkGameRootNode& x, const NetworkGameRootNode& y) {
        const std::string left = neutralModelText(x);
        const std::string right = neutralModelText(y);
        if (left != right) {
            // Only on a difference are the two texts written out, as the test itself prints just
            // that they are unequal.
            std::ofstream("/tmp/online2_model_a.json") << left;
            std::ofstream("/tmp/online2_model_b.json") << right;
        }
        return left == right;
    }

    // Reads the count that the record states, not the number of answers in its lists.
    static int64_t serverCount(const runtime::Value& record) {
        auto data = record.as<runtime::PlainObject>()->get("scriptData").as<runtime::PlainObject>();
        return static_cast<int64_t>(data->get("requests").as<runtime::PlainObject>()->get("requestCount").number());
    }

    std::vector<std::string> traces;
    // Declared before the devices and so destroyed after them: the server is still there while
    // their connections go down.
    TestServer server;
    TempFolder keys;
    Device a;
    Device b;
    // Set by startChallenge() and read by fetch() and by the tests that make up their own pushes.
    std::string challengeId;

private:
    runtime::Trace::Sink _previousSink;
};

TEST_F(NetworkGameRootNodeTest, TwoDevicesPlayAChallengeToItsEndWithTheSameLog) {
    // With the AutoCombat option set, unlike in the tests that pass false.
    auto [recordA, recordB] = startChallenge(true);
    open(a, recordA);
    open(b, recordB);
    // Each device's own seat is the scripted one, the other a remote seat.
    EXPECT_TRUE(std::dynamic_pointer_cast<tavimore::model::player::RemotePlayerProfile>(
        a.root->gameModel()->playerModelForColor(PlayerColor::Second())->profile()));
    EXPECT_TRUE(std::dynamic_pointer_cast<tavimore::model::player::HumanPlayerProfile>(
        a.root->gameModel()->playerModelForColor(PlayerColor::First())->profile()));
    // A stop on either side ends the wait too, so a game that breaks is reported at once and not
    // after the whole time limit.
    ASSERT_TRUE(pump([&] { return (over(a) && over(b)) || a.root->stopReason() || b.root->stopReason(); }, 900000));
    // What follows the check is evaluated only when it fails, which is just when there is a reason
    // to read.
    EXPECT_FALSE(a.root->stopReason()) << *a.root->stopReason();
    EXPECT_FALSE(b.root->stopReason()) << *b.root->stopReason();
    expectSameLogs(*a.root->recorder(), *b.root->recorder());
    // The same game on both devices, but for who is the person there.
    EXPECT_TRUE(sameModel(*a.root, *b.root));
    const runtime::Value record = fetch(a);
    // The back-end counted every answer that the device recorded, so none is still on its way.
    EXPECT_EQ(serverCount(record), a.root->recorder()->requestCount());
    EXPECT_EQ(record.as<runtime::PlainObject>()->get("state").toString(), "COMPLETE");
    // Each wait for the other device asks once who is online and names the seat to move.
    for (Device* device : {&a, &b}) {
        EXPECT_GT(device->heard->count("nextPlayer"), 0);
        EXPECT_EQ(device->heard->count("isOnlineByName"), device->heard->count("nextPlayer"));
    }
    // A network game writes no file.
    EXPECT_FALSE(std::filesystem::exists(a.storage.path / "game"));

    // The final scores, as the game finished screen reports them: each
    // device for its own seat, every seat's victory points.
    for (Device* device : {&a, &b}) {
        EXPECT_EQ(device->root->connectionSource(), device->backend);
        // True means that a report went out; its answer is awaited below.
        EXPECT_TRUE(device->root->reportResult());
    }
    // Exactly one answer each: a device reports once for each call and does not repeat it by
    // itself.
    ASSERT_TRUE(pump([&] { return a.heard->count("finishChallenge") == 1 && b.heard->count("finishChallenge") == 1; }));
    for (Device* device : {&a, &b}) {
        EXPECT_FALSE(device->heard->response(std::string("finishChallenge"))->hasErrors());
    }
    const runtime::Value finished = fetch(a);
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second()}) {
        SCOPED_TRACE(color->value());
        // Looked up for both seats in the record that a fetched, so b's report has to have arrived
        // as well. Each report names the points of every seat, not only those of its sender.
        auto outcome = a.backend->parsePlayerOutcome(color, finished).as<runtime::PlainObject>();
        ASSERT_TRUE(outcome);
        for (const auto& player : *a.root->gameModel()->playerModels()) {
            EXPECT_EQ(outcome->get(player->color()->value()).number(), player->victoryPoints());
        }
    }
    // The held record still shows no result, so the report goes out again
    // (the back-end keeps the game's own score); a root opened on the
    // recorded result reports nothing.
    EXPECT_TRUE(a.root->reportResult());
    // The old root has to leave the scene first, as the device plays one game at a time.
    a.root->removeFromParent();
    open(a, finished, false);
    EXPECT_FALSE(a.root->reportResult());
}

TEST_F(NetworkGameRootNodeTest, ReopeningMidGameReplaysUpToTheLocalPlayersLastAnswer) {
    auto [recordA, recordB] = startChallenge(false);
    // a stops answering once the log holds 30 answers and b answered last.
    bool halted = false;
    *a.halt = [&](const quandrel::arbiter::request::Request&) {
        // Reads the root through the device each time it is asked, so it follows whichever game a
        // has open.
        auto recorder = a.root->recorder();
        // Waiting for an answer of another seat after First's last one leaves something behind a's
        // own last answer, which is what this test is about.
        halted = recorder->requestCount() >= 30 && recorder->getLastPlayerName() != std::optional<std::string>("First");
        return halted;
    };
    open(a, recordA);
    open(b, recordB);
    // The equal counts make sure that b's last answers have arrived at a and none is under way
    // when a leaves.
    ASSERT_TRUE(pump([&] { return halted && b.root->recorder()->requestCount() == a.root->recorder()->requestCount(); }));
    const int32_t count = a.root->recorder()->requestCount();
    const int32_t lastOfA = a.root->recorder()->getLastRequestIndexForPlayer("First");
    // At least one answer of the other seat follows a's last one; otherwise a replay of everything
    // and a replay up to that answer would look the same.
    ASSERT_LT(lastOfA, count - 1);
    a.root->removeFromParent();
    const runtime::Value record = fetch(a);
    ASSERT_EQ(serverCount(record), count);

    *a.halt = [](const quandrel::arbiter::request::Request&) { return true; };
    // a's seat now refuses every question, so the index can move only through answers that are in
    // the log already.
    open(a, record, false);
    // The replay ends right behind a's own last answer. With 31 answers and First's last at 28,
    // the index is 29, and the answers 29 and 30 are loaded but not played yet.
    EXPECT_EQ(a.root->recorder()->requestIndex(), lastOfA + 1);
    EXPECT_EQ(a.root->recorder()->requestCount(), count);
    // The log is the back-end's: no undo, and no file.
    EXPECT_TRUE(a.root->isNetworkGame());
    // The refused undo must not shorten the log either, which the count below checks.
    EXPECT_THROW(a.root->undoLastActionForScreen(), runtime::error::IllegalOperationError);
    EXPECT_EQ(a.root->recorder()->requestCount(), count);
    EXPECT_FALSE(std::filesystem::exists(a.storage.path / "game"));
    // The other seat's later answers play on the live arbiter.
    a.root->arbiter()->resumeExecution();
    // The rest of the log is played out, and then the game pauses at a's halted seat.
    ASSERT_TRUE(pump([&] { return a.root->recorder()->requestIndex() == count && a.root->arbiter()->isPaused(); }));

    // b answered last: its device replays everything at once.
    b.root->removeFromParent();
    open(b, fetch(b), false);
    // The same rule as for a, with another result: behind b's last answer there is nothing left,
    // so its index is the full count at once.
    EXPECT_EQ(b.root->recorder()->requestIndex(), count);

    // Asked to replay all, a's device does too.
    a.root->removeFromParent();
    // Built by hand because open() adds the root to the scene straight away, and that is when the
    // replay runs. The switch has to be set before.
    a.root = Node::create<ScriptedRoot>(record, tavimore::StorageFolder(a.storage.path / "game"), a.halt);
    a.root->setDisableLastTurnReplay(true);
    a.scene->addNode(a.root);
    EXPECT_EQ(a.root->recorder()->requestIndex(), count);
}

TEST_F(NetworkGameRootNodeTest, AConnectionCutMidGameLosesAndRepeatsNothing) {
    auto [recordA, recordB] = startChallenge(true);
    open(a, recordA);
    open(b, recordB);
    // Taken once for the whole test, since neither root is opened again; both recorders grow while
    // the game goes on.
    auto recorderA = a.root->recorder();
    auto recorderB = b.root->recorder();
    // The cut comes as a seat is asked on the device named: a's answers then
    // pass b by, b's own wait for the connection.
    struct Case {
        const char* name;
        Device* asked;
    };
    for (const Case& cut : {Case{"a answers while b is away", &a}, Case{"b answers while away", &b}}) {
        SCOPED_TRACE(cut.name);
        // Ten answers past the longer log, so the second cut falls on a part of the game played
        // after the first. With 42 and 40 answers, the cut comes at 52 or later.
        const int32_t from = std::max(recorderA->requestCount(), recorderB->requestCount()) + 10;
        bool cutDone = false;
        *cut.asked->halt = [&](const quandrel::arbiter::request::Request&) {
            // The function is called as the seat is about to be asked, which pins the cut to a
            // known side. It returns false, so the seat still answers, now with the line down.
            // cutDone keeps it to one cut for each case.
            if (!cutDone && cut.asked->root->recorder()->requestCount() >= from) {
                cutDone = true;
                b.transport->cut();
            }
            return false;
        };
        ASSERT_TRUE(pump([&] { return cutDone && b.root->connectionLost(); })) << "cut " << cutDone << " from " << from;
        // Time with the line down, in which the connected device goes on as far as it can and the
        // texts for the players appear.
        pump([&] { return false; }, 1500);
        *cut.asked->halt = nullptr;
        EXPECT_TRUE(b.root->connectionLost());
        if (cut.asked == &a) {
            // b waits for a without a connection; a then waits for b, who is away.
            EXPECT_TRUE(b.bar->shown("CONNECTION_LOST_TEXT"));
            EXPECT_TRUE(a.bar->shown("PLAYER_IS_OFFLINE_TEMPLATE Boris"));
        }
        // What passed between the devices meanwhile was lost or waits.
        EXPECT_NE(recorderA->requestCount(), recorderB->requestCount());
        // Lets the attempt to reconnect through that was held back meanwhile.
        b.transport->restore();
        ASSERT_TRUE(pump([&] { return !b.root->connectionLost(); }));
        // Measured from the longer log, so both can reach it only if the shorter one gets what it
        // missed and the game then goes on by ten more answers.
        const int32_t target = std::max(recorderA->requestCount(), recorderB->requestCount()) + 10;
        ASSERT_TRUE(pump([&] {
            return (recorderA->requestCount() >= target && recorderB->requestCount() >= target) || (over(a) && over(b)) ||
                   a.root->stopReason() || b.root->stopReason();
        }, 120000));
        // The next case needs a game that is still running. Running out of it would say nothing
        // about the connection.
        ASSERT_FALSE(over(a)) << "the game ended before the second cut";
        ASSERT_FALSE(a.root->stopReason()) << *a.root->stopReason();
        ASSERT_FALSE(b.root->stopReason()) << *b.root->stopReason();
    }
    // Halted where both logs agree, then compared with each other and the back-end's.
    *a.halt = [](const quandrel::arbiter::request::Request&) { return true; };
    *b.halt = [](const quandrel::arbiter::request::Request&) { return true; };
    // With both seats halted no new answer arises, and half a second lets the last ones cross to
    // the other device and to the back-end.
    pump([&] { return false; }, 500);
    expectSameLogs(*recorderA, *recorderB);
    EXPECT_EQ(serverCount(fetch(a)), recorderA->requestCount());
}

TEST_F(NetworkGameRootNodeTest, AnUntrustedLogOrMessageThatDoesNotFitStopsTheGameAndLeavesTheLogAsItWas) {
    auto [recordA, recordB] = startChallenge(false);
    open(a, recordA);
    open(b, recordB);
    ASSERT_TRUE(pump([&] { return a.root->recorder()->requestCount() >= 60; }));
    // Copied as plain text before the games are taken away, so the messages below can be put
    // together without them.
    const std::vector<Entry> log = logOf(*a.root->recorder());
    a.root->removeFromParent();
    b.root->removeFromParent();
    // An index where the second seat answers twice in a row, and an answer
    // of another kind than the second of the two.
    size_t c = 5;
    while (c + 2 < log.size() && !(log[c].seat == "Second" && log[c + 1].seat == "Second" && log[c - 1].seat == "First")) ++c;
    // The search gives up when no two further answers are left, so reaching the end means that no
    // place was found. If First gives answer 7 and Second gives 8 and 9, c is 8.
    ASSERT_LT(c + 2, log.size());
    // The part of a document in front of its "members", which is enough to tell one kind of answer
    // from another without reading it.
    auto kind = [](const std::string& document) { return document.substr(0, document.find("members")); };
    std::string misfit;
    for (const Entry& entry : log) {
        // It must differ from both answers of the pair, since the cases put it in place of either.
        // The last one found is used.
        if (kind(entry.document) != kind(log[c + 1].document) && kind(entry.document) != kind(log[c].document)) misfit = entry.document;
    }
    ASSERT_FALSE(misfit.empty());
    // Answers 0 to c - 1, so a game opened with them waits for the second seat at c. As c is at
    // least 5, the damaged logs below can count on answers 2 and 3.
    const std::vector<Entry> prefix(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(c));
    *a.halt = [](const quandrel::arbiter::request::Request&) { return true; };

    // Logs that cannot open a game.
    struct BadLog {
        const char* name;
        std::function<runtime::Value()> record;
        const char* error;
    };
    // Each function works on its own copy of the prefix and makes its record only when its case
    // runs, so no damage carries over to the next case. The texts are parts of the messages
    // expected.
    const std::vector<BadLog> badLogs = {
        {"an answer that does not read", [&] { auto l = prefix; l[2].document = "{not a document"; return withLog(recordA, l); },
         "answer 2 does not read"},
        {"a seat not in the game", [&] { auto l = prefix; l[3].seat = "Fifth"; return withLog(recordA, l); },
         "names \"Fifth\", no seat of the game"},
        {"a count that is not the log's", [&] { return withLog(recordA, prefix, static_cast<int>(c) + 1); },
         "its count says"},
        {"an answer the game refuses", [&] { auto l = prefix; l.back().document = misfit; return withLog(recordA, l); },
         "does not play"},
    };
    for (const BadLog& bad : badLogs) {
        SCOPED_TRACE(bad.name);
        // Not opened through open(), because the error is thrown while the root is added and has
        // to be caught right there.
        auto root = Node::create<ScriptedRoot>(bad.record(), tavimore::StorageFolder(a.storage.path / "game"), a.halt);
        try {
            a.scene->addNode(root);
            ADD_FAILURE() << "opened";
        } catch (const runtime::error::Error& error) {
            EXPECT_NE(error.toString().find(bad.error), std::string::npos) << error.toString();
        }
        // The root may have been attached before its opening failed, so it is taken out only if it
        // has a parent. The next case then starts with a clean scene.
        if (root->parentNode()) root->removeFromParent();
    }

    // Messages while the game waits for the second seat at index c.
    struct Message {
        // "stops" tells whether the pushes end the game with a reason, and "count" is the length
        // of the log afterwards.
        const char* name;
        std::vector<tavimore::backend::BackendResponsePtr> pushes;
        bool stops;
        int32_t count;
    };
    // With c = 8 the log ends at 7. A push is taken whole or not at all: if its second answer is
    // wrong, the count stays 8 although the first one fits. Answers the log already has are passed
    // over unread, so the misfit at 7 does no harm and only 8 is added, which makes 9. A push that
    // starts at 9 is held until 8 has come, and then both go in and make 10.
    const std::vector<Message> messages = {
        {"the second answer does not fit", {requestsSent(challengeId, "Second", int(c), {log[c].document, misfit})}, true, int32_t(c)},
        {"an answer that does not read", {requestsSent(challengeId, "Second", int(c), {log[c].document, "[]"})}, true, int32_t(c)},
        {"a seat not in the game", {requestsSent(challengeId, "Sixth", int(c), {log[c].document})}, true, int32_t(c)},
        {"another challenge", {requestsSent("other", "Second", int(c), {misfit})}, false, int32_t(c)},
        {"answers that fit", {requestsSent(challengeId, "Second", int(c), {log[c].document, log[c + 1].document})}, false, int32_t(c + 2)},
        {"overlapping the log", {requestsSent(challengeId, "Second", int(c) - 1, {misfit, log[c].document})}, false, int32_t(c + 1)},
        {"ahead of the log, then what comes before it",
         {requestsSent(challengeId, "Second", int(c) + 1, {log[c + 1].document}), requestsSent(challengeId, "Second", int(c), {log[c].document})},
         false, int32_t(c + 2)},
    };
    for (const Message& message : messages) {
        SCOPED_TRACE(message.name);
        // Each case opens its own game from the same prefix, so they do not depend on each other.
        open(a, withLog(recordA, prefix));
        // The result is not looked at: if the game did not get there, the ASSERT below shows the
        // index at which it stands.
        pump([&] { return a.root->recorder()->requestIndex() == int32_t(c) && a.root->arbiter()->isPaused(); }, 5000);
        ASSERT_EQ(a.root->recorder()->requestIndex(), int32_t(c));
        tavimore::backend::BackendMessageEvent event;
        // Handed to the node's listeners directly and not through the server, so the root has
        // dealt with it when the call returns. One event object is filled anew for each push.
        for (const auto& push : message.pushes) a.backend->dispatchEvent(event.resetMessage(push));
        EXPECT_EQ(a.root->stopReason().has_value(), message.stops);
        EXPECT_EQ(a.root->recorder()->requestCount(), message.count);
        // A short run after the message, in which a seat that was woken plays its answers and one
        // that was not must stay where it is.
        pump([&] { return false; }, 200);
        if (message.stops) {
            EXPECT_TRUE(a.root->arbiter()->isPaused());
            // Not even the first answer, which fits, may have been played.
            EXPECT_EQ(a.root->recorder()->requestIndex(), int32_t(c));
        } else {
            // The remote seat woke on its own challenge's message only.
            EXPECT_EQ(a.root->recorder()->requestIndex(), message.count);
        }
        a.root->removeFromParent();
    }
}

}  // namespace
