#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::action {
class DiplomacyReplyRequest;
}

namespace tavimore::logic::player::aiplayer {

// The reply to an offered alliance: a decision for the proposing colour; the
// fallback refuses.
class AIPlayerDiplomacyReplyRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerDiplomacyReplyRequestPluginNode)
public:
    explicit AIPlayerDiplomacyReplyRequestPluginNode(std::string name = "AIPlayerDiplomacyReplyRequestPluginNode");
    ~AIPlayerDiplomacyReplyRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::action::DiplomacyReplyRequest> diplomacyReplyRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
