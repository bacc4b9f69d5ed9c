/*
 * Answers a request by running a decision through the concurrency provider and taking the result
 * from the seat's queue. One live request may pass through processRequest several times: to wait
 * for the provider, to start the computation and at last to collect the answer. The provider's
 * events move it on, with onInitialized and onFinished ending the pause that processRequest
 * opened. The three flags tell a later pass or event how far the activation has come, so they are
 * set before any call that can report back.
 */
#include "tavimore/logic/ai/seats/AIConcurrencyPluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::seats {

using concurrency::ConcurrencyProviderEvent;
using concurrency::ConcurrencyProviderNode;
using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::player::PluggablePlayerNode;
using quandrel::arbiter::request::Request;
using quandrel::event::Listener;

// The provider is bound by its path in the game tree and held weakly, so it can be gone at any
// use; each method locks it afresh.
ORVIK_DEFINE_CLASS(AIConcurrencyPluginNode, "com.veltrane.logic.player.aiplayer::AIConcurrencyPluginNode",
                   AIPlayerPluginNode,
                   .field("concurrencyProvider", "GlobalReference", "GameRoot://ConcurrencyProvider",
                          &AIConcurrencyPluginNode::_concurrencyProvider))

AIConcurrencyPluginNode::AIConcurrencyPluginNode(std::string name) : AIPlayerPluginNode(std::move(name)) {}

AIConcurrencyPluginNode::~AIConcurrencyPluginNode() = default;

ai::decisions::AIDecisionPtr AIConcurrencyPluginNode::createDecision(const Request&) {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

void AIConcurrencyPluginNode::copyAnswer(const Request&, Request&) {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

void AIConcurrencyPluginNode::fallBack(Request&) {}

// Ends in one of three ways: the live request is processed, the seat is asked to evaluate its
// plugins again because a result is in, or the arbiter is paused until an event arrives.
runtime::Value AIConcurrencyPluginNode::processRequest() {
    AIPlayerNode& seat = requireAIPlayer();
    RequestPtr live = request();
    RulesSupport::present(live);
    if (RequestPtr head = seat.topRequest()) {
        if (canHandleRequest(head)) {
            // The head is taken off first, but the local pointer keeps it alive for the copy.
            seat.removeResponseForRequest();
            copyAnswer(*head, *live);
            return runtime::Value(ArbiterNode::requestProcessedResponse(live));
        }
        runtime::Trace::line("queued answer " + head->toString() + " does not fit " + live->toString() +
                             " - computing again");
        // The whole queue goes, not only the head, and control falls through to a new decision.
        seat.clearResponsesForRequest();
    }
    seat.setAiDecision(createDecision(*live));
    auto provider = concurrencyProvider();
    ConcurrencyProviderNode& present = RulesSupport::present(provider);
    // The started mark stays false here, so when the request comes back after initialization it
    // passes the check below and starts the computation. The decision is then made anew.
    if (!present.initialized()) {
        present.addEventListener(ConcurrencyProviderEvent::CONCURRENCY_INITIALIZED,
                                 Listener::of(this, &AIConcurrencyPluginNode::onInitialized));
        _paused = true;
        return ArbiterNode::pauseExecutionResponse();
    }
    if (_simulationStarted) return PluggablePlayerNode::reevaluateActivePluginResult();
    // Both flags must be set before startSimulation. onFinished may run inside that call and
    // change them, and setting them afterwards would wipe out its report.
    _simulationStarted = true;
    _resultArrived = false;
    // Before the calls: in place the provider reports inside startSimulation.
    present.addEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                             Listener::of(this, &AIConcurrencyPluginNode::onFinished));
    present.cloneGameModel(requireGameModel());
    present.startSimulation(seat.aiDecision(), RulesSupport::present(seat.playerModel()).color());
    // A result that came in place is already queued and nothing was paused, so pausing now would
    // wait for an event that has already passed.
    if (_resultArrived) return PluggablePlayerNode::reevaluateActivePluginResult();
    _paused = true;
    return ArbiterNode::pauseExecutionResponse();
}

// The listener is removed before resuming, so one initialization leads to one resume. The pause is
// ended even if the provider is gone.
void AIConcurrencyPluginNode::onInitialized() {
    if (auto provider = concurrencyProvider()) {
        provider->removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_INITIALIZED,
                                      Listener::of(this, &AIConcurrencyPluginNode::onInitialized));
    }
    resumeOwnPause();
}

// The answers are queued and the arrival flag set before the pause ends, because a resumed arbiter
// can bring the request straight back to read them.
void AIConcurrencyPluginNode::onFinished() {
    auto provider = concurrencyProvider();
    ConcurrencyProviderNode& present = RulesSupport::present(provider);
    present.removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                                Listener::of(this, &AIConcurrencyPluginNode::onFinished));
    AIPlayerNode& seat = requireAIPlayer();
    const auto& computed = *present.computedRequests();
    RequestPtr live = request();
    // Only the first computed answer is checked against the live request. The test for an empty
    // list must come first, as it guards at(0). Without a live request the answers are queued
    // unchecked.
    if (live && (computed.isEmpty() || !canHandleRequest(computed.at(0)))) {
        // Computing again on the same model would give the same answer.
        runtime::Trace::line("no answer computed for " + live->toString() + " - answering with the fallback");
        // The live request is itself queued as the answer, so copyAnswer may later get the same
        // request on both sides. The started mark is cleared so that a later request in this
        // activation can start a computation of its own.
        fallBack(*live);
        seat.addResponseForRequest(live);
        _simulationStarted = false;
    } else {
        seat.addResponsesForRequest(computed);
    }
    _resultArrived = true;
    if (_paused) {
        runtime::Trace::line("paused - resuming");
        resumeOwnPause();
    }
}

// The flag is cleared before the call, so a nested call finds no open pause and the arbiter is
// resumed once for each pause.
void AIConcurrencyPluginNode::resumeOwnPause() {
    if (!_paused) return;
    _paused = false;
    RulesSupport::present(arbiter()).resumeExecution();
}

// Both events are dropped without checking which one was being waited for, since the plugin may be
// left at either stage.
void AIConcurrencyPluginNode::stopListening() {
    if (auto provider = concurrencyProvider()) {
        provider->removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_INITIALIZED,
                                      Listener::of(this, &AIConcurrencyPluginNode::onInitialized));
        provider->removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                                      Listener::of(this, &AIConcurrencyPluginNode::onFinished));
    }
}

void AIConcurrencyPluginNode::deactivate() {
    // A pause still open belongs to a game being reset or left.
    stopListening();
    // The pause mark is dropped without resuming the arbiter, so a later resumeOwnPause does
    // nothing and the next activation starts from the beginning.
    _simulationStarted = false;
    _resultArrived = false;
    _paused = false;
}

}  // namespace tavimore::logic::ai::seats
