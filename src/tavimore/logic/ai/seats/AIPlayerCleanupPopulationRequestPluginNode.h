/*
 * Declares the seat's plugin for population cleanup requests, which adds three typed steps to
 * AIRequestPluginNode and inherits the matching and casting of requests from it.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/CleanupPopulationAIDecision.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"

namespace tavimore::logic::ai::seats {

// Where returned population cubes go: a decision for the population and
// orbital counts; the fallback places none.
class AIPlayerCleanupPopulationRequestPluginNode
    : public AIRequestPluginNode<request::cleanup::CleanupPopulationRequest, ai::decisions::CleanupPopulationAIDecision> {
    ORVIK_CLASS(AIPlayerCleanupPopulationRequestPluginNode)
public:
    // The default name lets the registered creator build the plugin without arguments.
    explicit AIPlayerCleanupPopulationRequestPluginNode(
        std::string name = "AIPlayerCleanupPopulationRequestPluginNode");
    ~AIPlayerCleanupPopulationRequestPluginNode() override;

protected:
    // Reached through createDecision, whose reference cast throws on a request of another class,
    // so live has the right type here.
    std::shared_ptr<ai::decisions::CleanupPopulationAIDecision> decisionFor(
        const request::cleanup::CleanupPopulationRequest& live) override;
    // The queued answer in head is only read; live is the request that receives the fields.
    void copyAnswerFields(const request::cleanup::CleanupPopulationRequest& head,
                          request::cleanup::CleanupPopulationRequest& live) override;
    void setFallback(request::cleanup::CleanupPopulationRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
