#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::combat {
class BattleRetreatRequest;
}

namespace tavimore::logic::player::aiplayer {

// Whether a ship type retreats, and where to: a decision for the battle hex,
// the type and whether the retreat is obligatory; the fallback stays, or in
// an obligatory retreat goes to the first hex the rules offer.
class AIPlayerBattleRetreatRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerBattleRetreatRequestPluginNode)
public:
    explicit AIPlayerBattleRetreatRequestPluginNode(std::string name = "AIPlayerBattleRetreatRequestPluginNode");
    ~AIPlayerBattleRetreatRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::combat::BattleRetreatRequest> battleRetreatRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
