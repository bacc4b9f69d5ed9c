/*
 * Declares the plugin for take-control requests, which fills in the three typed steps of
 * AIRequestPluginNode and inherits the rest of the handling.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/TakeControlAIDecision.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"

namespace tavimore::logic::ai::seats {

// Which won hexes to take control of: a decision for the offered hexes; the
// fallback takes none.
class AIPlayerTakeControlRequestPluginNode
    : public AIRequestPluginNode<request::combat::TakeControlRequest, ai::decisions::TakeControlAIDecision> {
    ORVIK_CLASS(AIPlayerTakeControlRequestPluginNode)
public:
    explicit AIPlayerTakeControlRequestPluginNode(std::string name = "AIPlayerTakeControlRequestPluginNode");
    ~AIPlayerTakeControlRequestPluginNode() override;

protected:
    // The returned decision is passed on by createDecision as a general AIDecisionPtr, so the
    // concrete type matters only up to that point.
    std::shared_ptr<ai::decisions::TakeControlAIDecision> decisionFor(
        const request::combat::TakeControlRequest& live) override;
    // Both parameters have the same class, so mind the order: head is the source and live the
    // target.
    void copyAnswerFields(const request::combat::TakeControlRequest& head,
                          request::combat::TakeControlRequest& live) override;
    void setFallback(request::combat::TakeControlRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
