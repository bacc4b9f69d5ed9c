#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/ai/decisions/BattleRetreatAIDecision.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"

namespace tavimore::logic::ai::seats {

// Whether a ship type retreats, and where to: a decision for the battle hex,
// the type and whether the retreat is obligatory; the fallback stays, or in
// an obligatory retreat goes to the first hex the rules offer.
class AIPlayerBattleRetreatRequestPluginNode
    : public AIRequestPluginNode<request::combat::BattleRetreatRequest, ai::decisions::BattleRetreatAIDecision> {
    ORVIK_CLASS(AIPlayerBattleRetreatRequestPluginNode)
public:
    explicit AIPlayerBattleRetreatRequestPluginNode(std::string name = "AIPlayerBattleRetreatRequestPluginNode");
    ~AIPlayerBattleRetreatRequestPluginNode() override;

protected:
    std::shared_ptr<ai::decisions::BattleRetreatAIDecision> decisionFor(
        const request::combat::BattleRetreatRequest& live) override;
    void copyAnswerFields(const request::combat::BattleRetreatRequest& head,
                          request::combat::BattleRetreatRequest& live) override;
    void setFallback(request::combat::BattleRetreatRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
