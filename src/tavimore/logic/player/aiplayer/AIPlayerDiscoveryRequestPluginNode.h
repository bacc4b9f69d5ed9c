#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::discovery {
class DiscoveryRequest;
}

namespace tavimore::logic::player::aiplayer {

// Whether to take a discovery's reward: a decision for one discovery; the
// fallback keeps the tile.
class AIPlayerDiscoveryRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerDiscoveryRequestPluginNode)
public:
    explicit AIPlayerDiscoveryRequestPluginNode(std::string name = "AIPlayerDiscoveryRequestPluginNode");
    ~AIPlayerDiscoveryRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::discovery::DiscoveryRequest> discoveryRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
