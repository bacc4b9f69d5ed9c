#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 20: the build chosen at (1, 2). A hex counts only when its
// sector in the live model holds exactly one of the person's ships; the
// popup builds the Dreadnought alone and no structure. The popup's page
// shows each time a hex is chosen, before the popup opens.
class BuildDreadnoughtBuildActionRequestPluginNode : public plugin::action::HumanPlayerBuildActionRequestPluginNode,
                                                     public TutorialScriptStep {
    ORVIK_CLASS(BuildDreadnoughtBuildActionRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_build_action.html";
    static constexpr const char* POPUP_PAGE = "tutorial_build_action_popup.html";

    BuildDreadnoughtBuildActionRequestPluginNode();
    ~BuildDreadnoughtBuildActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void onHexSelected(int32_t hexIdx) override;
    void onShipSelected(const ShipTypePtr& shipType) override;
    void onStructureSelected(const StructureTypePtr& structureType) override;

    TutorialStepKey stepKey() const override { return {1, 2}; }
    std::vector<std::string> stepPages() const override { return {PAGE, POPUP_PAGE}; }

protected:
    void setupDisplays() override;
    void refreshUIForBuildSelection() override;
};

}  // namespace tavimore::logic::player::human::tutorial
