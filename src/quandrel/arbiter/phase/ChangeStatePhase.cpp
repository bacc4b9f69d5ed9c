/*
 * Runs a state switch in a fixed order: announce it, test for a stop or pause, then change the
 * stack and pass the new state to the execute-state phase.
 */
#include "quandrel/arbiter/phase/ChangeStatePhase.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/phase/ExecuteStatePhase.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"

namespace quandrel::arbiter::phase {

ChangeStatePhase::ChangeStatePhase() = default;

ChangeStatePhase::~ChangeStatePhase() = default;

std::shared_ptr<ExecutionPhase> ChangeStatePhase::run(ArbiterNode& arbiter) {
    if (!_eventSent) {
        // Set before the dispatch, so a run repeated after a pause does not announce the switch
        // again.
        _eventSent = true;
        ArbiterInternal::dispatchWillSwitchState(arbiter, _oldState, _newState);
    }
    if (arbiter.isStopped()) {
        return nullptr;
    }
    if (arbiter.isPaused()) {
        return shared_from_this();
    }
    std::shared_ptr<state::StateContainerNode> stack = ArbiterInternal::requireStates(arbiter);
    // The pop is tested first: with A below B on the stack, a switch from B to A removes B instead
    // of pushing a second A. Equal old and new states, as the execute-current token gives, are
    // never pushed.
    if (_oldState == stack->currentState() && _newState == stack->previousState()) {
        stack->popState();
    } else if (_oldState != _newState && _newState) {
        stack->pushState(_newState);
    }
    if (!_newState) {
        // The bottom state returned to its (absent) previous state: the stack
        // is empty and the run ends, still running.
        return nullptr;
    }
    const std::shared_ptr<ExecuteStatePhase>& execute = ArbiterInternal::executeStatePhase(arbiter);
    // The state has to be in place before that phase runs, because an execute-state phase without
    // a state ends the run.
    execute->setState(_newState);
    return execute;
}

void ChangeStatePhase::deactivate() {
    _oldState.reset();
    _newState.reset();
    _eventSent = false;
}

}  // namespace quandrel::arbiter::phase
