/*
 * Carries a seat and a request through one delivery: resetEvent fills the event and readies it,
 * and the arbiter calls releasePayload afterwards.
 */
#include "quandrel/arbiter/ArbiterPlayerEvent.h"

#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

ORVIK_DEFINE_CLASS(ArbiterPlayerEvent, "quandrel.arbiter::ArbiterPlayerEvent", ArbiterEvent)

ArbiterPlayerEvent::ArbiterPlayerEvent(std::string type) : ArbiterEvent(std::move(type)) {}

ArbiterPlayerEvent::~ArbiterPlayerEvent() = default;

ArbiterPlayerEvent& ArbiterPlayerEvent::resetEvent(std::shared_ptr<player::PlayerNode> player,
                                                   std::shared_ptr<request::Request> request) noexcept {
    _player = std::move(player);
    _request = std::move(request);
    reset();
    return *this;
}

// Both pointers are null from here on, so a listener that keeps the event must copy them during
// the delivery.
void ArbiterPlayerEvent::releasePayload() noexcept {
    _player.reset();
    _request.reset();
}

}  // namespace quandrel::arbiter
