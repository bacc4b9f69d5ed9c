/*
 * Binds the bankruptcy request type to its decision type through the AIRequestPluginNode template,
 * leaving only the request-specific steps to be written here. One override carries a computed
 * answer over to the live request, the other fills in an answer when there is none to carry.
 */
#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIRequestPluginNode.h"
#include "tavimore/logic/player/aiplayer/aidecision/BankruptcyAIDecision.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"

namespace tavimore::logic::player::aiplayer {

// Which sectors to give up when the upkeep cannot be paid; the fallback
// gives up none.
class AIPlayerBankruptcyRequestPluginNode
    : public AIRequestPluginNode<request::upkeep::BankruptcyRequest, aidecision::BankruptcyAIDecision> {
    ORVIK_CLASS(AIPlayerBankruptcyRequestPluginNode)
public:
    explicit AIPlayerBankruptcyRequestPluginNode(std::string name = "AIPlayerBankruptcyRequestPluginNode");
    ~AIPlayerBankruptcyRequestPluginNode() override;

protected:
    // Takes both requests already typed, so an override needs no casts; head is read only and live
    // is the one changed.
    void copyAnswerFields(const request::upkeep::BankruptcyRequest& head,
                          request::upkeep::BankruptcyRequest& live) override;
    void setFallback(request::upkeep::BankruptcyRequest& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
