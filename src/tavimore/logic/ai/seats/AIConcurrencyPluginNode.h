#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/seats/AIPlayerPluginNode.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::concurrency {
class ConcurrencyProviderNode;
}

namespace tavimore::logic::ai::seats {

// The base of the plugins that think: a request of the plugin's class is
// answered from the head of the seat's queue (its answer fields copied into
// the live request, whose in-fields stay the game's); with an empty queue a
// new decision is made from the live request and handed, with the live
// model, to "GameRoot://ConcurrencyProvider".
//
// In place the provider reports inside startSimulation, so the plugin asks
// the seat to search again and answers from the queue at once; with the
// worker the plugin pauses the arbiter and resumes it ("paused - resuming")
// when the provider reports. While the worker has not started the plugin
// pauses until the provider is initialized, and the request is sent again.
// One computation per activation: a started one is never started twice.
//
// Nothing hangs: a computation that gives nothing the live request can take
// (no answer, or a head of another class) is traced and answered with the
// plugin's fallback; a stale head of another class (left from an earlier
// turn) is never taken, the queue is emptied and the decision computed again.
class AIConcurrencyPluginNode : public AIPlayerPluginNode {
    ORVIK_CLASS(AIConcurrencyPluginNode)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

    explicit AIConcurrencyPluginNode(std::string name = "AIConcurrencyPluginNode");
    ~AIConcurrencyPluginNode() override;

    std::shared_ptr<concurrency::ConcurrencyProviderNode> concurrencyProvider() const noexcept {
        return _concurrencyProvider.lock();
    }
    // A computation was started in this activation.
    bool simulationStarted() const noexcept { return _simulationStarted; }

    runtime::Value processRequest() override;
    // Clears the started mark and lets go of the provider's events.
    void deactivate() override;

protected:
    // The decision for the live request. Plain error "this method has to be
    // implemented by a subclass" here.
    virtual ai::decisions::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live);
    // Copies the answer fields of the queued head into the live request
    // (lists and maps shared, not copied). The same plain error here.
    virtual void copyAnswer(const quandrel::arbiter::request::Request& head,
                            quandrel::arbiter::request::Request& live);
    // Sets the answer when nothing usable was computed: the live request with
    // empty lists, as it was asked. Nothing here.
    virtual void fallBack(quandrel::arbiter::request::Request& live);

private:
    void onInitialized();
    void onFinished();
    void stopListening();
    void resumeOwnPause();

    std::weak_ptr<concurrency::ConcurrencyProviderNode> _concurrencyProvider;
    bool _simulationStarted = false;
    // The provider reported the computation this activation started.
    bool _resultArrived = false;
    // This plugin's pause of the arbiter is open (it resumes only its own).
    bool _paused = false;
};

}  // namespace tavimore::logic::ai::seats
