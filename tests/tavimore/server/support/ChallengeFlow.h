#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tavimore/PlayerRow.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/support/TestServer.h"

namespace server_test_support {

// A started two-seat public challenge: "First" (terran_republic) is the
// first client's, "Second" (terran_directorate) the second's.
struct StartedGame {
    std::string challenge;
    uint32_t seed = 0;
    std::vector<tavimore::PlayerRow> rows;
};

// Both clients signed in. Fails the test (and gives an empty challenge)
// when a step is refused.
StartedGame startGame(TestClient& first, TestClient& second);

// Sends the answers [from, to) of the log, each seat's run from its own
// client as one "sendRequests"; the number of refused messages.
int sendAnswers(const StartedGame& game, const std::vector<RecordedAnswer>& log, size_t from, size_t to,
                TestClient& first, TestClient& second);
WireMessage answersMessage(const std::string& seat, int32_t firstIndex, const std::vector<std::string>& documents);
// The record of the challenge as the client reads it.
WireMessage challengeRecord(TestClient& client, const std::string& challenge);
int64_t requestCount(const WireMessage& record);

}  // namespace server_test_support
