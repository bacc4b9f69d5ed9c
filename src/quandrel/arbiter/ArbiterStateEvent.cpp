/*
 * Carries one or two states through a delivery: resetEvent stores them and readies the event, and
 * releasePayload empties it afterwards.
 */
#include "quandrel/arbiter/ArbiterStateEvent.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

ORVIK_DEFINE_CLASS(ArbiterStateEvent, "quandrel.arbiter::ArbiterStateEvent", ArbiterEvent)

ArbiterStateEvent::ArbiterStateEvent(std::string type) : ArbiterEvent(std::move(type)) {}

ArbiterStateEvent::~ArbiterStateEvent() = default;

ArbiterStateEvent& ArbiterStateEvent::resetEvent(std::shared_ptr<state::StateNode> currentState,
                                                 std::shared_ptr<state::StateNode> newState) noexcept {
    _currentState = std::move(currentState);
    // Null is stored as it is; the did-execute dispatches pass null here, having no state to
    // switch to.
    _newState = std::move(newState);
    reset();
    return *this;
}

void ArbiterStateEvent::releasePayload() noexcept {
    _currentState.reset();
    _newState.reset();
}

}  // namespace quandrel::arbiter
