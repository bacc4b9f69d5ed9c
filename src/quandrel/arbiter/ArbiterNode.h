#pragma once

#include <memory>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::event {
class Event;
}
namespace quandrel::arbiter::phase {
class ExecutionPhase;
class ExecuteStatePhase;
class ExecuteStateWithResponsePhase;
class ChangeStatePhase;
class SendRequestPhase;
}  // namespace quandrel::arbiter::phase
namespace quandrel::arbiter::player {
class PlayerContainerNode;
class PlayerNode;
}  // namespace quandrel::arbiter::player
namespace quandrel::arbiter::request {
class Request;
}
namespace quandrel::arbiter::state {
class StateContainerNode;
class StateNode;
}  // namespace quandrel::arbiter::state

namespace quandrel::arbiter {

class ArbiterInternal;
class ArbiterPlayerEvent;
class ArbiterStateEvent;

// The turn engine: it executes the state on top of the stack of its sibling
// StateContainerNode and has the seats of its sibling PlayerContainerNode
// answer the states' requests. A state's result is a state to push, a
// request for a seat, or a state token; a seat's answer is a request or a
// seat token. Every step is announced by an event on the arbiter (none
// bubbles); a listener may stop the engine (stopExecution), and on the
// asynchronous arbiter pause it.
//
// This arbiter is synchronous: beginExecution runs phases until the engine is
// stopped or the stack has run empty. The engine catches nothing: errors of
// states, seats and listeners reach the caller of beginExecution.
//
// The phases, their state, the internal stop and pause and the event objects
// belong to the internal access group (ArbiterInternal).
class ArbiterNode : public core::Node {
    ORVIK_CLASS(ArbiterNode)
public:
    // State tokens (results of execute and executeWithResponse).
    static constexpr const char* STOP_EXECUTION_RESULT = "stopExecutionResult";
    static constexpr const char* EXECUTE_CURRENT_STATE_RESULT = "executeCurrentState";
    static constexpr const char* EXECUTE_PREVIOUS_STATE_RESULT = "executePreviousState";
    // Seat tokens (answers of processRequest).
    static constexpr const char* STOP_EXECUTION_RESPONSE = "stopExecutionResponse";
    static constexpr const char* PAUSE_EXECUTION_RESPONSE = "pauseExecutionResponse";

    explicit ArbiterNode(std::string name = "BasicArbiter");
    ~ArbiterNode() override;

    // The sibling containers, set and cleared by the node references.
    std::shared_ptr<player::PlayerContainerNode> players() const noexcept { return _players.lock(); }
    void setPlayers(const std::shared_ptr<player::PlayerContainerNode>& players) noexcept { _players = players; }
    std::shared_ptr<state::StateContainerNode> states() const noexcept { return _states.lock(); }
    void setStates(const std::shared_ptr<state::StateContainerNode>& states) noexcept { _states = states; }

    // Starts the engine at the current state and runs it until it is stopped
    // or no phase is left. May be called again; it starts at whatever state
    // is current then.
    virtual void beginExecution();

    // Each a text of its own (the storage may be one the engine has let go of).
    static runtime::Value stopExecutionResult();
    static runtime::Value executeCurrentStateResult();
    static runtime::Value executePreviousStateResult();
    // The state itself: push it (or move it to the top) and execute it.
    static std::shared_ptr<state::StateNode> executeStateResult(std::shared_ptr<state::StateNode> state) noexcept {
        return state;
    }
    // Addresses the request to the seat and returns it; states send every
    // request this way. Type error for a null request.
    static std::shared_ptr<request::Request> sendRequestResult(std::shared_ptr<request::Request> request,
                                                               const std::shared_ptr<player::PlayerNode>& player);
    // The answer of a seat or plugin: the request itself.
    static std::shared_ptr<request::Request> requestProcessedResponse(
        std::shared_ptr<request::Request> request) noexcept {
        return request;
    }
    static runtime::Value stopExecutionResponse() { return runtime::Value(STOP_EXECUTION_RESPONSE); }
    static runtime::Value pauseExecutionResponse() { return runtime::Value(PAUSE_EXECUTION_RESPONSE); }

