/*
 * Runs an endless job loop on a background worker: run() sets up the scene, channel and provider
 * once, then serveJob() receives a job, computes it and sends one answer. The three job fields are
 * the shared state; receiveJob() fills them and forgetJob() must empty them before the next job.
 * Answers, like requests, are a command message followed by its payload. Errors while receiving
 * end the loop, while errors in the computation are merely reported.
 */
#include "tavimore/AIWorkerMain.h"

#include <exception>
#include <string>

#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyWorkerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore {

using concurrency::ConcurrencyWorkerNode;
using logic::ai::decisions::AIDecision;
using quandrel::concurrency::SharingMode;
using quandrel::core::Node;
using runtime::Value;

ORVIK_DEFINE_CLASS(AIWorkerMain, "com.veltrane::AIWorkerMain", quandrel::concurrency::BackgroundProcess)

AIWorkerMain::AIWorkerMain() = default;

AIWorkerMain::~AIWorkerMain() = default;

void AIWorkerMain::run() {
    // Tested first, so that outside a worker no scene or channel is created.
    if (!inBackgroundWorker()) return;
    auto scene = Node::create<quandrel::core::SceneNode>("AIWorkerScene");
    scene->start();
    createMessageChannel(ConcurrencyWorkerNode::CHANNEL_ID);
    auto provider = Node::create<concurrency::ConcurrencyProviderNode>();
    scene->addNode(provider);
    // Ends only by the worker's termination (out of a receive) or a protocol error.
    while (true) {
        serveJob(*provider);
    }
}

void AIWorkerMain::serveJob(concurrency::ConcurrencyProviderNode& provider) {
    try {
        // Kept apart from the computation's try block because its errors are rethrown after being
        // reported, which leaves the loop in run().
        receiveJob();
    } catch (const runtime::error::Error& e) {
        sendError(e.toString());
        throw;
    }
    std::string failure;
    try {
        // The received model is the worker's own copy already.
        provider.adoptGameModel(_gameModel);
        provider.startSimulation(_aiDecision, _playerColor);
    } catch (const runtime::error::Error& e) {
        failure = e.toString();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Runs after success and failure alike. With the fields still set, the next receiveJob() would
    // return at once and the old job would be computed again.
    forgetJob();
    if (!failure.empty()) {
        sendError(failure);
        return;
    }
    // The command goes first, since it tells the receiver what the following payload is; the list
    // comes from the provider, so clearing the job fields has not touched it.
    send(ConcurrencyWorkerNode::CHANNEL_ID, Value(std::string(ConcurrencyWorkerNode::COMPUTED_REQUESTS_COMMAND_ID)),
         SharingMode::Copy());
    send(ConcurrencyWorkerNode::CHANNEL_ID, Value(provider.computedRequests()), SharingMode::Serialize());
}

void AIWorkerMain::receiveJob() {
    const std::string channel = ConcurrencyWorkerNode::CHANNEL_ID;
    // The null fields themselves record which parts are still due, so the parts may come in any
    // order and the loop stops as soon as the third is stored.
    while (!_gameModel || !_aiDecision || !_playerColor) {
        Value received = receive(channel, SharingMode::Copy());
        // A message that is not a string is turned into text, so it falls through to the "invalid
        // command" error, which can then quote it.
        const std::string command = received.isString() ? received.string() : received.toString();
        if (command == ConcurrencyWorkerNode::GAME_MODEL_COMMAND_ID) {
            // Checked before the payload is received: a repeated command means two jobs' messages
            // have run together, and overwriting would mix their parts.
            if (_gameModel) throw runtime::error::Error("gameModel already set");
            _gameModel = receive(channel, SharingMode::Serialize()).as<model::GameModelNode>();
            // as<>() leaves the field null when the payload has another type; without this check
            // the loop would go on waiting for a part already sent.
            if (!_gameModel) throw runtime::error::Error("gameModel payload is not a GameModelNode");
        } else if (command == ConcurrencyWorkerNode::AI_DECISION_COMMAND_ID) {
            if (_aiDecision) throw runtime::error::Error("aiDecision already set");
            _aiDecision = receive(channel, SharingMode::Serialize()).as<AIDecision>();
            if (!_aiDecision) throw runtime::error::Error("aiDecision payload is not an AIDecision");
        } else if (command == ConcurrencyWorkerNode::PLAYER_COLOR_COMMAND_ID) {
            if (_playerColor) throw runtime::error::Error("evaluator already set");
            _playerColor = receive(channel, SharingMode::Serialize()).as<model::PlayerColor>();
            if (!_playerColor) throw runtime::error::Error("playerColor payload is not a PlayerColor");
        } else {
            throw runtime::error::Error("invalid command: " + command);
        }
    }
}

void AIWorkerMain::sendError(const std::string& error) {
    send(ConcurrencyWorkerNode::CHANNEL_ID, Value(std::string(ConcurrencyWorkerNode::ERROR_COMMAND_ID)),
         SharingMode::Copy());
    send(ConcurrencyWorkerNode::CHANNEL_ID, Value(error), SharingMode::Serialize());
}

void AIWorkerMain::forgetJob() {
    _gameModel.reset();
    _aiDecision.reset();
    _playerColor.reset();
}

}  // namespace tavimore
