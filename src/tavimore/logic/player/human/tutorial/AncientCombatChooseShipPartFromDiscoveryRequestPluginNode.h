#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipPartDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 33: the ancient ship part of the battle's discovery at
// (1, 9). Only the ion turret can be dragged, only onto the Dreadnought's
// slots that hold an ion cannon; accept waits until it is placed, and back
// gives the discovery choice back as usual.
class AncientCombatChooseShipPartFromDiscoveryRequestPluginNode
    : public plugin::adhoc::HumanPlayerShipPartDiscoveryRequestPluginNode,
      public TutorialScriptStep {
    ORVIK_CLASS(AncientCombatChooseShipPartFromDiscoveryRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_combat_discovery_part.html";
    static constexpr const char* PART = "ion-turret";

    AncientCombatChooseShipPartFromDiscoveryRequestPluginNode();
    ~AncientCombatChooseShipPartFromDiscoveryRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void onUpgradeStarted(quandrel::event::Event& event) override;
    void onUpgradeFinished(quandrel::event::Event& event) override;
    bool isAcceptEnabled() const override { return shipType() != nullptr; }

    TutorialStepKey stepKey() const override { return {1, 9}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    void setupDisplays() override;
};

}  // namespace tavimore::logic::player::human::tutorial
