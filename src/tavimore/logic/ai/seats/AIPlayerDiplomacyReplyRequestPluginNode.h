/*
 * Declares the plugin that lets a computer seat reply to diplomacy requests, with
 * AIRequestPluginNode doing the matching and casting around its three typed steps.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/DiplomacyReplyAIDecision.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"

namespace tavimore::logic::ai::seats {

// The reply to an offered alliance: a decision for the proposing colour; the
// fallback refuses.
class AIPlayerDiplomacyReplyRequestPluginNode
    : public AIRequestPluginNode<request::action::DiplomacyReplyRequest, ai::decisions::DiplomacyReplyAIDecision> {
    ORVIK_CLASS(AIPlayerDiplomacyReplyRequestPluginNode)
public:
    // The default argument is what allows creation without a name, both in the registered creator
    // and in the seat's constructor.
    explicit AIPlayerDiplomacyReplyRequestPluginNode(std::string name = "AIPlayerDiplomacyReplyRequestPluginNode");
    ~AIPlayerDiplomacyReplyRequestPluginNode() override;

protected:
    std::shared_ptr<ai::decisions::DiplomacyReplyAIDecision> decisionFor(
        const request::action::DiplomacyReplyRequest& live) override;
    // A field added to the reply must also be copied here, or a computed value for it never
    // reaches live.
    void copyAnswerFields(const request::action::DiplomacyReplyRequest& head,
                          request::action::DiplomacyReplyRequest& live) override;
    void setFallback(request::action::DiplomacyReplyRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
