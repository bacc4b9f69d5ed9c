#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::model {
class GameModelNode;
}

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 29: the retreat question of the battle against the
// ancients at (1, 9). The retreat button does nothing, so the person
// attacks; the page comes when the Interceptors are about to fire.
class AncientCombatRetreatRequestPluginNode : public plugin::combat::HumanPlayerBattleRetreatRequestPluginNode,
                                              public TutorialScriptStep {
    ORVIK_CLASS(AncientCombatRetreatRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_combat.html";

    AncientCombatRetreatRequestPluginNode();
    ~AncientCombatRetreatRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void onButtonPressed(bool attack) override;

    // The group whose turn it is in the model's battle (its current
    // initiative entry) is of Interceptors; false without a battle.
    static bool isInterceptorsTurn(const model::GameModelNode& gameModel);

    TutorialStepKey stepKey() const override { return {1, 9}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }
};

}  // namespace tavimore::logic::player::human::tutorial
