#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::cleanup {
class CleanupPopulationRequest;
}

namespace tavimore::logic::player::aiplayer {

// Where returned population cubes go: a decision for the population and
// orbital counts; the fallback places none.
class AIPlayerCleanupPopulationRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerCleanupPopulationRequestPluginNode)
public:
    explicit AIPlayerCleanupPopulationRequestPluginNode(
        std::string name = "AIPlayerCleanupPopulationRequestPluginNode");
    ~AIPlayerCleanupPopulationRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::cleanup::CleanupPopulationRequest> cleanupPopulationRequest()
        const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
