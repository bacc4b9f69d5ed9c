#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"

namespace runtime {
class ClassInfo;
}

namespace tavimore::concurrency {

class ConcurrencyWorkerNode;

// A provider that computes each decision in the background worker of its
// child "ConcurrencyWorker": cloneGameModel sends the model, startSimulation
// the decision and the colour and returns at once; the reply fills
// computedRequests and the finished event follows, on the main thread. It is
// initialized once the worker runs.
//
// Nothing waits for ever: when the worker answers with an error, answers
// badly, or is gone while a decision is out, the provider writes a trace line
// and computes that decision in place (in its own sandbox root, from the
// live model it was given, which the paused game has left as it was); once
// the worker is gone or could not start, every later decision is computed in
// place inside startSimulation.
class AsyncConcurrencyProviderNode : public ConcurrencyProviderNode {
    ORVIK_CLASS(AsyncConcurrencyProviderNode)
public:
    AsyncConcurrencyProviderNode();
    // The worker program class (a BackgroundProcess made without arguments).
    explicit AsyncConcurrencyProviderNode(const runtime::ClassInfo& program,
                                          std::string name = "ConcurrencyProvider");
    ~AsyncConcurrencyProviderNode() override;

    void cloneGameModel(const std::shared_ptr<model::GameModelNode>& gameModel) override;
    void startSimulation(const logic::ai::decisions::AIDecisionPtr& aiDecision,
                         const std::shared_ptr<model::PlayerColor>& playerColor) override;

    const std::shared_ptr<ConcurrencyWorkerNode>& workerNode() const noexcept { return _workerNode; }
    // A decision was sent and its reply has not come.
    bool awaitingReply() const noexcept { return _awaitingReply; }
    // The worker runs and is trusted with decisions.
    bool workerAvailable() const noexcept { return _workerAvailable; }

    // From the worker node, on the main thread.
    void receiveComputedRequests(const std::shared_ptr<Requests>& requests);
    void receiveWorkerError(const std::string& error);
    void workerStarted();
    void workerGone();
    void workerNotStarted(const std::string& error);

private:
    void onRemovedFromScene(quandrel::event::Event& event);
    void computeFallback(const std::string& reason);
    void forgetJob();

    std::shared_ptr<ConcurrencyWorkerNode> _workerNode;
    bool _workerAvailable = false;
    bool _awaitingReply = false;
    // The job's inputs, kept for the in-place fallback until the job ends.
    std::shared_ptr<model::GameModelNode> _jobModel;
    logic::ai::decisions::AIDecisionPtr _jobDecision;
    std::shared_ptr<model::PlayerColor> _jobColor;
};

}  // namespace tavimore::concurrency
