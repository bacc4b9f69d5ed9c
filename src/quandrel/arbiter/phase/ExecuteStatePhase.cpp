#include "quandrel/arbiter/phase/ExecuteStatePhase.h"

#include <string_view>

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/phase/ChangeStatePhase.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::phase {

namespace {

// The result's object as a T when its registered class is T or derives from
// it, else null: the engine reads every result so, and walking the class
// chain is far cheaper than a failed dynamic cast. Every object's class is
// registered, and T is a class (not an interface) that objects derive from
// once, non-virtually.
template <class T>
std::shared_ptr<T> resultAs(const runtime::Value& result) {
    if (!result.isObject() || !result.object()) {
        return nullptr;
    }
    // Not Value::as: a result that is not a T needs no dynamic cast to say so.
    return runtime::isInRegisteredChain(*result.object(), T::staticClass()) ? std::static_pointer_cast<T>(result.object())
                                                                            : nullptr;
}

}  // namespace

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
    ArbiterInternal::dispatchDidExecuteState(arbiter, state);
    return result;
}

std::shared_ptr<ExecutionPhase> ExecuteStatePhase::interpretResult(ArbiterNode& arbiter) {
    const std::shared_ptr<ChangeStatePhase>& change = ArbiterInternal::changeStatePhase(arbiter);
    if (_result.isString()) {
        // Compared as views: the lengths tell most tokens apart first.
        const std::string_view token = _result.string();
        if (token == std::string_view(ArbiterNode::STOP_EXECUTION_RESULT)) {
            ArbiterInternal::internalStop(arbiter);
            return nullptr;
        }
        if (token == std::string_view(ArbiterNode::EXECUTE_CURRENT_STATE_RESULT)) {
            change->setStates(_state, _state);
            return change;
        }
        if (token == std::string_view(ArbiterNode::EXECUTE_PREVIOUS_STATE_RESULT)) {
            change->setStates(_state, ArbiterInternal::requireStates(arbiter)->previousState());
            return change;
        }
    } else if (auto next = resultAs<state::StateNode>(_result)) {
        change->setStates(_state, std::move(next));
        return change;
    } else if (auto request = resultAs<request::Request>(_result)) {
        const std::shared_ptr<SendRequestPhase>& send = ArbiterInternal::sendRequestPhase(arbiter);
        send->setRequest(std::move(request));
        return send;
    }
    throw runtime::error::Error("invalid response: " + _result.toString());
}

void ExecuteStatePhase::deactivate() {
    _state.reset();
    ArbiterInternal::releaseResult(_result);
    _executed = false;
}

}  // namespace quandrel::arbiter::phase
