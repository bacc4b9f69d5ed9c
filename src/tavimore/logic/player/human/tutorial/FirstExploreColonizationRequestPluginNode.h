#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 4: the colonization the forced choice opens at (0, 1). The
// person sends exactly two colony ships: accept is enabled with two planned
// colonizations only, whichever message the bar shows, and cancel never.
class FirstExploreColonizationRequestPluginNode : public plugin::action::HumanPlayerColonizationRequestPluginNode,
                                                  public TutorialScriptStep {
    ORVIK_CLASS(FirstExploreColonizationRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_first_explore_colonization.html";
    static constexpr int32_t COLONIZATIONS = 2;

    FirstExploreColonizationRequestPluginNode();
    ~FirstExploreColonizationRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    bool isAcceptForColonization() const override;
    bool isCancelForColonization() const override { return false; }

    TutorialStepKey stepKey() const override { return {0, 1}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    void setupDisplays() override;
    // The no-more-ships message would enable accept and cancel whatever was
    // planned; the step keeps its own rule with the colonization message.
    void showNoMoreShipsMessage(bool animated = true) override;
};

}  // namespace tavimore::logic::player::human::tutorial
