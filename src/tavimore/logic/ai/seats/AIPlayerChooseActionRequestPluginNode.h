#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/ChooseActionAIDecision.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"

namespace tavimore::logic::ai::seats {

// The action of a turn: a decision with the seat's ship set and upgrade
// schedule factories, which also predicts the follow-up requests of the
// chosen action. The fallback passes (or, with no pass offered, takes the
// last action offered).
class AIPlayerChooseActionRequestPluginNode
    : public AIRequestPluginNode<request::action::ChooseActionRequest, ai::decisions::ChooseActionAIDecision> {
    ORVIK_CLASS(AIPlayerChooseActionRequestPluginNode)
public:
    explicit AIPlayerChooseActionRequestPluginNode(std::string name = "AIPlayerChooseActionRequestPluginNode");
    ~AIPlayerChooseActionRequestPluginNode() override;

protected:
    std::shared_ptr<ai::decisions::ChooseActionAIDecision> decisionFor(
        const request::action::ChooseActionRequest& live) override;
    void copyAnswerFields(const request::action::ChooseActionRequest& head,
                          request::action::ChooseActionRequest& live) override;
    void setFallback(request::action::ChooseActionRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
