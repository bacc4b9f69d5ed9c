/*
 * Tests the recorder that logs the answers of a game's seats and replays them. Toy games are
 * recorded with a synchronous arbiter, encoded to text, decoded into a new game and played back,
 * and the picks, events and trace lines are compared with those of live play. The recorder keeps a
 * position and a count: while the position is below the count, answers come from the log, and
 * otherwise the seats are asked and their answers recorded. Further tests cover the change from
 * playback to a live arbiter, trimming, malformed logs and answers appended from outside.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/PlaybackArbiterNode.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/arbiter/support/ToyGame.h"
#include "quandrel/error/SynchronousArbiterError.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/SyntaxError.h"
#include "runtime/error/TypeError.h"
#include "support/ArbiterProbe.h"
#include "support/ExpectError.h"

using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using orvik::object::ObjectUtil;
using quandrel::arbiter::ArbiterInternal;
using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::arbiter::AsyncArbiterNode;
using quandrel::arbiter::PlaybackArbiterNode;
using quandrel::arbiter::request::Request;
using quandrel::arbiter::request::RequestLog;
using quandrel::arbiter::request::RequestPlaybackProxyNode;
using quandrel::arbiter::request::RequestRecorderEvent;
using quandrel::arbiter::request::RequestRecorderNode;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;
using quandrel::tests::arbiter::ArbiterEventLog;
using quandrel::tests::arbiter::PickRequest;
using quandrel::tests::arbiter::ToyGame;
using quandrel::tests::arbiter::ToyPlayer;
using quandrel::tests::arbiter::TraceCapture;
using runtime::Value;

namespace {

// "recordedEvent 0 A [PickRequest ...]" for every recorder event.
struct RecorderEventLog {
    // Subscribes to both event types under its own address and captures that address, so the log
    // must stay in place while the recorder sends events.
    void attach(RequestRecorderNode& recorder) {
        for (const char* type : {RequestRecorderEvent::REQUEST_RECORDED, RequestRecorderEvent::REQUEST_PLAYED_BACK}) {
            recorder.addEventListener(type, Listener::keyed(this, [this, &recorder](Event& e) {
                                          auto& re = static_cast<RequestRecorderEvent&>(e);
                                          EXPECT_EQ(re.recorder(), &recorder);
                                          lines.push_back(re.type() + " " + std::to_string(re.requestIndex()) + " " +
                                                          re.playerName() + " " + re.request()->toString());
                                      }));
        }
    }
    std::vector<std::string> lines;
};

// An unknown seat and a seat with no entries both give an empty list.
std::vector<int32_t> indicesOf(const RequestRecorderNode& recorder, const std::string& seat) {
    std::vector<int32_t> indices;
    if (const RequestLog::PlayerEntries* p = recorder.requests().find(seat)) {
        for (const RequestLog::Entry& e : p->entries) {
            indices.push_back(e.index);
        }
    }
    return indices;
}

// Plays a live game of `turns` on the synchronous arbiter and returns the
// encoded log.
std::string recordedLog(int32_t turns = 3) {
    ToyGame game(true, turns);
    game.addArbiter<ArbiterNode>("Arbiter");
    game.pushGame();
    TraceCapture quiet;
    // The arbiter is synchronous, so the game is over and the log complete when this call returns.
    std::static_pointer_cast<ArbiterNode>(game.root->getNodeByName("Arbiter"))->beginExecution();
    return game.recorder->encodeRecordedRequests();
}

// Puts an arbitrary value under the "requests" key through the ordinary encoder, so a malformed
// log still is a well-formed document and reaches the recorder's own checks.
std::string documentWith(const Value& requests) {
    ObjectOutputStream out;
    out.writeObject(requests, "requests");
    return out.saveToJSONString();
}

// Does not check what it is given: the error cases pass something that is no request.
runtime::PlainObjectPtr entry(int32_t index, Value request) {
    return std::make_shared<runtime::PlainObject>(
        std::initializer_list<std::pair<std::string, Value>>{{"index", Value(index)}, {"request", std::move(request)}});
}

// The picks of a three-turn game: A gives 101 at turn 0, B 112 at turn 1 and A 121 at turn 2.
const std::vector<int32_t> kThreeTurns = {101, 112, 121};

}  // namespace

TEST(RequestRecorderNode, ANewRecorderIsNotPlayingBack) {
    auto recorder = Node::create<RequestRecorderNode>();
    EXPECT_EQ(recorder->name(), "RequestRecorder");
    EXPECT_EQ(recorder->requestIndex(), 0);
    EXPECT_EQ(recorder->requestCount(), 0);
    EXPECT_FALSE(recorder->playbackActive());
    // An empty log has no last player, and an unknown seat answers -1, which is no valid index.
    EXPECT_EQ(recorder->getLastPlayerName(), std::nullopt);
    EXPECT_EQ(recorder->getLastRequestIndexForPlayer("A"), -1);
    EXPECT_STREQ(RequestRecorderEvent::REQUEST_RECORDED, "requestRecordedEvent");
    // The event text is not spelled like its constant; the expected lines further down depend on
    // this exact text.
    EXPECT_STREQ(RequestRecorderEvent::REQUEST_PLAYED_BACK, "requestPlayerBackEvent");
    EXPECT_EQ(RequestRecorderEvent(RequestRecorderEvent::REQUEST_RECORDED).requestIndex(), -1);
}

TEST(RequestRecorderNode, RecordsSeatsABAWithTheirIndices) {
    ToyGame game;
    auto arbiter = game.addArbiter<ArbiterNode>("Arbiter");
    EXPECT_EQ(game.recorder->arbiter(), arbiter);
    RecorderEventLog events;
    events.attach(*game.recorder);
    std::vector<std::shared_ptr<Request>> answers;
    // Collects the answers from the arbiter's own event, as a second source to compare the log
    // with.
    arbiter->addEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST, Listener::keyed(&answers, [&](Event& e) {
                                  answers.push_back(static_cast<ArbiterPlayerEvent&>(e).request());
                              }));
    game.pushGame();
    TraceCapture trace;
    arbiter->beginExecution();

    EXPECT_EQ(game.recorder->requestCount(), 3);
    // In live play the position moves on with the count, so after three answers both are 3 and
    // nothing is left to play back.
    EXPECT_EQ(game.recorder->requestIndex(), 3);
    EXPECT_FALSE(game.recorder->playbackActive());
    EXPECT_EQ(indicesOf(*game.recorder, "A"), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(indicesOf(*game.recorder, "B"), (std::vector<int32_t>{1}));
    // The log holds the answer objects themselves.
    ASSERT_EQ(answers.size(), 3u);
    // Compares pointers: the second entry of A is the third answer of the game.
    EXPECT_EQ(game.recorder->requests().find("A")->entries[1].request, answers[2]);
    EXPECT_EQ(game.recorder->getLastPlayerName(), std::optional<std::string>("A"));
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("A"), 2);
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("B"), 1);
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("C"), -1);
    // "requestCount" is a member of the stored log beside the seat names, and must not be taken
    // for a seat.
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("requestCount"), -1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"recording: 0 A [PickRequest turn=0 value=101]",
                                                     "recording: 1 B [PickRequest turn=1 value=112]",
                                                     "recording: 2 A [PickRequest turn=2 value=121]"}));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"requestRecordedEvent 0 A [PickRequest turn=0 value=101]",
                                                      "requestRecordedEvent 1 B [PickRequest turn=1 value=112]",
                                                      "requestRecordedEvent 2 A [PickRequest turn=2 value=121]"}));
}

TEST(RequestRecorderNode, StoresThePlainLogUnderRequests) {
    std::unique_ptr<ObjectInputStream> in = ObjectInputStream::readFromJSONString(recordedLog());
    auto log = in->readObject("requests").as<runtime::PlainObject>();
    ASSERT_NE(log, nullptr);
    // Three members: the count, then one array for each of the two seats. The order of the members
    // is checked too, as it shapes the encoded text.
    ASSERT_EQ(log->size(), 3u);
    EXPECT_EQ(log->entries()[0].first, "requestCount");
    EXPECT_EQ(log->get("requestCount").number(), 3);
    auto a = log->get("A").as<runtime::Array>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->length(), 2u);
    // An entry carries the index within the whole game, so the second entry of A has index 2, not
    // 1.
    auto second = a->get(1).as<runtime::PlainObject>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->entries()[0].first, "index");
    EXPECT_EQ(second->entries()[1].first, "request");
    EXPECT_EQ(second->get("index").number(), 2);
    auto pick = second->get("request").as<PickRequest>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->turn, 2);
    EXPECT_EQ(pick->value, 121);
    EXPECT_EQ(log->get("B").as<runtime::Array>()->length(), 1u);
}

TEST(RequestRecorderNode, DecodingGivesAnEqualLogAheadOfTheGame) {
    const std::string text = recordedLog();
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->decodeRecordedRequests(text);
    EXPECT_EQ(recorder->requestCount(), 3);
    // Decoding fills the log but leaves the position at 0. Position 0 below count 3 is what makes
    // playback active.
    EXPECT_EQ(recorder->requestIndex(), 0);
    EXPECT_TRUE(recorder->playbackActive());
    EXPECT_EQ(indicesOf(*recorder, "A"), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(indicesOf(*recorder, "B"), (std::vector<int32_t>{1}));
    auto expected = std::make_shared<PickRequest>(1);
    expected->value = 112;
    // Decoding creates new request objects, so they are compared by content instead of by pointer.
    EXPECT_TRUE(ObjectUtil::equals(Value(recorder->requests().find("B")->entries[0].request), Value(expected)));
    EXPECT_EQ(recorder->getLastPlayerName(), std::optional<std::string>("A"));
    // The bytes are a function of the log.
    EXPECT_EQ(recorder->encodeRecordedRequests(), text);
}

TEST(RequestRecorderNode, ReplayReachesTheSameStateWithoutAskingTheSeats) {
    ToyGame game;
    // The log is read before the game begins, so the very first request already finds its answer
    // there.
    game.recorder->decodeRecordedRequests(recordedLog());
    auto playback = game.addArbiter<PlaybackArbiterNode>("PlaybackArbiter");
    EXPECT_EQ(playback->requestRecorder(), game.recorder);
    EXPECT_EQ(game.recorder->arbiter(), playback);
    RecorderEventLog events;
    events.attach(*game.recorder);
    game.pushGame();
    TraceCapture trace;
    playback->beginExecution();

    EXPECT_EQ(game.model.picks, kThreeTurns);
    // The model reached the recorded picks although neither seat was asked: the answers came from
    // the log.
    EXPECT_EQ(game.a->asked + game.b->asked, 0);
    EXPECT_FALSE(game.recorder->playbackActive());
    EXPECT_EQ(game.recorder->requestCount(), 3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"playback: 0 A [PickRequest turn=0 value=101]",
                                                     "playback: 1 B [PickRequest turn=1 value=112]",
                                                     "playback: 2 A [PickRequest turn=2 value=121]"}));
    EXPECT_EQ(events.lines.size(), 3u);
    EXPECT_EQ(events.lines[1], "requestPlayerBackEvent 1 B [PickRequest turn=1 value=112]");
    // The recorded game is over: nothing is left for the live arbiter.
    EXPECT_FALSE(tavimore::test::ArbiterProbe::hasPendingPhase(*playback));
    EXPECT_EQ(game.states->stateCount(), 0);
    game.root->removeNode(playback);
    auto live = game.addArbiter<AsyncArbiterNode>("Arbiter");
    // Taking over from an arbiter whose game has ended must leave the live one with nothing to do.
    live->continueExecution(*playback);
    EXPECT_FALSE(tavimore::test::ArbiterProbe::hasPendingPhase(*live));
}

TEST(RequestRecorderNode, ReplayHandsTheNextRequestOverToTheLiveArbiter) {
    // The game lasts five turns but the log covers three, so turns 3 and 4 remain for the live
    // arbiter.
    ToyGame game(true, 5);
    game.recorder->decodeRecordedRequests(recordedLog(3));
    auto live = Node::create<AsyncArbiterNode>("Arbiter");
    auto playback = game.addArbiter<PlaybackArbiterNode>("PlaybackArbiter");
    game.pushGame();
    TraceCapture trace;
    playback->beginExecution();
    EXPECT_EQ(game.model.picks, kThreeTurns);
    // Stopped before the send-request phase of the first live request, with
    // none of its events sent.
    auto pending = ArbiterInternal::activePhase(*playback);
    // The phase is pending but untouched: its request still has the value -1 and its "will" event
    // is unsent, so the live arbiter can send that event itself.
    ASSERT_EQ(pending, ArbiterInternal::sendRequestPhase(*playback));
    EXPECT_FALSE(ArbiterInternal::sendRequestPhase(*playback)->willEventSent());
    EXPECT_EQ(ArbiterInternal::sendRequestPhase(*playback)->request()->toString(), "[PickRequest turn=3 value=-1]");

    // The playback arbiter leaves before the live one joins. In between the recorder has no
    // arbiter, then it picks up the new sibling.
    game.root->removeNode(playback);
    EXPECT_EQ(game.recorder->arbiter(), nullptr);
    game.root->addNode(live);
    EXPECT_EQ(game.recorder->arbiter(), live);
    // Takes over the pending phase; the local pointer keeps the removed playback arbiter alive for
    // this.
    live->continueExecution(*playback);
    live->pauseExecution();  // until the game screen is shown
    ArbiterEventLog log;
    log.attach(*live);
    // Keeps the arbiter named by the first event, to show that it is the live one and not the
    // playback arbiter that created the phase.
    ArbiterNode* firstTarget = nullptr;
    live->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST, Listener::keyed(&firstTarget, [&](Event& e) {
                               if (!firstTarget) {
                                   firstTarget = static_cast<ArbiterPlayerEvent&>(e).arbiter();
                               }
                           }));
    game.startScene();
    // Paused, so a step sends no events; those of the first live request come after the resume.
    game.step();
    EXPECT_TRUE(log.lines.empty());
    live->resumeExecution();
    game.step();

    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], "willProcessRequestEvent B [PickRequest turn=3 value=-1]");
    EXPECT_EQ(firstTarget, live.get());
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101, 112, 121, 132, 141}));
    // One question for each seat: B at turn 3 and A at turn 4. The first three turns were not
    // asked again.
    EXPECT_EQ(game.b->asked, 1);
    EXPECT_EQ(game.a->asked, 1);
    EXPECT_EQ(game.recorder->requestCount(), 5);
    EXPECT_EQ(trace.lines.back(), "recording: 4 A [PickRequest turn=4 value=141]");
    EXPECT_EQ(trace.lines[3], "recording: 3 B [PickRequest turn=3 value=132]");
    EXPECT_EQ(game.states->stateCount(), 0);
    EXPECT_ARBITER_IDLE(*live);
    // The resumed game saves the same log as one played live from the start.
    EXPECT_EQ(game.recorder->encodeRecordedRequests(), recordedLog(5));
}

TEST(RequestRecorderNode, AReplayLimitLeavesTheRestToTheLiveArbiter) {
    // 0 stops before the first request, and 2 stops with one recorded answer still to come.
    for (int32_t limit : {0, 2}) {
        SCOPED_TRACE(limit);
        ToyGame game;
        game.recorder->decodeRecordedRequests(recordedLog());
        auto playback = game.addArbiter<PlaybackArbiterNode>("PlaybackArbiter");
        // The limit has to be set before execution begins, as beginExecution plays up to it in a
        // single call.
        playback->setRequestsToProcessCount(limit);
        EXPECT_EQ(playback->requestsToProcessCount(), limit);
        game.pushGame();
        TraceCapture trace;
        playback->beginExecution();
        // It stops at the request with that index, although the log holds its answer.
        EXPECT_EQ(game.recorder->requestIndex(), limit);
        EXPECT_EQ(game.model.picks.size(), static_cast<size_t>(limit));
        EXPECT_EQ(ArbiterInternal::sendRequestPhase(*playback)->request()->toString(),
                  "[PickRequest turn=" + std::to_string(limit) + " value=-1]");

        game.root->removeNode(playback);
        auto live = game.addArbiter<AsyncArbiterNode>("Arbiter");
        live->continueExecution(*playback);
        // Attached after the playback stopped, so it sees just the events sent under the live
        // arbiter.
        RecorderEventLog events;
        events.attach(*game.recorder);
        game.startScene();
        game.step();
        // The proxies answer the rest from the log on the live arbiter.
        EXPECT_EQ(game.model.picks, kThreeTurns);
        EXPECT_EQ(game.a->asked + game.b->asked, 0);
        // With limit 2 one event is left, for index 2; with limit 0 there are three, starting at
        // index 0.
        EXPECT_EQ(events.lines.size(), static_cast<size_t>(3 - limit));
        // rfind with position 0 matches at the very start alone, so this is a "begins with" test.
        EXPECT_EQ(events.lines.front().rfind("requestPlayerBackEvent " + std::to_string(limit), 0), 0u);
        EXPECT_EQ(game.recorder->requestCount(), 3);
    }
}

TEST(RequestRecorderNode, TrimCutsTheLastAnswersOff) {
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->decodeRecordedRequests(recordedLog());
    // Zero and negative counts change nothing.
    recorder->trimLastRequests(0);
    recorder->trimLastRequests(-4);
    EXPECT_EQ(recorder->requestCount(), 3);
    // The log is A0, B1, A2. Cutting one answer removes A2, which leaves B1 as the last, so the
    // last player changes from A to B.
    recorder->trimLastRequests(1);
    EXPECT_EQ(recorder->requestCount(), 2);
    EXPECT_EQ(recorder->requestIndex(), 0);
    EXPECT_EQ(indicesOf(*recorder, "A"), (std::vector<int32_t>{0}));
    EXPECT_EQ(indicesOf(*recorder, "B"), (std::vector<int32_t>{1}));
    EXPECT_EQ(recorder->getLastPlayerName(), std::optional<std::string>("B"));
    // More than the two answers left: the log is emptied without an error.
    recorder->trimLastRequests(5);
    EXPECT_EQ(recorder->requestCount(), 0);
    EXPECT_EQ(indicesOf(*recorder, "A"), std::vector<int32_t>{});
    // The seat keys stay, with empty arrays.
    auto log = ObjectInputStream::readFromJSONString(recorder->encodeRecordedRequests())
                   ->readObject("requests")
                   .as<runtime::PlainObject>();
    ASSERT_EQ(log->size(), 3u);
    EXPECT_EQ(log->get("A").as<runtime::Array>()->length(), 0u);
    EXPECT_EQ(recorder->getLastPlayerName(), std::nullopt);
    EXPECT_EQ(recorder->getLastRequestIndexForPlayer("A"), -1);

    // The replay position is capped at the new count.
    ToyGame game;
    game.addArbiter<ArbiterNode>("Arbiter");
    game.pushGame();
    TraceCapture quiet;
    std::static_pointer_cast<ArbiterNode>(game.root->getNodeByName("Arbiter"))->beginExecution();
    // After three live answers the position is 3. The trim leaves one answer, so the position
    // drops to 1 as well; left at 3 it would lie beyond the end of the log.
    game.recorder->trimLastRequests(2);
    EXPECT_EQ(game.recorder->requestIndex(), 1);
    EXPECT_FALSE(game.recorder->playbackActive());
}

// The answer at index 0 belongs to A. B has entries but none for that index and C has none at all,
// and both get the same kind of error.
TEST(RequestRecorderNode, AMissingEntryNamesTheIndexAndTheSeat) {
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->decodeRecordedRequests(recordedLog());
    auto b = Node::create<ToyPlayer>("B");
    auto c = Node::create<ToyPlayer>("C");
    EXPECT_ERROR(recorder->getNextRequest(*b), runtime::error::ArgumentError,
                 "request for index 0 not found for player 'B'");
    EXPECT_ERROR(recorder->getNextRequest(*c), runtime::error::ArgumentError,
                 "request for index 0 not found for player 'C'");
    auto a = Node::create<ToyPlayer>("A");
    // The two failed calls did not move the position, so A still gets the answer for index 0.
    EXPECT_EQ(recorder->getNextRequest(*a)->toString(), "[PickRequest turn=0 value=101]");
}

TEST(RequestRecorderNode, ALogThatDoesNotFitTheGameStopsItWithAnOrdinaryError) {
    // The seats sit in the other order: "B" is asked first.
    ToyGame game;
    game.recorder->decodeRecordedRequests(recordedLog());
    // Moves the second seat to the front, so the game asks B while the log holds A's answer for
    // index 0.
    game.players->setNodeIndex(game.players->getNodeAt(1).get(), 0);
    auto live = game.addArbiter<AsyncArbiterNode>("Arbiter");
    game.startScene();
    game.pushGame();
    live->beginExecution();
    TraceCapture quiet;
    // The asynchronous arbiter does its work in the step, so the error comes out here and not from
    // beginExecution.
    EXPECT_ERROR(game.step(), runtime::error::ArgumentError, "request for index 0 not found for player 'B'");
    // A missing answer does not fall back to asking the seat.
    EXPECT_EQ(game.b->asked, 0);
    // The root that caught it can take the game down; the scene steps on.
    EXPECT_NO_THROW(game.scene->removeNode(game.root));
    EXPECT_NO_THROW(game.step());

    ToyGame replay;
    replay.recorder->decodeRecordedRequests(recordedLog());
    replay.players->setNodeIndex(replay.players->getNodeAt(1).get(), 0);
    auto playback = replay.addArbiter<PlaybackArbiterNode>("PlaybackArbiter");
    replay.pushGame();
    // The synchronous arbiter runs inside this call, so the same error comes out of it directly.
    EXPECT_ERROR(playback->beginExecution(), runtime::error::ArgumentError,
                 "request for index 0 not found for player 'B'");
}

// A log is read into a recorder that already holds one, and after each refusal the old log must be
// there unchanged.
TEST(RequestRecorderNode, DecodingErrorsKeepTheLog) {
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->decodeRecordedRequests(recordedLog());
    // A valid document that lacks the "requests" key fails differently from a text that is no JSON
    // at all, and from a log with wrong contents.
    ObjectOutputStream other;
    other.writeInt(7, "seed");
    EXPECT_ERROR(recorder->decodeRecordedRequests(other.saveToJSONString()), runtime::error::ArgumentError,
                 "object for key 'requests' does not exist");
    EXPECT_ERROR(recorder->decodeRecordedRequests("no document"), runtime::error::SyntaxError,
                 "Error #1132: Invalid JSON parse input.");

    auto pick = Value(std::make_shared<PickRequest>(0));
    auto log = [](std::initializer_list<std::pair<std::string, Value>> members) {
        return Value(std::make_shared<runtime::PlainObject>(members));
    };
    auto array = [](std::initializer_list<Value> items) { return Value(std::make_shared<runtime::Array>(items)); };
    struct Case {
        Value requests;
        std::string message;
    };
    // Each case breaks one rule. With count 1 the one valid index is 0, so an entry with index 1
    // is refused; with count 2 the indices 1 and 0 are both in range but refused because they
    // descend.
    const std::vector<Case> cases = {
        {Value(5), "the log is not a plain object"},
        {log({{"A", array({})}}), "'requestCount' is not a count of requests"},
        {log({{"requestCount", Value(-1)}}), "'requestCount' is not a count of requests"},
        {log({{"requestCount", Value(1.5)}}), "'requestCount' is not a count of requests"},
        {log({{"requestCount", Value(1)}, {"A", Value(3)}}), "the entries of player 'A' are not an array"},
        {log({{"requestCount", Value(1)}, {"A", array({Value(5)})}}), "entry 0 of player 'A' is not a plain object"},
        {log({{"requestCount", Value(1)}, {"A", array({Value(entry(1, pick))})}}),
         "entry 0 of player 'A' has no index below the request count"},
        {log({{"requestCount", Value(2)}, {"A", array({Value(entry(1, pick)), Value(entry(0, pick))})}}),
         "entry 1 of player 'A' does not follow the index before it"},
        {log({{"requestCount", Value(1)}, {"A", array({Value(entry(0, Value("x")))})}}),
         "entry 0 of player 'A' holds no request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_ERROR(recorder->decodeRecordedRequests(documentWith(c.requests)), runtime::error::TypeError,
                     "malformed request log: " + c.message);
    }
    // Checked after the whole table: the count and the indices are still those of the first log.
    EXPECT_EQ(recorder->requestCount(), 3);
    EXPECT_EQ(indicesOf(*recorder, "A"), (std::vector<int32_t>{0, 2}));
}

TEST(RequestRecorderNode, ASeatNamedLikeTheCountIsNotRecorded) {
    ToyGame game(true, 1);
    game.players->removeNodes();
    // The seats of the game were removed, so this one gets its proxy by hand; the proxy is what
    // ties a seat to the recorder.
    game.players->registerPlayer(game.recorder->createPlaybackProxy(Node::create<ToyPlayer>("requestCount")));
    auto arbiter = game.addArbiter<ArbiterNode>("Arbiter");
    game.pushGame();
    EXPECT_ERROR(arbiter->beginExecution(), runtime::error::ArgumentError,
                 "player name 'requestCount' is reserved for the request count");
    // The refusal leaves no trace: count and position stay 0 and the seat gets no list of entries.
    EXPECT_EQ(game.recorder->requestCount(), 0);
    EXPECT_EQ(game.recorder->requestIndex(), 0);
    EXPECT_EQ(game.recorder->requests().players().size(), 0u);
}

TEST(RequestRecorderNode, AnswersAppendedFromOutsideArePlayedBack) {
    // "B" is a remote seat: it pauses until its answer has arrived in the log.
    ToyGame game;
    // Replaces the toy answer: B pauses when asked and gives no answer of its own.
    game.b->script = [](ToyPlayer& seat) { return seat.arbiter()->pauseExecutionResponse(); };
    auto live = game.addArbiter<AsyncArbiterNode>("Arbiter");
    RecorderEventLog events;
    events.attach(*game.recorder);
    game.startScene();
    game.pushGame();
    live->beginExecution();
    TraceCapture trace;
    game.step();
    // A's answer is recorded within the step, then B is asked and its pause stops the arbiter.
    EXPECT_EQ(game.recorder->requestCount(), 1);
    EXPECT_ARBITER_PAUSED_BY(*live, 1);

    auto remote = std::make_shared<PickRequest>(1);
    remote->value = 99;
    // An appended answer must have the next index, which equals the count. With one answer in the
    // log that is 1, so 2 would leave a gap.
    EXPECT_ERROR(game.recorder->appendRequest("B", 2, remote), runtime::error::ArgumentError,
                 "request index 2 is not the next index 1");
    EXPECT_ERROR(game.recorder->appendRequest("requestCount", 1, remote), runtime::error::ArgumentError,
                 "player name 'requestCount' is reserved for the request count");
    EXPECT_ERROR(game.recorder->appendRequest("B", 1, nullptr), runtime::error::ArgumentError,
                 "a recorded request must not be null");
    // None of the three refused calls changed the log.
    EXPECT_EQ(game.recorder->requestCount(), 1);
    // The count becomes 2 while the position stays 1, so the answer counts as one still to be
    // played back.
    game.recorder->appendRequest("B", 1, remote);
    EXPECT_TRUE(game.recorder->playbackActive());

    // After the resume the waiting request is answered from the log. B is not asked a second time,
    // so its counter stays at 1 from the pause.
    live->resumeExecution();
    game.step();
    EXPECT_EQ(game.model.picks, (std::vector<int32_t>{101, 99, 121}));
    EXPECT_EQ(game.b->asked, 1);
    // Index 1 has a played-back event and no recorded one: appending from outside does not itself
    // send the recorded event.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"requestRecordedEvent 0 A [PickRequest turn=0 value=101]",
                                                      "requestPlayerBackEvent 1 B [PickRequest turn=1 value=99]",
                                                      "requestRecordedEvent 2 A [PickRequest turn=2 value=121]"}));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"recording: 0 A [PickRequest turn=0 value=101]",
                                                     "playback: 1 B [PickRequest turn=1 value=99]",
                                                     "recording: 2 A [PickRequest turn=2 value=121]"}));
    EXPECT_EQ(game.recorder->requestCount(), 3);
    EXPECT_ARBITER_IDLE(*live);
}

TEST(RequestRecorderNode, FollowsTheFirstArbiterAmongItsSiblings) {
    ToyGame game;
    auto first = game.addArbiter<ArbiterNode>("First");
    auto second = game.addArbiter<ArbiterNode>("Second");
    EXPECT_EQ(game.recorder->arbiter(), first);
    EXPECT_TRUE(first->hasEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST));
    // The recorder listens to one arbiter at a time. Listening to both would let one answer arrive
    // twice.
    EXPECT_FALSE(second->hasEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST));
    // Removing the first sibling moves the recorder to the next, and its listener is taken off the
    // old arbiter.
    game.root->removeNode(first);
    EXPECT_EQ(game.recorder->arbiter(), second);
    EXPECT_FALSE(first->hasEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST));
    EXPECT_TRUE(second->hasEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST));
}

TEST(RequestRecorderNode, ThePlaybackArbiterCannotBePaused) {
    ToyGame game;
    game.recorder->decodeRecordedRequests(recordedLog());
    auto playback = game.addArbiter<PlaybackArbiterNode>("PlaybackArbiter");
    // The default limit is -1, which is distinct from 0, the limit that stops before the first
    // request.
    EXPECT_EQ(Node::create<PlaybackArbiterNode>()->requestsToProcessCount(), -1);
    // Pauses from within a state event, while the arbiter is running; the error passes through the
    // event and out of beginExecution.
    playback->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                               Listener::keyed(&game, [&] { playback->pauseExecution(); }));
    game.pushGame();
    EXPECT_ERROR(playback->beginExecution(), quandrel::error::SynchronousArbiterError,
                 "This is a synchronous arbiter instance - it cannot be paused");
}

TEST(RequestRecorderNode, TheProxyWrapsItsSeat) {
    auto recorder = Node::create<RequestRecorderNode>();
    auto seat = Node::create<ToyPlayer>("Green");
    auto proxy = recorder->createPlaybackProxy(seat);
    EXPECT_EQ(proxy->name(), "Green");
    // The seat becomes the proxy's single child, and the proxy takes over its name, so the game
    // finds it under the seat's name.
    EXPECT_EQ(proxy->nodeCount(), 1);
    EXPECT_EQ(proxy->getNodeAt(0), seat);
    EXPECT_EQ(proxy->player(), seat);
    EXPECT_EQ(proxy->recorder(), recorder);
    auto arbiter = Node::create<ArbiterNode>();
    auto request = std::make_shared<PickRequest>(2);
    // Set on the proxy, the arbiter reaches the wrapped seat as well, which needs it when it
    // answers itself.
    proxy->setArbiter(arbiter);
    proxy->setRequest(request);
    EXPECT_EQ(seat->arbiter(), arbiter);
    EXPECT_EQ(proxy->request(), request);
    // Not playing back: the seat answers.
    EXPECT_EQ(proxy->processRequest().as<PickRequest>()->value, ToyPlayer::answerFor("Green", 2));
    EXPECT_EQ(seat->asked, 1);
    // A proxy without a seat fails while it is constructed, not later when it is first asked.
    EXPECT_ERROR(RequestPlaybackProxyNode(recorder, nullptr), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}
