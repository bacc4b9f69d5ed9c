/*
 * Takes two signed-in clients through the messages that bring a public challenge from creation to
 * play, then feeds it answers recorded from a local game. startGame yields the challenge id, the
 * seed and the seat rows; recordGame given those rows and that seed produces the log that
 * sendAnswers replays. challengeRecord and requestCount read the challenge back through a client,
 * which shows how many answers it holds.
 */
#include "tavimore/server/support/ChallengeFlow.h"

#include <gtest/gtest.h>

#include "orvik/object/RapidJson.h"
#include "tavimore/backend/protocol/Wire.h"

namespace server_test_support {

namespace wire = tavimore::backend::protocol::wire;

StartedGame startGame(TestClient& first, TestClient& second) {
    StartedGame game;
    WireMessage create;
    create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "PUBLIC");
    // With AUTO_START false the flags, the join, both profiles and both ready events are sent
    // first, and the wait for the start message comes last.
    create.set(wire::MIN_PLAYERS, int64_t{2}).set(wire::MAX_PLAYERS, int64_t{2}).set(wire::AUTO_START, false);
    WireMessage created = first.request(wire::CREATE_CHALLENGE, create);
    EXPECT_FALSE(hasErrors(created)) << errorText(created);
    game.challenge = created.string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    // EXPECT_FALSE records a failure without leaving the function, so this return keeps the later
    // steps from being sent with an empty id. The seed stays 0 and rows stays empty.
    if (game.challenge.empty()) return game;

    WireMessage flags;
    flags.set(wire::CHALLENGE_INSTANCE_ID, game.challenge).set("turnTimer", int64_t{86400});
    // An empty option set, which matches recordGame's default of autoCombat = false. A log
    // recorded with autoCombat true belongs to a game with other options.
    flags.set("flags", flagsDocument(false));
    EXPECT_FALSE(hasErrors(first.logEvent("setChallengeFlags", flags)));

    WireMessage join;
    join.set(wire::CHALLENGE_INSTANCE_ID, game.challenge);
    WireMessage joined = second.request(wire::JOIN_CHALLENGE, join);
    EXPECT_FALSE(hasErrors(joined)) << errorText(joined);

    const struct {
        TestClient* client;
        const char* seat;
        const char* name;
        const char* species;
    } seats[] = {{&first, "First", "Ann", "terran_republic"}, {&second, "Second", "Bob", "terran_directorate"}};
    // Both profiles go in before either seat reports ready. The rows are pushed in the same order,
    // so rows[0] is Ann on seat "First" and rows[1] is Bob on "Second".
    for (const auto& seat : seats) {
        WireMessage setup;
        setup.set(wire::CHALLENGE_INSTANCE_ID, game.challenge).set("playerName", seat.seat);
        setup.set("playerData", profileDocument(seat.name, seat.species));
        setup.set("previousPlayerName", "").set("previousPlayerData", "");
        WireMessage answer = seat.client->logEvent("setupPlayer", setup);
        EXPECT_FALSE(hasErrors(answer)) << errorText(answer);
        game.rows.push_back(seatRow(seat.name, seat.species));
    }
    for (const auto& seat : seats) {
        WireMessage ready;
        ready.set(wire::CHALLENGE_INSTANCE_ID, game.challenge).set("playerName", seat.seat);
        WireMessage answer = seat.client->logEvent("readyPlayer", ready);
        EXPECT_FALSE(hasErrors(answer)) << errorText(answer);
    }
    // Each client has its own message list, so the push is awaited and taken out once per client.
    // A client that gets none is skipped, and the seed then comes from the other one or stays 0.
    for (TestClient* client : {&first, &second}) {
        auto started = client->waitForMessage(wire::CHALLENGE_STARTED);
        EXPECT_TRUE(started.has_value());
        if (!started) continue;
        const rapidjson::Value* record = started->member(wire::CHALLENGE);
        EXPECT_TRUE(record != nullptr);
        const rapidjson::Value* script = tavimore::backend::protocol::findMember(*record, wire::SCRIPT_DATA);
        // The cast keeps the low 32 bits, so a seed written as -1 becomes 4294967295. A missing
        // seed becomes 0, which the check after the loop reports.
        game.seed = static_cast<uint32_t>(tavimore::backend::protocol::integerMember(*script, "logicRandomSeed").value_or(0));
    }
    EXPECT_NE(game.seed, 0u);
    return game;
}

// Only the index of the first document travels, so the documents must be in log order without
// gaps: three documents with firstIndex 5 stand for answers 5, 6 and 7.
WireMessage answersMessage(const std::string& seat, int32_t firstIndex, const std::vector<std::string>& documents) {
    WireMessage attributes;
    attributes.set("playerName", seat).set("firstIndex", int64_t{firstIndex}).setStrings("requestsData", documents);
    return attributes;
}

// Cuts the range into runs of neighbouring entries with the same seat. Seats First, First, Second,
// First over [0, 4) give three messages, of two, one and one documents. `to` must not exceed
// log.size(). A refused run is counted and the following runs are still sent.
int sendAnswers(const StartedGame& game, const std::vector<RecordedAnswer>& log, size_t from, size_t to,
                TestClient& first, TestClient& second) {
    int refused = 0;
    size_t i = from;
    while (i < to) {
        const std::string seat = log[i].seat;
        std::vector<std::string> documents;
        const int32_t start = log[i].index;
        while (i < to && log[i].seat == seat) documents.push_back(log[i++].document);
        TestClient& client = seat == "First" ? first : second;
        WireMessage answer = client.challengeEvent("sendRequests", game.challenge, answersMessage(seat, start, documents));
        if (hasErrors(answer)) {
            ADD_FAILURE() << "answers from " << start << " refused: " << errorText(answer);
            ++refused;
        }
    }
    return refused;
}

WireMessage challengeRecord(TestClient& client, const std::string& challenge) {
    WireMessage get;
    get.set(wire::CHALLENGE_INSTANCE_ID, challenge);
    WireMessage response = client.request(wire::GET_CHALLENGE, get);
    WireMessage record;
    // The copy is deep and uses the record's own allocator, because the response that owns the
    // found value ends with this function. Without a challenge in the response the record stays as
    // constructed.
    if (const rapidjson::Value* found = response.member(wire::CHALLENGE)) record.document().CopyFrom(*found, record.allocator());
    return record;
}

// Gives -1 when any level on the way to the count is missing, which keeps that case apart from a
// real count of 0.
int64_t requestCount(const WireMessage& record) {
    const rapidjson::Value* script = record.member(wire::SCRIPT_DATA);
    const rapidjson::Value* requests = script ? tavimore::backend::protocol::findMember(*script, "requests") : nullptr;
    return requests ? tavimore::backend::protocol::integerMember(*requests, "requestCount").value_or(-1) : -1;
}

}  // namespace server_test_support
