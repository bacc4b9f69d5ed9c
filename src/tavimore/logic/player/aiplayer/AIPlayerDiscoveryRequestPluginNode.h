/*
 * Connects the discovery request with its decision type by way of the AIRequestPluginNode
 * template. What remains for this class is to create the decision, copy the one answer it gives,
 * and set a default answer.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIRequestPluginNode.h"
#include "tavimore/logic/player/aiplayer/aidecision/DiscoveryAIDecision.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

namespace tavimore::logic::player::aiplayer {

// Whether to take a discovery's reward: a decision for one discovery; the
// fallback keeps the tile.
class AIPlayerDiscoveryRequestPluginNode
    : public AIRequestPluginNode<request::discovery::DiscoveryRequest, aidecision::DiscoveryAIDecision> {
    ORVIK_CLASS(AIPlayerDiscoveryRequestPluginNode)
public:
    explicit AIPlayerDiscoveryRequestPluginNode(std::string name = "AIPlayerDiscoveryRequestPluginNode");
    ~AIPlayerDiscoveryRequestPluginNode() override;

protected:
    // An override is needed because the decision is built with an argument that the template's
    // parameters do not carry.
    std::shared_ptr<aidecision::DiscoveryAIDecision> decisionFor(
        const request::discovery::DiscoveryRequest& live) override;
    // The prepared request is const and the live one is not, so the answer can flow in one
    // direction only.
    void copyAnswerFields(const request::discovery::DiscoveryRequest& head,
                          request::discovery::DiscoveryRequest& live) override;
    void setFallback(request::discovery::DiscoveryRequest& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
