#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 35: the upkeep colonization after the battle at (1, 9).
// The bar carries accept alone: with the colonization message it is enabled
// once every planet the person can colonize on the UI clone is planned,
// with the no-more-ships message at once.
class AncientCombatUpkeepColonizationRequestPluginNode
    : public plugin::upkeep::HumanPlayerUpkeepColonizationRequestPluginNode,
      public TutorialScriptStep {
    ORVIK_CLASS(AncientCombatUpkeepColonizationRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_combat_colonization.html";

    AncientCombatUpkeepColonizationRequestPluginNode();
    ~AncientCombatUpkeepColonizationRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    bool isAcceptForColonization() const override;
    bool isCancelForColonization() const override { return false; }

    TutorialStepKey stepKey() const override { return {1, 9}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    void setupDisplays() override;
    void showColonizationMessage(bool animated = true) override;
    void showNoMoreShipsMessage(bool animated = true) override;

private:
    void fillColonizationMessage();
    void fillNoMoreShipsMessage();
};

}  // namespace tavimore::logic::player::human::tutorial
