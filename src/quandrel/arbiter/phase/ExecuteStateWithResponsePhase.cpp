/*
 * Replaces the execution step of the base phase: the state receives the arbiter and the seat's
 * answer, runs executeWithResponse, and its result goes back to the inherited run for
 * interpretation.
 */
#include "quandrel/arbiter/phase/ExecuteStateWithResponsePhase.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateNode.h"

namespace quandrel::arbiter::phase {

ExecuteStateWithResponsePhase::ExecuteStateWithResponsePhase() = default;

ExecuteStateWithResponsePhase::~ExecuteStateWithResponsePhase() = default;

runtime::Value ExecuteStateWithResponsePhase::executeState(ArbiterNode& arbiter, state::StateNode& state) {
    // Clears the state's references on a normal return and also when an exception unwinds through
    // here. The did-event is dispatched before that, so its listeners still find both on the
    // state.
    struct Clear {
        state::StateNode& s;
        ~Clear() {
            s.setArbiter(nullptr);
            s.setRequest(nullptr);
        }
    } clear{state};
    state.setArbiter(ArbiterInternal::shared(arbiter));
    state.setRequest(_response);
    runtime::Value result = state.executeWithResponse();
    ArbiterInternal::dispatchDidExecuteStateWithResponse(arbiter, state);
    return result;
}

void ExecuteStateWithResponsePhase::deactivate() {
    ExecuteStatePhase::deactivate();
    _response.reset();
}

}  // namespace quandrel::arbiter::phase
