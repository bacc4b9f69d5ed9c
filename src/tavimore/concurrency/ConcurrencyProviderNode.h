#pragma once

#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}

namespace tavimore::concurrency {

class ConcurrencyProviderEvent;

// The node "ConcurrencyProvider" that runs computer decisions. This base
// runs them in place, on the calling thread, inside its child sandbox root
// (an AIGameRootNode with its own StandardGameRules, its AI helper and at
// most one model copy at a time), so nothing a decision does reaches the
// live game.
//
// The seat's contract: while initialized() is false, wait for
// "concurrencyInitializedConcurrencyProviderEvent"; per decision, listen for
// "concurrencyFinishedConcurrencyProviderEvent", call cloneGameModel with the
// live model and then startSimulation, and ask nothing else until the
// finished event. Then computedRequests holds the decision's answers in
// order until the next startSimulation empties it. In place the finished
// event arrives inside startSimulation, before it returns.
class ConcurrencyProviderNode : public quandrel::core::ContainerNode {
    ORVIK_CLASS(ConcurrencyProviderNode)
public:
    using Requests = logic::ai::decisions::AIDecision::Requests;

    explicit ConcurrencyProviderNode(std::string name = "ConcurrencyProvider");
    ~ConcurrencyProviderNode() override;

    bool initialized() const noexcept { return _initialized; }
    const std::shared_ptr<Requests>& computedRequests() const noexcept { return _computedRequests; }
    // The sandbox root, an AIGameRootNode.
    const std::shared_ptr<quandrel::core::ContainerNode>& innerRoot() const noexcept { return _innerRoot; }

    // In place: the inner root's model becomes a direct copy of the given
    // one (orvik::object::DirectCopy: what a stream round trip gives, made
    // without a document); the former copy leaves. The null-reference type
    // error for null.
    virtual void cloneGameModel(const std::shared_ptr<model::GameModelNode>& gameModel);
    // The given model itself becomes the inner root's model (the former one
    // leaves), for a model that is a copy already and that nobody else
    // changes: the worker's, read from the channel. The null-reference type
    // error for null.
    void adoptGameModel(const std::shared_ptr<model::GameModelNode>& gameModel);
    // In place: empties computedRequests, computes the decision for the
    // colour's player on the copy and dispatches the finished event. The
    // null-reference type error without a decision or a copy; the decision's
    // own errors pass through (computedRequests then stays empty).
    virtual void startSimulation(const logic::ai::decisions::AIDecisionPtr& aiDecision,
                                 const std::shared_ptr<model::PlayerColor>& playerColor);

protected:
    void setInitialized(bool initialized) noexcept { _initialized = initialized; }
    // The in-place computation, for subclasses that fall back to it.
    void computeInPlace(const logic::ai::decisions::AIDecisionPtr& aiDecision,
                        const std::shared_ptr<model::PlayerColor>& playerColor);
    void dispatchInitialized();
    void dispatchFinished();

private:
    std::shared_ptr<ConcurrencyProviderEvent> eventFor(const std::shared_ptr<ConcurrencyProviderEvent>& own);

    bool _initialized = true;
    std::shared_ptr<quandrel::core::ContainerNode> _innerRoot;
    std::shared_ptr<Requests> _computedRequests;
    std::shared_ptr<ConcurrencyProviderEvent> _initializedEvent;
    std::shared_ptr<ConcurrencyProviderEvent> _finishedEvent;
};

using ConcurrencyProviderNodePtr = std::shared_ptr<ConcurrencyProviderNode>;

}  // namespace tavimore::concurrency
