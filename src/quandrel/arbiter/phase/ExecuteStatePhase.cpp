#include "quandrel/arbiter/phase/ExecuteStatePhase.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/phase/ChangeStatePhase.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::phase {

ExecuteStatePhase::ExecuteStatePhase() = default;

ExecuteStatePhase::~ExecuteStatePhase() = default;

std::shared_ptr<ExecutionPhase> ExecuteStatePhase::run(ArbiterNode& arbiter) {
    if (!_executed) {
        if (!_state) {
            // The stack is empty: nothing is left to run.
            return nullptr;
        }
        _executed = true;
        std::shared_ptr<state::StateNode> state = _state;
        _result = executeState(arbiter, *state);
    }
    return interpretResult(arbiter);
}

runtime::Value ExecuteStatePhase::executeState(ArbiterNode& arbiter, state::StateNode& state) {
    struct Clear {
        state::StateNode& s;
        ~Clear() { s.setArbiter(nullptr); }
    } clear{state};
    state.setArbiter(ArbiterInternal::shared(arbiter));
    runtime::Value result = state.execute();
    ArbiterInternal::dispatchDidExecuteState(arbiter, state.selfAs<state::StateNode>());
    return result;
}

std::shared_ptr<ExecutionPhase> ExecuteStatePhase::interpretResult(ArbiterNode& arbiter) {
    const std::shared_ptr<ChangeStatePhase>& change = ArbiterInternal::changeStatePhase(arbiter);
    if (_result.isString()) {
        const std::string& token = _result.string();
        if (token == ArbiterNode::STOP_EXECUTION_RESULT) {
            ArbiterInternal::internalStop(arbiter);
            return nullptr;
        }
        if (token == ArbiterNode::EXECUTE_CURRENT_STATE_RESULT) {
            change->setStates(_state, _state);
            return change;
        }
        if (token == ArbiterNode::EXECUTE_PREVIOUS_STATE_RESULT) {
            change->setStates(_state, ArbiterInternal::requireStates(arbiter)->previousState());
            return change;
        }
    } else if (auto next = _result.as<state::StateNode>()) {
        change->setStates(_state, std::move(next));
        return change;
    } else if (auto request = _result.as<request::Request>()) {
        const std::shared_ptr<SendRequestPhase>& send = ArbiterInternal::sendRequestPhase(arbiter);
        send->setRequest(std::move(request));
        return send;
    }
    throw runtime::error::Error("invalid response: " + _result.toString());
}

void ExecuteStatePhase::deactivate() {
    _state.reset();
    _result = runtime::Value();
    _executed = false;
}

}  // namespace quandrel::arbiter::phase