    // True when not running: before the first beginExecution and after a
    // stop. A run that ends because the stack ran empty stays running.
    bool isStopped() const noexcept { return !_running; }
    // Stops the engine from a listener of one of the arbiter's events;
    // ArbiterIllegalStopError outside a dispatch on the arbiter.
    void stopExecution();

    // Never paused here; SynchronousArbiterError for pause and resume.
    virtual bool isPaused() const;
    virtual void pauseExecution();
    virtual void resumeExecution();

    // Marks the arbiter as dispatching for the duration of the delivery
    // (the node tree's notifications to it count as well).
    void dispatchEvent(event::Event& event) override;

protected:
    virtual void internalStop();
    // SynchronousArbiterError here; the asynchronous arbiter counts a pause.
    virtual void internalPause();

    // Makes the phase the active one (unless it is already) and runs phases
    // while shouldExecuteNextPhase holds.
    void runExecutionLoop(std::shared_ptr<phase::ExecutionPhase> phase);
    // Running and a phase active; subclasses add their own conditions.
    virtual bool shouldExecuteNextPhase() const;

    const std::shared_ptr<phase::ExecutionPhase>& activePhase() const noexcept { return _activePhase; }
    // Replaces the active phase: the former one is deactivated, the new one
    // activated (nothing when it is the active one already).
    void setActivePhase(std::shared_ptr<phase::ExecutionPhase> phase);
    void setRunning(bool running) noexcept { _running = running; }
    // The execute-state phase, given the current state of the stack (null
    // when the stack is empty).
    std::shared_ptr<phase::ExecuteStatePhase> executeStatePhaseAtCurrentState();

private:
    friend class ArbiterInternal;

    // True when the kept event would reach no list here (the engine's events
    // never bubble): it is then only reset, as such a dispatch leaves it,
    // and its payload is never made. False when it is to be dispatched.
    bool reachesNoList(event::Event& own) noexcept;
    template <class E, class A, class B>
    void dispatchArbiterEvent(const std::shared_ptr<E>& own, A first, B second);
    void dispatchStateEvent(const std::shared_ptr<ArbiterStateEvent>& own,
                            std::shared_ptr<state::StateNode> currentState, std::shared_ptr<state::StateNode> newState);
    void dispatchPlayerEvent(const std::shared_ptr<ArbiterPlayerEvent>& own, std::shared_ptr<player::PlayerNode> player,
                             std::shared_ptr<request::Request> request);

    std::weak_ptr<player::PlayerContainerNode> _players;
    std::weak_ptr<state::StateContainerNode> _states;
    bool _dispatchingEvents = false;
    bool _running = false;
    std::shared_ptr<phase::ExecutionPhase> _activePhase;

    std::shared_ptr<ArbiterStateEvent> _willSwitchStateEvent;
    std::shared_ptr<ArbiterStateEvent> _didExecuteStateEvent;
    std::shared_ptr<ArbiterStateEvent> _didExecuteStateWithResponseEvent;
    std::shared_ptr<ArbiterPlayerEvent> _willSendRequestEvent;
    std::shared_ptr<ArbiterPlayerEvent> _didSendRequestEvent;

    std::shared_ptr<phase::ExecuteStatePhase> _executeStatePhase;
    std::shared_ptr<phase::ExecuteStateWithResponsePhase> _executeStateWithResponsePhase;
    std::shared_ptr<phase::ChangeStatePhase> _changeStatePhase;
    std::shared_ptr<phase::SendRequestPhase> _sendRequestPhase;
};

using ArbiterNodePtr = std::shared_ptr<ArbiterNode>;

}  // namespace quandrel::arbiter
