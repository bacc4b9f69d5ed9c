/*
 * Carries jobs to the background program and turns its replies into calls on the parent provider.
 * Scene events start and stop the program; the send methods put a command and its payload on one
 * channel, and onMessage reads the replies back in the same pairs. _currentCommand remembers,
 * between two calls, which half of a pair comes next, and _refusing shuts the reading off for the
 * rest of that run.
 */
#include "tavimore/concurrency/ConcurrencyWorkerNode.h"

#include "orvik/collection/ArrayList.h"
#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::concurrency {

using quandrel::concurrency::SharingMode;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;
using runtime::Value;

ORVIK_DEFINE_CLASS(ConcurrencyWorkerNode, "com.veltrane.concurrency::ConcurrencyWorkerNode",
                   quandrel::concurrency::WorkerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<ConcurrencyWorkerNode>()); }))

namespace {

// The default worker program, a game root's class a layer above: by its
// registered name, which never changes.
constexpr const char* WORKER_PROGRAM = "com.veltrane::AIWorkerMain";

// Null when the node has no parent or one of another class; the callers then drop the report.
AsyncConcurrencyProviderNode* providerOf(const Node& node) {
    return dynamic_cast<AsyncConcurrencyProviderNode*>(node.parentNode());
}

}  // namespace

ConcurrencyWorkerNode::ConcurrencyWorkerNode()
    : ConcurrencyWorkerNode(runtime::ClassRegistry::instance().get(WORKER_PROGRAM)) {}

ConcurrencyWorkerNode::ConcurrencyWorkerNode(const runtime::ClassInfo& program)
    : WorkerNode("ConcurrencyWorker"), _program(&program) {
    addEventListener(Event::ADDED_TO_SCENE, Listener::of(this, &ConcurrencyWorkerNode::onAddedToScene));
    addEventListener(Event::REMOVED_FROM_SCENE, Listener::of(this, &ConcurrencyWorkerNode::onRemovedFromScene));
}

ConcurrencyWorkerNode::~ConcurrencyWorkerNode() = default;

void ConcurrencyWorkerNode::sendCommand(const char* command, const Value& payload) {
    // The pair keeps the order and sharing modes in which onMessage reads replies: first the text
    // by Copy, then the payload by Serialize.
    send(CHANNEL_ID, Value(std::string(command)), SharingMode::Copy());
    send(CHANNEL_ID, payload, SharingMode::Serialize());
}

void ConcurrencyWorkerNode::sendGameModel(const std::shared_ptr<model::GameModelNode>& gameModel) {
    sendCommand(GAME_MODEL_COMMAND_ID, Value(gameModel));
}

void ConcurrencyWorkerNode::sendAIDecision(const logic::ai::decisions::AIDecisionPtr& aiDecision) {
    sendCommand(AI_DECISION_COMMAND_ID, Value(aiDecision));
}

void ConcurrencyWorkerNode::sendPlayerColor(const std::shared_ptr<model::PlayerColor>& playerColor) {
    sendCommand(PLAYER_COLOR_COMMAND_ID, Value(playerColor));
}

void ConcurrencyWorkerNode::stopWorker() {
    if (running()) terminateBackgroundProcess();
}

void ConcurrencyWorkerNode::onAddedToScene(Event&) {
    if (running()) return;
    // A new run starts a new stream of pairs, so a half-read command or a refusal from the former
    // run must not carry over.
    _currentCommand.reset();
    _refusing = false;
    try {
        startBackgroundProcess(*_program, [this] { createMessageChannel(CHANNEL_ID, [this] { onMessage(); }); });
    } catch (const runtime::error::Error& e) {
        // A failed start is reported, not thrown on, so joining the scene continues and the
        // provider computes in place.
        if (auto* provider = providerOf(*this)) provider->workerNotStarted(e.toString());
    }
}

void ConcurrencyWorkerNode::onRemovedFromScene(Event&) {
    stopWorker();
}

void ConcurrencyWorkerNode::onWorkerStarted() {
    if (auto* provider = providerOf(*this)) provider->workerStarted();
}

void ConcurrencyWorkerNode::onWorkerTerminated() {
    if (auto* provider = providerOf(*this)) provider->workerGone();
}

// Takes at most one message per call, so one reply needs two calls: for "computedRequests" the
// first call stores the command and returns, and the second reads the list and passes it to the
// provider.
void ConcurrencyWorkerNode::onMessage() {
    if (_refusing) {
        runtime::Trace::line("AI worker: unhandled message");
        return;
    }
    std::string error;
    std::shared_ptr<AsyncConcurrencyProviderNode::Requests> requests;
    try {
        if (!_currentCommand) {
            Value command = receive(CHANNEL_ID, SharingMode::Copy());
            const std::string text = command.isString() ? command.string() : command.toString();
            _currentCommand = text;
            if (text == COMPUTED_REQUESTS_COMMAND_ID || text == ERROR_COMMAND_ID) return;
            // The stream of replies can no longer be trusted.
            _refusing = true;
            error = "invalid command received: " + text;
        } else {
            const std::string command = *_currentCommand;
            // Cleared before the payload is read, so a payload that cannot be read does not make
            // the next command look like a payload.
            _currentCommand.reset();
            Value payload = receive(CHANNEL_ID, SharingMode::Serialize());
            if (command == ERROR_COMMAND_ID) {
                error = payload.isString() ? payload.string() : payload.toString();
            } else if (auto list = payload.as<orvik::collection::ArrayList>()) {
                requests = AsyncConcurrencyProviderNode::Requests::adopt(*list, "payload");
                for (const auto& request : *requests) {
                    // One null turns the whole reply into an error, so no part of the list reaches
                    // the provider.
                    if (!request) error = "computed requests hold a null";
                }
            } else {
                error = "computed requests are not a list";
            }
        }
    } catch (const runtime::error::Error& e) {
        error = e.toString();
    }
    // Only an unknown command ends the worker here; after an error reply or an unusable list the
    // next message is read as a command again.
    if (_refusing) stopWorker();
    AsyncConcurrencyProviderNode* provider = providerOf(*this);
    if (!provider) return;
    if (!error.empty()) {
        provider->receiveWorkerError(error);
    } else {
        provider->receiveComputedRequests(requests);
    }
}

}  // namespace tavimore::concurrency
