/*
 * Answers for an AI player whether to claim a discovery. createDecision makes the decision,
 * copyAnswer carries its yes or no to the live request, and fallBack answers no. The whole answer
 * is one boolean, so nothing else on the live request changes.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerDiscoveryRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/DiscoveryAIDecision.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

namespace tavimore::logic::player::aiplayer {

using request::discovery::DiscoveryRequest;

ORVIK_DEFINE_CLASS(AIPlayerDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerDiscoveryRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerDiscoveryRequestPluginNode>());
                   }))

AIPlayerDiscoveryRequestPluginNode::AIPlayerDiscoveryRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerDiscoveryRequestPluginNode::~AIPlayerDiscoveryRequestPluginNode() = default;

bool AIPlayerDiscoveryRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<DiscoveryRequest>(request) != nullptr;
}

// Casts the current request anew on each call; it is null if that request is not a discovery.
std::shared_ptr<DiscoveryRequest> AIPlayerDiscoveryRequestPluginNode::discoveryRequest() const {
    return std::dynamic_pointer_cast<DiscoveryRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerDiscoveryRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request&) {
    // The count is fixed at 1 and the request is not read, so every request handled here is
    // decided as a single discovery.
    return std::make_shared<aidecision::DiscoveryAIDecision>(1);
}

void AIPlayerDiscoveryRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                    quandrel::arbiter::request::Request& live) {
    // Both casts throw std::bad_cast on a wrong type, so the setter runs only when both requests
    // are discoveries.
    dynamic_cast<DiscoveryRequest&>(live).setGetDiscovery(dynamic_cast<const DiscoveryRequest&>(head).getDiscovery());
}

void AIPlayerDiscoveryRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    dynamic_cast<DiscoveryRequest&>(live).setGetDiscovery(false);
}

}  // namespace tavimore::logic::player::aiplayer
