/*
 * Answers a take-control request by passing the offered hex indexes to a decision and writing the
 * chosen ones back. Offer and choice are separate fields of the request, and AIRequestPluginNode
 * calls the steps that read the one and fill the other.
 */
#include "tavimore/logic/ai/seats/AIPlayerTakeControlRequestPluginNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::seats {

using request::combat::TakeControlRequest;

ORVIK_DEFINE_CLASS(AIPlayerTakeControlRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerTakeControlRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerTakeControlRequestPluginNode>());
                   }))

AIPlayerTakeControlRequestPluginNode::AIPlayerTakeControlRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerTakeControlRequestPluginNode::~AIPlayerTakeControlRequestPluginNode() = default;

std::shared_ptr<ai::decisions::TakeControlAIDecision> AIPlayerTakeControlRequestPluginNode::decisionFor(
    const TakeControlRequest& live) {
    return std::make_shared<ai::decisions::TakeControlAIDecision>(live.hexIndexes());
}

void AIPlayerTakeControlRequestPluginNode::copyAnswerFields(const TakeControlRequest& head, TakeControlRequest& live) {
    // Only the chosen indexes are copied; the offered ones in live remain as the question posed
    // them.
    live.setHexIndexesToAdd(head.hexIndexesToAdd());
}

void AIPlayerTakeControlRequestPluginNode::setFallback(TakeControlRequest& live) {
    // A new empty list replaces any earlier choice, so the answer is an explicit "no hexes" and
    // not an unset field.
    live.setHexIndexesToAdd(orvik::collection::ArrayList::create());
}

}  // namespace tavimore::logic::ai::seats
