/*
 * Hands each decision to a background worker and keeps the job's model, decision and colour until
 * the job ends, so the same decision can be computed in place when the worker fails. Calls from
 * the seat fill the job and send it; calls from the worker node end it, with a reply or through
 * computeFallback. Two flags steer this: _workerAvailable chooses between worker and in-place, and
 * _awaitingReply tells whether a reply still belongs to a job.
 */
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"

#include <utility>

#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/concurrency/ConcurrencyWorkerNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::concurrency {

using logic::ai::decisions::AIDecisionPtr;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(AsyncConcurrencyProviderNode, "com.veltrane.concurrency::AsyncConcurrencyProviderNode",
                   ConcurrencyProviderNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<AsyncConcurrencyProviderNode>()); }))

namespace {
constexpr const char* IN_PLACE = " - computing the decision in place";
// The default worker program, a game root's class a layer above: by its
// registered name, which never changes.
constexpr const char* WORKER_PROGRAM = "com.veltrane::AIWorkerMain";
}

AsyncConcurrencyProviderNode::AsyncConcurrencyProviderNode()
    : AsyncConcurrencyProviderNode(runtime::ClassRegistry::instance().get(WORKER_PROGRAM)) {}

AsyncConcurrencyProviderNode::AsyncConcurrencyProviderNode(const runtime::ClassInfo& program, std::string name)
    : ConcurrencyProviderNode(std::move(name)), _workerNode(Node::create<ConcurrencyWorkerNode>(program)) {
    // The base starts out initialized; this turns that off so that seats wait for workerStarted or
    // workerNotStarted.
    setInitialized(false);
    // The worker node finds this provider through its parent, so it must be a child to report
    // anything.
    addNode(_workerNode);
    addEventListener(Event::REMOVED_FROM_SCENE, Listener::of(this, &AsyncConcurrencyProviderNode::onRemovedFromScene));
}

AsyncConcurrencyProviderNode::~AsyncConcurrencyProviderNode() = default;

void AsyncConcurrencyProviderNode::cloneGameModel(const std::shared_ptr<model::GameModelNode>& gameModel) {
    logic::RulesSupport::present(gameModel);
    _jobModel = gameModel;
    // The model is already kept, so startSimulation can fall back to it; a failed send below only
    // clears the flag for the same reason.
    if (!_workerAvailable) return;
    try {
        _workerNode->sendGameModel(gameModel);
    } catch (const runtime::error::Error& e) {
        runtime::Trace::line("AI worker not reached: " + e.toString());
        _workerAvailable = false;
    }
}

void AsyncConcurrencyProviderNode::startSimulation(const AIDecisionPtr& aiDecision,
                                                   const std::shared_ptr<model::PlayerColor>& playerColor) {
    computedRequests()->clear();
    logic::RulesSupport::present(aiDecision);
    _jobDecision = aiDecision;
    _jobColor = playerColor;
    if (!_workerAvailable) {
        computeFallback("AI worker not running");
        return;
    }
    try {
        _workerNode->sendAIDecision(aiDecision);
        _workerNode->sendPlayerColor(playerColor);
    } catch (const runtime::error::Error& e) {
        // The worker may hold part of the job now; it is not trusted again.
        _workerAvailable = false;
        // _awaitingReply is still false here, so the workerGone that follows the stop does not
        // compute the decision a second time.
        _workerNode->stopWorker();
        computeFallback("AI worker not reached: " + e.toString());
        return;
    }
    _awaitingReply = true;
}

void AsyncConcurrencyProviderNode::receiveComputedRequests(const std::shared_ptr<Requests>& requests) {
    if (!_awaitingReply) {
        runtime::Trace::line("AI worker: reply without a decision ignored");
        return;
    }
    // The job is cleared before the event, because a listener may start the next decision inside
    // it and clearing afterwards would wipe that new job.
    forgetJob();
    if (requests) computedRequests()->addAll(*requests);
    dispatchFinished();
}

void AsyncConcurrencyProviderNode::receiveWorkerError(const std::string& error) {
    if (!_awaitingReply) {
        runtime::Trace::line("AI worker error: " + error);
        return;
    }
    computeFallback("AI worker error: " + error);
}

void AsyncConcurrencyProviderNode::workerStarted() {
    _workerAvailable = true;
    if (initialized()) return;
    setInitialized(true);
    dispatchInitialized();
}

void AsyncConcurrencyProviderNode::workerGone() {
    // Cleared first, so a decision started from the fallback's finished event is not sent to the
    // ended worker.
    _workerAvailable = false;
    if (_awaitingReply) computeFallback("AI worker gone");
}

void AsyncConcurrencyProviderNode::workerNotStarted(const std::string& error) {
    runtime::Trace::line("AI worker not started: " + error + " - decisions are computed in place");
    _workerAvailable = false;
    // Seats waiting for the worker go on in place rather than wait for ever.
    if (initialized()) return;
    setInitialized(true);
    dispatchInitialized();
}

void AsyncConcurrencyProviderNode::onRemovedFromScene(Event&) {
    // Leaving the game: nobody waits for the answer any more.
    forgetJob();
}

void AsyncConcurrencyProviderNode::computeFallback(const std::string& reason) {
    runtime::Trace::line(reason + IN_PLACE);
    auto model = _jobModel;
    auto decision = _jobDecision;
    auto color = _jobColor;
    forgetJob();
    // The base version is called by name: the override would store the job again and might send it
    // to the worker. Without a cloneGameModel since the last job the model is null and this raises
    // the null-reference error.
    ConcurrencyProviderNode::cloneGameModel(model);
    computeInPlace(decision, color);
}

void AsyncConcurrencyProviderNode::forgetJob() {
    _awaitingReply = false;
    _jobModel.reset();
    _jobDecision.reset();
    _jobColor.reset();
}

}  // namespace tavimore::concurrency
