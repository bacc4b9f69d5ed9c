/*
 * Carries one request from its announcement through the seat's answer to the phase that gives this
 * answer to the current state. The held answer and the two event flags record the progress, so run
 * can be entered again after a pause and skips the steps already done. A missing request or seat
 * goes to nullObjectReference, and an answer that is neither a seat token nor a request throws.
 */
#include "quandrel/arbiter/phase/SendRequestPhase.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/phase/ExecuteStateWithResponsePhase.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::phase {

namespace {

bool isToken(const runtime::Value& value, const char* token) {
    return value.isString() && value.string() == token;
}

}  // namespace

SendRequestPhase::SendRequestPhase() = default;

SendRequestPhase::~SendRequestPhase() = default;

std::shared_ptr<ExecutionPhase> SendRequestPhase::run(ArbiterNode& arbiter) {
    // The local copy keeps the request alive even if a listener or the seat causes this phase to
    // be deactivated, which resets the member.
    std::shared_ptr<request::Request> request = _request;
    if (!request) {
        ArbiterInternal::nullObjectReference();
    }
    if (!_willEventSent) {
        _willEventSent = true;
        ArbiterInternal::dispatchWillProcessRequest(arbiter, request);
    }
    if (arbiter.isStopped()) {
        return nullptr;
    }
    if (arbiter.isPaused()) {
        return shared_from_this();
    }
    // An answer is already held when a did-event listener paused an earlier run; the seat is then
    // not asked a second time for a request it has answered.
    if (!_response) {
        std::shared_ptr<player::PlayerNode> seat = request->player();
        if (!seat) {
            ArbiterInternal::nullObjectReference();
        }
        seat->setArbiter(ArbiterInternal::shared(arbiter));
        seat->setRequest(request);
        runtime::Value answer = seat->processRequest();
        // After a stop or a pause the seat keeps its arbiter and request, so
        // that whoever paused reaches the arbiter later to resume it.
        if (isToken(answer, ArbiterNode::STOP_EXECUTION_RESPONSE)) {
            ArbiterInternal::internalStop(arbiter);
            return nullptr;
        }
        if (isToken(answer, ArbiterNode::PAUSE_EXECUTION_RESPONSE)) {
            ArbiterInternal::internalPause(arbiter);
            return shared_from_this();
        }
        std::shared_ptr<request::Request> response = answer.as<request::Request>();
        if (!response) {
            throw runtime::error::Error("invalid response: " + answer.toString());
        }
        _response = std::move(response);
        // The seat lets go of the arbiter and request only once a valid answer is held; the throw
        // above leaves both set.
        seat->setArbiter(nullptr);
        seat->setRequest(nullptr);
    }
    if (!_didEventSent) {
        _didEventSent = true;
        ArbiterInternal::dispatchDidProcessRequest(arbiter, *request, _response);
    }
    if (arbiter.isStopped()) {
        return nullptr;
    }
    if (arbiter.isPaused()) {
        return shared_from_this();
    }
    const std::shared_ptr<ExecuteStateWithResponsePhase>& next = ArbiterInternal::executeStateWithResponsePhase(arbiter);
    // The current state is read only now, after the events and the seat's answer, so a stack
    // changed in between is taken into account.
    next->setState(ArbiterInternal::requireStates(arbiter)->currentState());
    next->setResponse(_response);
    return next;
}

// The answer must go along with the request: a leftover one would be passed on for the next
// request without asking its seat.
void SendRequestPhase::deactivate() {
    _request.reset();
    _response.reset();
    _willEventSent = false;
    _didEventSent = false;
}

}  // namespace quandrel::arbiter::phase
