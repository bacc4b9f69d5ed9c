#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/ArbiterEvent.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::state {
class StateNode;
}

namespace quandrel::arbiter {

class ArbiterNode;

// A state has been executed, or the stack is about to switch states.
class ArbiterStateEvent : public ArbiterEvent {
    ORVIK_CLASS(ArbiterStateEvent)
public:
    static constexpr const char* WILL_SWITCH_STATE = "willSwitchStateEvent";
    static constexpr const char* DID_EXECUTE_STATE = "didExecuteStateEvent";
    static constexpr const char* DID_EXECUTE_STATE_WITH_RESPONSE = "didExecuteStateWithResponseEvent";

    explicit ArbiterStateEvent(std::string type);
    ~ArbiterStateEvent() override;

    // The state whose result this is.
    const std::shared_ptr<state::StateNode>& currentState() const noexcept { return _currentState; }
    // The state to run next (will-switch only; null when the bottom state is
    // popped, and always null in the did-execute events).
    const std::shared_ptr<state::StateNode>& newState() const noexcept { return _newState; }

    // Stores both, resets the event and returns it.
    ArbiterStateEvent& resetEvent(std::shared_ptr<state::StateNode> currentState,
                                  std::shared_ptr<state::StateNode> newState) noexcept;
private:
    friend class ArbiterNode;
    // Drops the payload after a delivery, so the kept event holds nothing alive.
    void releasePayload() noexcept;

    std::shared_ptr<state::StateNode> _currentState;
    std::shared_ptr<state::StateNode> _newState;
};

}  // namespace quandrel::arbiter
