#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 30: the hits of the battle against the ancients at (1, 9),
// assigned as in the normal game, with one page while the Interceptors fire
// and another for every other group.
class AncientCombatAssignHitsRequestPluginNode : public plugin::combat::HumanPlayerAssignHitsRequestPluginNode,
                                                 public TutorialScriptStep {
    ORVIK_CLASS(AncientCombatAssignHitsRequestPluginNode)
public:
    static constexpr const char* INTERCEPTORS_PAGE = "tutorial_combat_assign.html";
    static constexpr const char* OTHER_PAGE = "tutorial_combat_assign_2.html";

    AncientCombatAssignHitsRequestPluginNode();
    ~AncientCombatAssignHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;

    TutorialStepKey stepKey() const override { return {1, 9}; }
    std::vector<std::string> stepPages() const override { return {INTERCEPTORS_PAGE, OTHER_PAGE}; }
};

}  // namespace tavimore::logic::player::human::tutorial
