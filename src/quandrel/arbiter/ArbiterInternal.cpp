/*
 * Lets the engine's own classes reach the arbiter's private members through static forwarders that
 * read or swap its phases and event objects. The dispatch helpers announce the engine's steps, and
 * first ask the arbiter whether a listener list would be reached, so that a payload is built only
 * when it is needed. Text results are recycled as well: releaseResult parks a dropped text in a
 * per-thread spare, and stateToken builds the next token in that storage.
 */
#include "quandrel/arbiter/ArbiterInternal.h"

#include <string>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/phase/ChangeStatePhase.h"
#include "quandrel/arbiter/phase/ExecuteStatePhase.h"
#include "quandrel/arbiter/phase/ExecuteStateWithResponsePhase.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter {

std::shared_ptr<ArbiterNode> ArbiterInternal::shared(ArbiterNode& arbiter) {
    // Object is a plain (non-virtual) base of every node, so the downcast is exact.
    return std::static_pointer_cast<ArbiterNode>(arbiter.self());
}

// The arbiter holds its container weakly. The shared pointer returned here keeps the container
// alive while the caller uses it, even if the arbiter's reference is cleared meanwhile.
std::shared_ptr<state::StateContainerNode> ArbiterInternal::requireStates(const ArbiterNode& arbiter) {
    std::shared_ptr<state::StateContainerNode> states = arbiter.states();
    if (!states) {
        nullObjectReference();
    }
    return states;
}

void ArbiterInternal::nullObjectReference() {
    throw runtime::error::TypeError::nullReference();
}

bool ArbiterInternal::isRunning(const ArbiterNode& arbiter) noexcept {
    return arbiter._running;
}

// A virtual call, so an override in a subclass runs. Unlike stopExecution it does not require an
// event delivery to be in progress.
void ArbiterInternal::internalStop(ArbiterNode& arbiter) {
    arbiter.internalStop();
}

void ArbiterInternal::internalPause(ArbiterNode& arbiter) {
    arbiter.internalPause();
}

const std::shared_ptr<phase::ExecutionPhase>& ArbiterInternal::activePhase(const ArbiterNode& arbiter) noexcept {
    return arbiter._activePhase;
}

// Leaves null behind. If this happens while the phase is running and the phase then returns
// itself, the loop finds no active phase at its next check and ends.
std::shared_ptr<phase::ExecutionPhase> ArbiterInternal::takeActivePhase(ArbiterNode& arbiter) noexcept {
    return std::exchange(arbiter._activePhase, nullptr);
}

// Overwrites the pointer without deactivating a phase held before, which setActivePhase would do.
void ArbiterInternal::adoptActivePhase(ArbiterNode& arbiter, std::shared_ptr<phase::ExecutionPhase> phase) noexcept {
    arbiter._activePhase = std::move(phase);
}

const std::shared_ptr<phase::ExecuteStatePhase>& ArbiterInternal::executeStatePhase(
    const ArbiterNode& arbiter) noexcept {
    return arbiter._executeStatePhase;
}

const std::shared_ptr<phase::ExecuteStateWithResponsePhase>& ArbiterInternal::executeStateWithResponsePhase(
    const ArbiterNode& arbiter) noexcept {
    return arbiter._executeStateWithResponsePhase;
}

const std::shared_ptr<phase::ChangeStatePhase>& ArbiterInternal::changeStatePhase(const ArbiterNode& arbiter) noexcept {
    return arbiter._changeStatePhase;
}

const std::shared_ptr<phase::SendRequestPhase>& ArbiterInternal::sendRequestPhase(const ArbiterNode& arbiter) noexcept {
    return arbiter._sendRequestPhase;
}

// This is the kept object. During a nested delivery of the same type the listeners receive a fresh
// event instead, so it need not be the one being delivered.
const std::shared_ptr<ArbiterStateEvent>& ArbiterInternal::willSwitchStateEvent(const ArbiterNode& arbiter) noexcept {
    return arbiter._willSwitchStateEvent;
}

const std::shared_ptr<ArbiterStateEvent>& ArbiterInternal::didExecuteStateEvent(const ArbiterNode& arbiter) noexcept {
    return arbiter._didExecuteStateEvent;
}

