#pragma once

#include <memory>
#include <optional>
#include <string>

#include "quandrel/concurrency/WorkerNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace runtime {
class ClassInfo;
}
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}

namespace tavimore::concurrency {

// The main side of the computer players' background worker, the child
// "ConcurrencyWorker" of an async provider. Joining the scene starts the
// worker program (AIWorkerMain unless another program class is given) with
// the one channel "comm"; leaving the scene terminates it.
//
// Every command is a text sent as a copy and followed by its payload in the
// serialized form. Main to worker: "gameModel", "aiDecision", "playerColor";
// worker to main: "computedRequests" with the list of requests, or
// "computationError" with the error's text. Replies go to the parent
// provider; nothing here throws out of a message handler: a reply that
// cannot be used is reported to the provider as a worker error, and an
// unknown reply command leaves this node refusing every later message and
// ends the worker.
class ConcurrencyWorkerNode : public quandrel::concurrency::WorkerNode {
    ORVIK_CLASS(ConcurrencyWorkerNode)
public:
    static constexpr const char* CHANNEL_ID = "comm";
    static constexpr const char* GAME_MODEL_COMMAND_ID = "gameModel";
    static constexpr const char* AI_DECISION_COMMAND_ID = "aiDecision";
    static constexpr const char* PLAYER_COLOR_COMMAND_ID = "playerColor";
    static constexpr const char* COMPUTED_REQUESTS_COMMAND_ID = "computedRequests";
    static constexpr const char* ERROR_COMMAND_ID = "computationError";

    ConcurrencyWorkerNode();
    explicit ConcurrencyWorkerNode(const runtime::ClassInfo& program);
    ~ConcurrencyWorkerNode() override;

    // Errors of the channel and the object stream pass through.
    void sendGameModel(const std::shared_ptr<model::GameModelNode>& gameModel);
    void sendAIDecision(const logic::ai::decisions::AIDecisionPtr& aiDecision);
    void sendPlayerColor(const std::shared_ptr<model::PlayerColor>& playerColor);

    // Terminates the worker program when it runs (its end is reported later).
    void stopWorker();

    // The reply command being read, if any.
    const std::optional<std::string>& currentCommand() const noexcept { return _currentCommand; }
    // True once an unknown reply command came.
    bool refusing() const noexcept { return _refusing; }

protected:
    void onWorkerStarted() override;
    void onWorkerTerminated() override;

private:
    void onAddedToScene(quandrel::event::Event& event);
    void onRemovedFromScene(quandrel::event::Event& event);
    void onMessage();
    void sendCommand(const char* command, const runtime::Value& payload);

    const runtime::ClassInfo* _program;
    std::optional<std::string> _currentCommand;
    bool _refusing = false;
};

using ConcurrencyWorkerNodePtr = std::shared_ptr<ConcurrencyWorkerNode>;

}  // namespace tavimore::concurrency
