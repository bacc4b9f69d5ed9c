/*
 * Ties the diplomacy reply request to its decision type through the AIRequestPluginNode template.
 * The overrides supply the steps that depend on the request: building the decision from the live
 * offer, copying its answer back, and refusing when no answer is used.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIRequestPluginNode.h"
#include "tavimore/logic/player/aiplayer/aidecision/DiplomacyReplyAIDecision.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"

namespace tavimore::logic::player::aiplayer {

// The reply to an offered alliance: a decision for the proposing colour; the
// fallback refuses.
class AIPlayerDiplomacyReplyRequestPluginNode
    : public AIRequestPluginNode<request::action::DiplomacyReplyRequest, aidecision::DiplomacyReplyAIDecision> {
    ORVIK_CLASS(AIPlayerDiplomacyReplyRequestPluginNode)
public:
    explicit AIPlayerDiplomacyReplyRequestPluginNode(std::string name = "AIPlayerDiplomacyReplyRequestPluginNode");
    ~AIPlayerDiplomacyReplyRequestPluginNode() override;

protected:
    // Overridden because the decision depends on the offer, namely on who proposes it; live is
    // const, so building the decision cannot alter the request.
    std::shared_ptr<aidecision::DiplomacyReplyAIDecision> decisionFor(
        const request::action::DiplomacyReplyRequest& live) override;
    void copyAnswerFields(const request::action::DiplomacyReplyRequest& head,
                          request::action::DiplomacyReplyRequest& live) override;
    // Must leave a complete reply by itself, since it receives no prepared request to read from.
    void setFallback(request::action::DiplomacyReplyRequest& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