const std::shared_ptr<ArbiterStateEvent>& ArbiterInternal::didExecuteStateWithResponseEvent(
    const ArbiterNode& arbiter) noexcept {
    return arbiter._didExecuteStateWithResponseEvent;
}

const std::shared_ptr<ArbiterPlayerEvent>& ArbiterInternal::willSendRequestEvent(const ArbiterNode& arbiter) noexcept {
    return arbiter._willSendRequestEvent;
}

const std::shared_ptr<ArbiterPlayerEvent>& ArbiterInternal::didSendRequestEvent(const ArbiterNode& arbiter) noexcept {
    return arbiter._didSendRequestEvent;
}

void ArbiterInternal::dispatchWillSwitchState(ArbiterNode& arbiter,
                                              const std::shared_ptr<state::StateNode>& currentState,
                                              const std::shared_ptr<state::StateNode>& newState) {
    // The check also does work: when it returns true it has already reset an idle kept event, so
    // there is nothing left to do here.
    if (!arbiter.reachesNoList(*arbiter._willSwitchStateEvent)) {
        arbiter.dispatchStateEvent(arbiter._willSwitchStateEvent, currentState, newState);
    }
}

// The shared pointer to the state is made only past the check, so a step nobody listens to does
// not pay for it.
void ArbiterInternal::dispatchDidExecuteState(ArbiterNode& arbiter, state::StateNode& state) {
    if (!arbiter.reachesNoList(*arbiter._didExecuteStateEvent)) {
        // The state is a StateNode: no cast needed to name it.
        arbiter.dispatchStateEvent(arbiter._didExecuteStateEvent,
                                   std::static_pointer_cast<state::StateNode>(state.self()), nullptr);
    }
}

void ArbiterInternal::dispatchDidExecuteStateWithResponse(ArbiterNode& arbiter, state::StateNode& state) {
    if (!arbiter.reachesNoList(*arbiter._didExecuteStateWithResponseEvent)) {
        arbiter.dispatchStateEvent(arbiter._didExecuteStateWithResponseEvent,
                                   std::static_pointer_cast<state::StateNode>(state.self()), nullptr);
    }
}

void ArbiterInternal::dispatchWillProcessRequest(ArbiterNode& arbiter,
                                                 const std::shared_ptr<request::Request>& request) {
    if (!arbiter.reachesNoList(*arbiter._willSendRequestEvent)) {
        // The seat is read from the request only here, so the request must not be null once a list
        // exists for this event.
        arbiter.dispatchPlayerEvent(arbiter._willSendRequestEvent, request->player(), request);
    }
}

void ArbiterInternal::dispatchDidProcessRequest(ArbiterNode& arbiter, const request::Request& request,
                                                const std::shared_ptr<request::Request>& response) {
    if (!arbiter.reachesNoList(*arbiter._didSendRequestEvent)) {
        // The seat comes from the request that was sent, while the event carries the answer. The
        // answer is passed on without being dereferenced.
        arbiter.dispatchPlayerEvent(arbiter._didSendRequestEvent, request.player(), response);
    }
}

namespace {

// Per thread: the engines of the computer opponents' estimates run on worker
// threads. A text longer than any token is not kept.
thread_local std::string tSpareTokenText;
// Compared with the capacity, not the length: a text of 20 characters in a buffer of 100 is over
// the limit and is not kept.
constexpr std::size_t kLongestKeptText = 64;

}  // namespace

runtime::Value ArbiterInternal::stateToken(std::string_view token) {
    std::string& text = tSpareTokenText;
    // Assigning reuses the spare's buffer when it is large enough, so a token following a released
    // text of similar size needs no allocation.
    text.assign(token.data(), token.size());
    // Moved out, the spare is left empty for the next text handed back.
    return runtime::Value(std::move(text));
}

void ArbiterInternal::releaseResult(runtime::Value& result) noexcept {
    if (result.isString() && result.string().capacity() <= kLongestKeptText) {
        result.takeString(tSpareTokenText);
        return;
    }
    // Results that are not text, and texts with too large a buffer, are replaced by an empty
    // value, and the spare stays as it was.
    result = runtime::Value();
}

}  // namespace quandrel::arbiter
