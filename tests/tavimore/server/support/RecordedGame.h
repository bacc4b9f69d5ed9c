#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tavimore/PlayerRow.h"
#include "tavimore/backend/protocol/WireMessage.h"

namespace server_test_support {

// One answer of a game as a device sends it.
struct RecordedAnswer {
    std::string seat;
    int32_t index = 0;
    std::string document;
};

// A local game of random seats with these rows and this seed, played until
// its log holds `answers` (or to its end): the answers a challenge of the
// same seats and seed takes, in index order.
std::vector<RecordedAnswer> recordGame(const std::vector<tavimore::PlayerRow>& rows, uint32_t seed, int32_t answers,
                                       bool autoCombat = false);

// The documents the devices send: a profile ("playerData") and options ("flags").
std::string profileDocument(const std::string& name, const std::string& species);
std::string flagsDocument(bool autoCombat);
// The row of a seat as the server sees it (not a computer seat).
tavimore::PlayerRow seatRow(const std::string& name, const std::string& species);

}  // namespace server_test_support
