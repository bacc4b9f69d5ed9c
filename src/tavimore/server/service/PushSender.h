#pragma once

#include <string>
#include <vector>

namespace tavimore::server::service {

// Hands a notice to the push service of a player's devices (their device
// tokens) when the player is connected nowhere. Device tokens are secrets
// of the player's: a sender never logs them. The server has no push service
// of its own to talk to; a deployment plugs one in here.
class PushSender {
public:
    virtual ~PushSender() = default;
    // `kind` is "challengeStarted" or "yourTurn"; `challengeId` the game.
    virtual void send(const std::vector<std::string>& deviceTokens, const std::string& kind,
                      const std::string& challengeId) = 0;
};

// Sends nothing (no push service configured).
class NoPushSender : public PushSender {
public:
    void send(const std::vector<std::string>&, const std::string&, const std::string&) override {}
};

}  // namespace tavimore::server::service
