#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/backend/protocol/WireMessage.h"

namespace tavimore::server::service {

// A challenge's script data as the server keeps it (all but "requests"
// and "chatMessages", which live in tables of their own): "playerCount",
// "createdTime", "playerData" (seat name -> {"profile", "playerId"}),
// "readyNames", "leftNames", "currentPlayer", "turnTimer", "flags",
// "logicRandomSeed" and "outcomes".
class ChallengeScript {
public:
    struct Player {
        std::string profile;
        std::string playerId;
    };

    // A new challenge's: the three seat lists empty.
    static ChallengeScript create(int32_t playerCount, int64_t createdTime);
    // The runtime syntax error of WireMessage for a text that is not JSON.
    static ChallengeScript parse(const std::string& text);
    std::string text() const { return _data.toJSONString(); }
    const backend::protocol::WireMessage& data() const { return _data; }

    int32_t playerCount() const;
    // Seats of "playerData" in key order.
    std::vector<std::string> seats() const;
    std::optional<Player> player(const std::string& seat) const;
    // The seat the player holds, or none.
    std::optional<std::string> seatOf(const std::string& playerId) const;
    void setPlayer(const std::string& seat, const Player& player);
    void removePlayer(const std::string& seat);

    std::vector<std::string> names(const char* list) const;
    bool listHas(const char* list, const std::string& seat) const;
    void addName(const char* list, const std::string& seat);
    void removeName(const char* list, const std::string& seat);

    void setCurrentPlayer(const std::string& seat) { _data.set("currentPlayer", seat); }
    void setTurnTimer(int64_t seconds) { _data.set("turnTimer", seconds); }
    void setFlags(const std::string& document) { _data.set("flags", document); }
    std::string flags() const { return _data.string("flags").value_or(""); }
    void setSeed(uint32_t seed) { _data.set("logicRandomSeed", static_cast<int64_t>(seed)); }
    uint32_t seed() const { return static_cast<uint32_t>(_data.integer("logicRandomSeed").value_or(0)); }
    void setOutcome(const std::string& seat, const backend::protocol::WireMessage& outcome);
    bool hasOutcome(const std::string& seat) const;

    static constexpr const char* READY = "readyNames";
    static constexpr const char* LEFT = "leftNames";

private:
    backend::protocol::WireMessage _data;
};

}  // namespace tavimore::server::service
