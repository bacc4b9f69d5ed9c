#pragma once

#include <memory>
#include <string_view>

#include "runtime/Value.h"

namespace quandrel::arbiter::phase {
class ExecutionPhase;
class ExecuteStatePhase;
class ExecuteStateWithResponsePhase;
class ChangeStatePhase;
class SendRequestPhase;
}  // namespace quandrel::arbiter::phase
namespace quandrel::arbiter::player {
class PlayerNode;
}
namespace quandrel::arbiter::request {
class Request;
}
namespace quandrel::arbiter::state {
class StateContainerNode;
class StateNode;
}  // namespace quandrel::arbiter::state

namespace quandrel::arbiter {

class ArbiterNode;
class ArbiterPlayerEvent;
class ArbiterStateEvent;

// The turn engine's internal access group: the arbiter's phases and their
// progress, its internal stop and pause, and its event objects. Only the
// arbiter classes, the phases and tests use it; states, seats and the rest
// of the game never do.
class ArbiterInternal {
public:
    ArbiterInternal() = delete;

    static std::shared_ptr<ArbiterNode> shared(ArbiterNode& arbiter);
    // The arbiter's state container; the runtime's null-reference type error without one.
    static std::shared_ptr<state::StateContainerNode> requireStates(const ArbiterNode& arbiter);
    [[noreturn]] static void nullObjectReference();
    static bool isRunning(const ArbiterNode& arbiter) noexcept;
    static void internalStop(ArbiterNode& arbiter);
    // One more pause (SynchronousArbiterError on a synchronous arbiter).
    static void internalPause(ArbiterNode& arbiter);

    static const std::shared_ptr<phase::ExecutionPhase>& activePhase(const ArbiterNode& arbiter) noexcept;
    // Hands the active phase over: the arbiter is left without one, and the
    // phase is neither deactivated nor reset.
    static std::shared_ptr<phase::ExecutionPhase> takeActivePhase(ArbiterNode& arbiter) noexcept;
    // Makes a phase that is active already (on another arbiter) this
    // arbiter's active phase, without activating it a second time.
    static void adoptActivePhase(ArbiterNode& arbiter, std::shared_ptr<phase::ExecutionPhase> phase) noexcept;
    static const std::shared_ptr<phase::ExecuteStatePhase>& executeStatePhase(const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<phase::ExecuteStateWithResponsePhase>& executeStateWithResponsePhase(
        const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<phase::ChangeStatePhase>& changeStatePhase(const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<phase::SendRequestPhase>& sendRequestPhase(const ArbiterNode& arbiter) noexcept;

    // The kept event objects.
    static const std::shared_ptr<ArbiterStateEvent>& willSwitchStateEvent(const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<ArbiterStateEvent>& didExecuteStateEvent(const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<ArbiterStateEvent>& didExecuteStateWithResponseEvent(
        const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<ArbiterPlayerEvent>& willSendRequestEvent(const ArbiterNode& arbiter) noexcept;
    static const std::shared_ptr<ArbiterPlayerEvent>& didSendRequestEvent(const ArbiterNode& arbiter) noexcept;

    // Reset, dispatch on the arbiter and release the payload of the kept
    // event (a fresh one when the kept one is being delivered already). The
    // payload is made only when the arbiter has a list for the event's type;
    // without one the kept event is only reset.
    static void dispatchWillSwitchState(ArbiterNode& arbiter, const std::shared_ptr<state::StateNode>& currentState,
                                        const std::shared_ptr<state::StateNode>& newState);
    static void dispatchDidExecuteState(ArbiterNode& arbiter, state::StateNode& state);
    static void dispatchDidExecuteStateWithResponse(ArbiterNode& arbiter, state::StateNode& state);
    // The request's seat as it is at the dispatch.
    static void dispatchWillProcessRequest(ArbiterNode& arbiter, const std::shared_ptr<request::Request>& request);
    static void dispatchDidProcessRequest(ArbiterNode& arbiter, const request::Request& request,
                                          const std::shared_ptr<request::Request>& response);

    // A state token's text, made in the storage of the last text result
    // that the execute phases let go of on this thread: a state returns a
    // token for nearly every step, and each would allocate a fresh text.
    static runtime::Value stateToken(std::string_view token);
    // Drops a phase's result; a text gives its storage to the next token.
    static void releaseResult(runtime::Value& result) noexcept;
};

}  // namespace quandrel::arbiter
