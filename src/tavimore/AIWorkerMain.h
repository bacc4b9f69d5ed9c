#pragma once

#include <memory>

#include "quandrel/concurrency/BackgroundProcess.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::concurrency {
class ConcurrencyProviderNode;
}

namespace tavimore {

// The computer players' worker program: on the worker's thread it builds a
// scene of its own with an in-place concurrency provider and serves one job
// at a time over the channel "comm": it receives "gameModel", "aiDecision"
// and "playerColor" (in any order, each followed by its payload), computes
// the decision on the model read from the channel, its own copy, and
// answers "computedRequests" with the provider's list.
//
// A decision that fails is answered "computationError" with the error's
// text and the program serves the next job. A job's messages out of place (a
// command twice, an unknown command, a payload of the wrong kind or one that
// cannot be read) are answered the same way and then end the program, since
// the messages that follow can no longer be told apart. Made outside a
// worker it does nothing.
class AIWorkerMain : public quandrel::concurrency::BackgroundProcess {
    ORVIK_CLASS(AIWorkerMain)
public:
    AIWorkerMain();
    ~AIWorkerMain() override;

protected:
    void run() override;

private:
    // Receives one job's three parts; protocol errors are thrown.
    void receiveJob();
    void serveJob(concurrency::ConcurrencyProviderNode& provider);
    void sendError(const std::string& error);
    void forgetJob();

    std::shared_ptr<model::GameModelNode> _gameModel;
    logic::ai::decisions::AIDecisionPtr _aiDecision;
    std::shared_ptr<model::PlayerColor> _playerColor;
};

}  // namespace tavimore
