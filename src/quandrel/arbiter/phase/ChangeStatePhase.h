#pragma once

#include <memory>

#include "quandrel/arbiter/phase/ExecutionPhase.h"

namespace quandrel::arbiter::state {
class StateNode;
}

namespace quandrel::arbiter::phase {

// Announces a switch ("willSwitchStateEvent", once per activation), then
// pops, pushes or keeps the stack and hands the new state to the
// execute-state phase. A stop after the event leaves the stack unchanged; a
// pause holds the switch until the engine runs again.
class ChangeStatePhase : public ExecutionPhase {
public:
    ChangeStatePhase();
    ~ChangeStatePhase() override;

    const std::shared_ptr<state::StateNode>& oldState() const noexcept { return _oldState; }
    const std::shared_ptr<state::StateNode>& newState() const noexcept { return _newState; }
    bool eventSent() const noexcept { return _eventSent; }
    void setStates(std::shared_ptr<state::StateNode> oldState, std::shared_ptr<state::StateNode> newState) noexcept {
        _oldState = std::move(oldState);
        _newState = std::move(newState);
    }

    std::shared_ptr<ExecutionPhase> run(ArbiterNode& arbiter) override;
    void deactivate() override;

private:
    std::shared_ptr<state::StateNode> _oldState;
    std::shared_ptr<state::StateNode> _newState;
    bool _eventSent = false;
};

}  // namespace quandrel::arbiter::phase
