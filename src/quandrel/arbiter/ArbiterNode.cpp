/*
 * Runs the turn engine as a loop around one active phase: the phase runs against the arbiter and
 * returns the phase to run next, and phases are activated and deactivated only when that changes.
 * A stop merely clears the running flag, which the loop reads between phases. Steps are announced
 * through kept event objects that are reset, filled, delivered and emptied again. Pausing and
 * resuming throw here, because this arbiter is synchronous.
 */
#include "quandrel/arbiter/ArbiterNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/phase/ChangeStatePhase.h"
#include "quandrel/arbiter/phase/ExecuteStatePhase.h"
#include "quandrel/arbiter/phase/ExecuteStateWithResponsePhase.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/error/ArbiterIllegalStopError.h"
#include "quandrel/error/SynchronousArbiterError.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

// Both references are weak pointers, so the arbiter keeps neither container alive and has to lock
// them at each use.
ORVIK_DEFINE_CLASS(ArbiterNode, "quandrel.arbiter::ArbiterNode", core::Node,
                   .field("players", "LocalReference", "@quandrel.arbiter.player::PlayerContainerNode",
                          &ArbiterNode::_players)
                       .field("states", "LocalReference", "@quandrel.arbiter.state::StateContainerNode",
                              &ArbiterNode::_states)
                       .creator([] { return runtime::ObjectPtr(Node::create<ArbiterNode>()); }))

ArbiterNode::ArbiterNode(std::string name)
    : Node(std::move(name)),
      _willSwitchStateEvent(std::make_shared<ArbiterStateEvent>(ArbiterStateEvent::WILL_SWITCH_STATE)),
      _didExecuteStateEvent(std::make_shared<ArbiterStateEvent>(ArbiterStateEvent::DID_EXECUTE_STATE)),
      _didExecuteStateWithResponseEvent(
          std::make_shared<ArbiterStateEvent>(ArbiterStateEvent::DID_EXECUTE_STATE_WITH_RESPONSE)),
      _willSendRequestEvent(std::make_shared<ArbiterPlayerEvent>(ArbiterPlayerEvent::WILL_PROCESS_REQUEST)),
      _didSendRequestEvent(std::make_shared<ArbiterPlayerEvent>(ArbiterPlayerEvent::DID_PROCESS_REQUEST)),
      _executeStatePhase(std::make_shared<phase::ExecuteStatePhase>()),
      _executeStateWithResponsePhase(std::make_shared<phase::ExecuteStateWithResponsePhase>()),
      _changeStatePhase(std::make_shared<phase::ChangeStatePhase>()),
      _sendRequestPhase(std::make_shared<phase::SendRequestPhase>()) {}

ArbiterNode::~ArbiterNode() = default;

runtime::Value ArbiterNode::stopExecutionResult() {
    return ArbiterInternal::stateToken(STOP_EXECUTION_RESULT);
}

runtime::Value ArbiterNode::executeCurrentStateResult() {
    return ArbiterInternal::stateToken(EXECUTE_CURRENT_STATE_RESULT);
}

runtime::Value ArbiterNode::executePreviousStateResult() {
    return ArbiterInternal::stateToken(EXECUTE_PREVIOUS_STATE_RESULT);
}

std::shared_ptr<request::Request> ArbiterNode::sendRequestResult(std::shared_ptr<request::Request> request,
                                                                 const std::shared_ptr<player::PlayerNode>& player) {
    if (!request) {
        ArbiterInternal::nullObjectReference();
    }
    // The seat is written into the request object itself, so sending the same object again
    // readdresses it for everyone who holds it. The seat is not checked for null here.
    request->setPlayer(player);
    return request;
}

std::shared_ptr<phase::ExecuteStatePhase> ArbiterNode::executeStatePhaseAtCurrentState() {
    // One phase object serves every start, so its state has to be set again before each run. A
    // missing container raises the type error before the phase is touched.
    _executeStatePhase->setState(ArbiterInternal::requireStates(*this)->currentState());
    return _executeStatePhase;
}

void ArbiterNode::beginExecution() {
    _running = true;
    // Whatever a stop left pending is dropped: the run starts afresh.
    setActivePhase(nullptr);
    // The former phase has to be cleared first: if it was this same execute-state phase, the loop
    // would take it as active already and not activate it again.
    runExecutionLoop(executeStatePhaseAtCurrentState());
}

void ArbiterNode::stopExecution() {
    // The flag is set only while dispatchEvent of this arbiter is on the call stack.
    if (!_dispatchingEvents) {
        throw error::ArbiterIllegalStopError();
    }
    // The phase in progress still finishes. If it returns another phase, that one is activated but
    // not run, and stays pending until the next beginExecution drops it.
    _running = false;
}

bool ArbiterNode::isPaused() const {
    return false;
}

