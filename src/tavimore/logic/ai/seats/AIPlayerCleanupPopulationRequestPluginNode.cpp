/*
 * Connects population cleanup requests to their decision through the three hooks of
 * AIRequestPluginNode. Two counts go into the decision, and a map from resource type to number
 * comes back as the answer.
 */
#include "tavimore/logic/ai/seats/AIPlayerCleanupPopulationRequestPluginNode.h"

#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::seats {

using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(AIPlayerCleanupPopulationRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerCleanupPopulationRequestPluginNode",
                   AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerCleanupPopulationRequestPluginNode>());
                   }))

AIPlayerCleanupPopulationRequestPluginNode::AIPlayerCleanupPopulationRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerCleanupPopulationRequestPluginNode::~AIPlayerCleanupPopulationRequestPluginNode() = default;

std::shared_ptr<ai::decisions::CleanupPopulationAIDecision> AIPlayerCleanupPopulationRequestPluginNode::decisionFor(
    const CleanupPopulationRequest& live) {
    // Keep the argument order, population before orbital, as both values are counts and easily
    // swapped.
    return std::make_shared<ai::decisions::CleanupPopulationAIDecision>(live.populationCount(), live.orbitalCount());
}

void AIPlayerCleanupPopulationRequestPluginNode::copyAnswerFields(const CleanupPopulationRequest& head,
                                                                  CleanupPopulationRequest& live) {
    // The targets are the whole answer; the counts in the live request belong to the question and
    // are left alone.
    live.setPopulationTargets(head.populationTargets());
}

void AIPlayerCleanupPopulationRequestPluginNode::setFallback(CleanupPopulationRequest& live) {
    // An empty map is set explicitly, so the answer names no resource type whatever targets the
    // live request held before.
    live.setPopulationTargets(orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create());
}

}  // namespace tavimore::logic::ai::seats
