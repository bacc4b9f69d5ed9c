#pragma once

#include <memory>

#include "quandrel/arbiter/phase/ExecutionPhase.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::state {
class StateNode;
}

namespace quandrel::arbiter::phase {

// Executes a state once per activation, dispatches "didExecuteStateEvent"
// and turns the state's result into the next phase. It makes no test for a
// stop or a pause of its own: one from a listener of its did-event takes
// hold after the result has become the next phase.
class ExecuteStatePhase : public ExecutionPhase {
public:
    ExecuteStatePhase();
    ~ExecuteStatePhase() override;

    const std::shared_ptr<state::StateNode>& state() const noexcept { return _state; }
    void setState(std::shared_ptr<state::StateNode> state) noexcept { _state = std::move(state); }
    // The state's result once it has been executed; no value before.
    const runtime::Value& result() const noexcept { return _result; }

    std::shared_ptr<ExecutionPhase> run(ArbiterNode& arbiter) override;
    void deactivate() override;

protected:
    // Calls the state and dispatches the phase's did-event.
    virtual runtime::Value executeState(ArbiterNode& arbiter, state::StateNode& state);
    // The next phase for the result (plain error "invalid response: " and the
    // value for a result of the wrong kind).
    std::shared_ptr<ExecutionPhase> interpretResult(ArbiterNode& arbiter);

private:
    std::shared_ptr<state::StateNode> _state;
    runtime::Value _result;
    bool _executed = false;
};

}  // namespace quandrel::arbiter::phase