void ArbiterNode::pauseExecution() {
    throw error::SynchronousArbiterError();
}

void ArbiterNode::resumeExecution() {
    throw error::SynchronousArbiterError();
}

void ArbiterNode::internalStop() {
    _running = false;
}

void ArbiterNode::internalPause() {
    throw error::SynchronousArbiterError();
}

void ArbiterNode::dispatchEvent(event::Event& event) {
    // Saves the former flag instead of simply clearing it, so that nested deliveries work: the
    // outer one saves false, an inner one saves true and restores true, and only the end of the
    // outer one restores false. The destructor also restores it when a listener throws.
    struct Mark {
        bool& flag;
        bool saved;
        explicit Mark(bool& f) noexcept : flag(f), saved(f) { flag = true; }
        ~Mark() { flag = saved; }
    } mark(_dispatchingEvents);
    Node::dispatchEvent(event);
}

void ArbiterNode::setActivePhase(std::shared_ptr<phase::ExecutionPhase> phase) {
    // Setting the same phase again must not restart it, so neither hook is called.
    if (phase == _activePhase) {
        return;
    }
    if (_activePhase) {
        // The member still points to the old phase during deactivate, and already points to the
        // new one during activate.
        _activePhase->deactivate();
    }
    _activePhase = std::move(phase);
    if (_activePhase) {
        _activePhase->activate();
    }
}

bool ArbiterNode::shouldExecuteNextPhase() const {
    // The loop has two ways to end: a stop clears the flag, while an empty successor clears the
    // phase and leaves the flag true.
    return _running && _activePhase != nullptr;
}

void ArbiterNode::runExecutionLoop(std::shared_ptr<phase::ExecutionPhase> phase) {
    // Listeners may take the arbiter out of the tree while it runs.
    std::shared_ptr<runtime::Object> keep = weak_from_this().lock();
    // Unlike setActivePhase, this does not deactivate a different phase that is still active.
    // Callers clear it beforehand, as beginExecution does.
    if (phase != _activePhase) {
        _activePhase = std::move(phase);
        if (_activePhase) {
            _activePhase->activate();
        }
    }
    while (shouldExecuteNextPhase()) {
        // A copy of its own keeps the phase alive through run, even if the member is replaced or
        // handed over meanwhile.
        std::shared_ptr<phase::ExecutionPhase> current = _activePhase;
        // An error thrown here leaves the phase active and the running flag true; the next
        // beginExecution deactivates that phase before it starts.
        std::shared_ptr<phase::ExecutionPhase> next = current->run(*this);
        // A phase that returns itself runs again without being deactivated and activated in
        // between. A null successor is stored too, and ends the loop.
        if (next != current) {
            current->deactivate();
            _activePhase = std::move(next);
            if (_activePhase) {
                _activePhase->activate();
            }
        }
    }
}

bool ArbiterNode::reachesNoList(event::Event& own) noexcept {
    // Under a simulation's root nothing listens to the engine, which sends
    // five of these for every state it runs. The dispatch below goes through
    // this arbiter's own dispatchEvent, which only marks the delivery.
    if (hasListFor(own)) {
        return false;
    }
    // A kept event that is being delivered already would have been left
    // alone (a fresh one would have gone nowhere).
    if (!own.isDispatching()) {
        own.reset();
    }
    return true;
}

// Shared by both payload kinds. E needs a constructor taking the event type, and resetEvent and
// releasePayload open to this class.
template <class E, class A, class B>
void ArbiterNode::dispatchArbiterEvent(const std::shared_ptr<E>& own, A first, B second) {
    // A listener that makes the engine send the same kind of event again
    // gets an event object of its own, so the outer delivery stays intact.
    std::shared_ptr<E> event = own->isDispatching() ? std::make_shared<E>(own->type()) : own;
    struct Release {
        E& e;
        ~Release() { e.releasePayload(); }
    };
    event->resetEvent(std::move(first), std::move(second));
    // Declared after the event, so it is destroyed first, while the event still exists. The
    // payload is dropped even when a listener throws.
    Release release{*event};
    dispatchEvent(*event);
}

void ArbiterNode::dispatchStateEvent(const std::shared_ptr<ArbiterStateEvent>& own,
                                     std::shared_ptr<state::StateNode> currentState,
                                     std::shared_ptr<state::StateNode> newState) {
    // Both arguments have the same type, so the compiler would not notice a swap: the current
    // state goes first, the new one second.
    dispatchArbiterEvent(own, std::move(currentState), std::move(newState));
}

void ArbiterNode::dispatchPlayerEvent(const std::shared_ptr<ArbiterPlayerEvent>& own,
                                      std::shared_ptr<player::PlayerNode> player,
                                      std::shared_ptr<request::Request> request) {
    dispatchArbiterEvent(own, std::move(player), std::move(request));
}

}  // namespace quandrel::arbiter
