/*
 * Answers a discovery request with a single flag, taken either from a computed answer or from a
 * fixed refusal. AIRequestPluginNode casts the requests and calls the three steps defined here.
 */
#include "tavimore/logic/ai/seats/AIPlayerDiscoveryRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::seats {

using request::discovery::DiscoveryRequest;

ORVIK_DEFINE_CLASS(AIPlayerDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerDiscoveryRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerDiscoveryRequestPluginNode>());
                   }))

AIPlayerDiscoveryRequestPluginNode::AIPlayerDiscoveryRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerDiscoveryRequestPluginNode::~AIPlayerDiscoveryRequestPluginNode() = default;

std::shared_ptr<ai::decisions::DiscoveryAIDecision> AIPlayerDiscoveryRequestPluginNode::decisionFor(
    const DiscoveryRequest&) {
    // The count is fixed at 1 and the request goes unread, since one request stands for one
    // discovery.
    return std::make_shared<ai::decisions::DiscoveryAIDecision>(1);
}

void AIPlayerDiscoveryRequestPluginNode::copyAnswerFields(const DiscoveryRequest& head, DiscoveryRequest& live) {
    // The flag is the only field taken from the computed answer; everything else in live stays as
    // asked.
    live.setGetDiscovery(head.getDiscovery());
}

void AIPlayerDiscoveryRequestPluginNode::setFallback(DiscoveryRequest& live) {
    live.setGetDiscovery(false);
}

}  // namespace tavimore::logic::ai::seats
