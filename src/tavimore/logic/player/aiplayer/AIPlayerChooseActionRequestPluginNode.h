#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::action {
class ChooseActionRequest;
}

namespace tavimore::logic::player::aiplayer {

// The action of a turn: a decision with the seat's ship set and upgrade
// schedule factories, which also predicts the follow-up requests of the
// chosen action. The fallback passes (or, with no pass offered, takes the
// last action offered).
class AIPlayerChooseActionRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerChooseActionRequestPluginNode)
public:
    explicit AIPlayerChooseActionRequestPluginNode(std::string name = "AIPlayerChooseActionRequestPluginNode");
    ~AIPlayerChooseActionRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::action::ChooseActionRequest> chooseActionRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
