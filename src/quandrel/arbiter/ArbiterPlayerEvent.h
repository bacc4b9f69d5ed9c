#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/ArbiterEvent.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::player {
class PlayerNode;
}
namespace quandrel::arbiter::request {
class Request;
}

namespace quandrel::arbiter {

class ArbiterNode;

// A seat is about to be asked a request, or has answered it.
class ArbiterPlayerEvent : public ArbiterEvent {
    ORVIK_CLASS(ArbiterPlayerEvent)
public:
    static constexpr const char* WILL_PROCESS_REQUEST = "willProcessRequestEvent";
    static constexpr const char* DID_PROCESS_REQUEST = "didProcessRequestEvent";

    explicit ArbiterPlayerEvent(std::string type);
    ~ArbiterPlayerEvent() override;

    // The request sent (will-process) or the answer (did-process).
    const std::shared_ptr<request::Request>& request() const noexcept { return _request; }
    // The seat the request was sent to.
    const std::shared_ptr<player::PlayerNode>& player() const noexcept { return _player; }

    // Stores both, resets the event and returns it.
    ArbiterPlayerEvent& resetEvent(std::shared_ptr<player::PlayerNode> player,
                                   std::shared_ptr<request::Request> request) noexcept;
private:
    friend class ArbiterNode;
    // Drops the payload after a delivery, so the kept event holds nothing alive.
    void releasePayload() noexcept;

    std::shared_ptr<request::Request> _request;
    std::shared_ptr<player::PlayerNode> _player;
};

}  // namespace quandrel::arbiter
