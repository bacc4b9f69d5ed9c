/*
 * Declares the plugin that ties the bankruptcy request to its AI decision through the two template
 * arguments. The subclass supplies only the field handling, for a computed answer and for the
 * fallback.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/BankruptcyAIDecision.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"

namespace tavimore::logic::ai::seats {

// Which sectors to give up when the upkeep cannot be paid; the fallback
// gives up none.
class AIPlayerBankruptcyRequestPluginNode
    : public AIRequestPluginNode<request::upkeep::BankruptcyRequest, ai::decisions::BankruptcyAIDecision> {
    ORVIK_CLASS(AIPlayerBankruptcyRequestPluginNode)
public:
    explicit AIPlayerBankruptcyRequestPluginNode(std::string name = "AIPlayerBankruptcyRequestPluginNode");
    ~AIPlayerBankruptcyRequestPluginNode() override;

protected:
    // The queued head is read-only here; only the live request is written, and fields not copied
    // keep the values it was asked with.
    void copyAnswerFields(const request::upkeep::BankruptcyRequest& head,
                          request::upkeep::BankruptcyRequest& live) override;
    void setFallback(request::upkeep::BankruptcyRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
