/*
 * Computes a decision against a private copy of the game held under a sandbox root, then announces
 * the result. cloneGameModel puts a fresh copy there; computeInPlace looks up model, rules and
 * helper under that root, runs the decision and gathers its requests; dispatchFinished tells the
 * listeners. The two event objects are made once and reused through eventFor.
 */
#include "tavimore/concurrency/ConcurrencyProviderNode.h"

#include <utility>

#include "orvik/object/DirectCopy.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::concurrency {

using logic::RulesSupport;
using logic::ai::helper::AIConfig;
using logic::ai::decisions::AIDecisionPtr;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(ConcurrencyProviderNode, "com.veltrane.concurrency::ConcurrencyProviderNode",
                   quandrel::core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<ConcurrencyProviderNode>()); }))

namespace {

// The sandbox root is a game root, a layer above the concurrency: made
// through its registered name, which never changes.
std::shared_ptr<quandrel::core::ContainerNode> createSandboxRoot() {
    auto root = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(
        runtime::ClassRegistry::instance().get("com.veltrane::AIGameRootNode").create());
    if (!root) RulesSupport::throwNullReference();
    return root;
}
}  // namespace

ConcurrencyProviderNode::ConcurrencyProviderNode(std::string name)
    : ContainerNode(std::move(name)),
      _innerRoot(createSandboxRoot()),
      _computedRequests(Requests::create()),
      _initializedEvent(
          std::make_shared<ConcurrencyProviderEvent>(ConcurrencyProviderEvent::CONCURRENCY_INITIALIZED)),
      _finishedEvent(std::make_shared<ConcurrencyProviderEvent>(ConcurrencyProviderEvent::CONCURRENCY_FINISHED)) {
    _innerRoot->addNode(Node::create<logic::StandardGameRules>());
    addNode(_innerRoot);
}

ConcurrencyProviderNode::~ConcurrencyProviderNode() = default;

void ConcurrencyProviderNode::cloneGameModel(const std::shared_ptr<model::GameModelNode>& gameModel) {
    RulesSupport::present(gameModel);
    // What a stream round trip gives, without the document: the copy stays
    // on this thread.
    auto copy = orvik::object::DirectCopy::copyAs(gameModel);
    if (!copy) RulesSupport::throwNullReference();
    adoptGameModel(copy);
}

void ConcurrencyProviderNode::adoptGameModel(const std::shared_ptr<model::GameModelNode>& gameModel) {
    // Checked before the former model leaves, so a null leaves the sandbox as it was.
    RulesSupport::present(gameModel);
    // computeInPlace finds the model by its class alone, so a former one left beside the new could
    // be taken for it.
    if (auto former = _innerRoot->getNodeByClass<model::GameModelNode>()) {
        _innerRoot->removeNode(former);
    }
    _innerRoot->addNode(gameModel);
}

void ConcurrencyProviderNode::startSimulation(const AIDecisionPtr& aiDecision,
                                              const std::shared_ptr<model::PlayerColor>& playerColor) {
    // The copy is not renewed here: a second call without cloneGameModel computes on the model as
    // the former decision left it.
    computeInPlace(aiDecision, playerColor);
}

void ConcurrencyProviderNode::computeInPlace(const AIDecisionPtr& aiDecision,
                                             const std::shared_ptr<model::PlayerColor>& playerColor) {
    // Emptied before the checks and filled only after compute returns, so an error on the way
    // leaves no answers of an earlier decision.
    _computedRequests->clear();
    auto& decision = RulesSupport::present(aiDecision);
    auto gameModel = _innerRoot->getNodeByClass<model::GameModelNode>();
    auto gameRules = _innerRoot->getNodeByClass<logic::GameRulesNode>();
    auto aiHelper = _innerRoot->getNodeByClass<logic::ai::helper::AIHelperNode>();
    if (!gameModel || !gameRules || !aiHelper) RulesSupport::throwNullReference();
    // The player is looked up in the copy, not in the live game, so what the decision does to it
    // stays in the sandbox.
    auto player = RulesSupport::playerModelFor(playerColor, *gameModel);
    decision.compute(player, AIConfig(gameModel, gameRules, aiHelper));
    _computedRequests->addAll(*decision.computedRequests());
    dispatchFinished();
}

std::shared_ptr<ConcurrencyProviderEvent> ConcurrencyProviderNode::eventFor(
    const std::shared_ptr<ConcurrencyProviderEvent>& own) {
    // A finished listener may start the next decision, whose own finished event is then dispatched
    // inside the first. With decisions A and B, A uses the kept event and B, finding it still
    // dispatching, gets a new one of the same type.
    if (own->isDispatching()) return std::make_shared<ConcurrencyProviderEvent>(own->type());
    own->reset();
    return own;
}

void ConcurrencyProviderNode::dispatchInitialized() {
    auto event = eventFor(_initializedEvent);
    dispatchEvent(*event);
}

void ConcurrencyProviderNode::dispatchFinished() {
    // The local pointer keeps a newly made event alive until the dispatch ends; nothing else here
    // owns it.
    auto event = eventFor(_finishedEvent);
    dispatchEvent(*event);
}

}  // namespace tavimore::concurrency
