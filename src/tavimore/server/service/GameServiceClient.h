#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "tavimore/server/game/GameDocuments.h"
#include "tavimore/server/net/Connection.h"
#include "tavimore/server/service/GameService.h"

namespace tavimore::server::service {

// One connection's state in the service. The signed-in player is read and
// written only by the connection's own requests, which run one at a time.
struct GameService::Client {
    std::shared_ptr<net::Connection> connection;
    std::string playerId;
    std::string displayName;
    bool inLobby = false;

    // Requests waiting for the one under way.
    std::mutex mutex;
    std::deque<std::string> pending;
    bool busy = false;
    bool closed = false;
};

// The referees of the challenges of one lane, most recently used kept.
struct RefereeCache {
    struct Slot {
        std::unique_ptr<game::ChallengeReferee> referee;
        uint64_t used = 0;
    };
    std::map<std::string, Slot> slots;
    uint64_t clock = 0;

    // Keeps the challenge's referee as the most recently used, first
    // dropping the least recently used while `most` are kept.
    void keep(const std::string& id, std::unique_ptr<game::ChallengeReferee> referee, int most) {
        slots.erase(id);
        while (static_cast<int>(slots.size()) >= most && !slots.empty()) {
            auto oldest = slots.begin();
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if (it->second.used < oldest->second.used) oldest = it;
            }
            slots.erase(oldest);
        }
        auto& slot = slots[id];
        slot.referee = std::move(referee);
        slot.used = ++clock;
    }
};

// The challenges of one lane whose change is being committed, with the
// requests about them that came meanwhile: those run in order once the
// commit is in, as they must read what it wrote. Used on the lane only.
struct ChallengeHolds {
    std::set<std::string> saving;
    std::map<std::string, std::deque<std::function<void()>>> waiting;
};

}  // namespace tavimore::server::service
