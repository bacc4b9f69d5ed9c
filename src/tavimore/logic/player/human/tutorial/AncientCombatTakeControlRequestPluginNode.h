#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 31: taking control after the battle at (1, 9). A tap that
// withdraws an influence disables accept and any other tap enables it, so
// the person accepts with the hex taken.
class AncientCombatTakeControlRequestPluginNode : public plugin::combat::HumanPlayerTakeControlRequestPluginNode,
                                                  public TutorialScriptStep {
    ORVIK_CLASS(AncientCombatTakeControlRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_take_control.html";

    AncientCombatTakeControlRequestPluginNode();
    ~AncientCombatTakeControlRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value setupDisplays() override;
    void onHexSelected(int32_t hexIdx) override;

    TutorialStepKey stepKey() const override { return {1, 9}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }
};

}  // namespace tavimore::logic::player::human::tutorial
