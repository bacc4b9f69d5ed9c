/*
 * Places population returned during cleanup for an AI player. createDecision reads the amounts
 * from the live request, copyAnswer brings the resulting targets back to it, and fallBack writes
 * an empty set of targets instead. The targets map resource types to numbers and are the only part
 * of the live request that these steps change.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerCleanupPopulationRequestPluginNode.h"

#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/CleanupPopulationAIDecision.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::aiplayer {

using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(AIPlayerCleanupPopulationRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerCleanupPopulationRequestPluginNode",
                   AIConcurrencyPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerCleanupPopulationRequestPluginNode>());
                   }))

AIPlayerCleanupPopulationRequestPluginNode::AIPlayerCleanupPopulationRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerCleanupPopulationRequestPluginNode::~AIPlayerCleanupPopulationRequestPluginNode() = default;

// Tests the type alone; the counts in the request play no part in whether it is accepted.
bool AIPlayerCleanupPopulationRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<CleanupPopulationRequest>(request) != nullptr;
}

// Gives a typed view of the node's current request, sharing ownership with it rather than making a
// copy.
std::shared_ptr<CleanupPopulationRequest> AIPlayerCleanupPopulationRequestPluginNode::cleanupPopulationRequest()
    const {
    return std::dynamic_pointer_cast<CleanupPopulationRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerCleanupPopulationRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request& live) {
    // The reference cast throws std::bad_cast for any other request type, so a wrong request fails
    // here before a decision exists.
    const auto& cleanup = dynamic_cast<const CleanupPopulationRequest&>(live);
    // Population and orbital counts are passed separately, in that order, and not as one sum.
    return std::make_shared<aidecision::CleanupPopulationAIDecision>(cleanup.populationCount(),
                                                                     cleanup.orbitalCount());
}

void AIPlayerCleanupPopulationRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                            quandrel::arbiter::request::Request& live) {
    // Replaces the whole map and does not merge it, so targets already on the live request do not
    // add to the new ones.
    dynamic_cast<CleanupPopulationRequest&>(live).setPopulationTargets(
        dynamic_cast<const CleanupPopulationRequest&>(head).populationTargets());
}

void AIPlayerCleanupPopulationRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    // An empty map names no resource type at all, which differs from a map holding types with a
    // count of zero.
    dynamic_cast<CleanupPopulationRequest&>(live).setPopulationTargets(
        orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create());
}

}  // namespace tavimore::logic::player::aiplayer
