/*
 * Declares the plugin for discovery requests, a thin typed layer over AIRequestPluginNode that
 * adds no state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/DiscoveryAIDecision.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

namespace tavimore::logic::ai::seats {

// Whether to take a discovery's reward: a decision for one discovery; the
// fallback keeps the tile.
class AIPlayerDiscoveryRequestPluginNode
    : public AIRequestPluginNode<request::discovery::DiscoveryRequest, ai::decisions::DiscoveryAIDecision> {
    ORVIK_CLASS(AIPlayerDiscoveryRequestPluginNode)
public:
    explicit AIPlayerDiscoveryRequestPluginNode(std::string name = "AIPlayerDiscoveryRequestPluginNode");
    ~AIPlayerDiscoveryRequestPluginNode() override;

protected:
    // The override must keep the exact Req parameter type of the template, although the
    // implementation does not use the request.
    std::shared_ptr<ai::decisions::DiscoveryAIDecision> decisionFor(
        const request::discovery::DiscoveryRequest& live) override;
    void copyAnswerFields(const request::discovery::DiscoveryRequest& head,
                          request::discovery::DiscoveryRequest& live) override;
    // Needs nothing but the live request, so it can answer even when no decision produced a
    // result.
    void setFallback(request::discovery::DiscoveryRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
