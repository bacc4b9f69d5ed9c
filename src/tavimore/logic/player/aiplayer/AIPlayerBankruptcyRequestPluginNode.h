#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::upkeep {
class BankruptcyRequest;
}

namespace tavimore::logic::player::aiplayer {

// Which sectors to give up when the upkeep cannot be paid; the fallback
// gives up none.
class AIPlayerBankruptcyRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerBankruptcyRequestPluginNode)
public:
    explicit AIPlayerBankruptcyRequestPluginNode(std::string name = "AIPlayerBankruptcyRequestPluginNode");
    ~AIPlayerBankruptcyRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::upkeep::BankruptcyRequest> bankruptcyRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
