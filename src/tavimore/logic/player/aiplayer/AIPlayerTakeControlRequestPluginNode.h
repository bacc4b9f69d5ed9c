/*
 * Binds the shared request plugin base to one request type and one decision type through its
 * template arguments. The three protected overrides supply the parts that differ per request:
 * building the decision, moving an answer across, and answering without one.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIRequestPluginNode.h"
#include "tavimore/logic/player/aiplayer/aidecision/TakeControlAIDecision.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"

namespace tavimore::logic::player::aiplayer {

// Which won hexes to take control of: a decision for the offered hexes; the
// fallback takes none.
class AIPlayerTakeControlRequestPluginNode
    : public AIRequestPluginNode<request::combat::TakeControlRequest, aidecision::TakeControlAIDecision> {
    ORVIK_CLASS(AIPlayerTakeControlRequestPluginNode)
public:
    explicit AIPlayerTakeControlRequestPluginNode(std::string name = "AIPlayerTakeControlRequestPluginNode");
    ~AIPlayerTakeControlRequestPluginNode() override;

protected:
    // Reads the live request without changing it; the shared pointer lets the decision outlive
    // this call.
    std::shared_ptr<aidecision::TakeControlAIDecision> decisionFor(
        const request::combat::TakeControlRequest& live) override;
    // Only live is written; head is the const source of the answer.
    void copyAnswerFields(const request::combat::TakeControlRequest& head,
                          request::combat::TakeControlRequest& live) override;
    void setFallback(request::combat::TakeControlRequest& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
