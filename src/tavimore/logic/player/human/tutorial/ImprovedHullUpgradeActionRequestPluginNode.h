#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 23: the upgrade chosen at (1, 4). Only the improved hull
// can be dragged, only into slots of the Dreadnought and the Interceptor
// that are empty; nothing can be taken off; accept is enabled with exactly
// two planned upgrades.
class ImprovedHullUpgradeActionRequestPluginNode : public plugin::action::HumanPlayerUpgradeActionRequestPluginNode,
                                                   public TutorialScriptStep {
    ORVIK_CLASS(ImprovedHullUpgradeActionRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_upgrade_action.html";
    static constexpr const char* PART = "improved-hull";
    static constexpr int32_t UPGRADES = 2;

    ImprovedHullUpgradeActionRequestPluginNode();
    ~ImprovedHullUpgradeActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void onUpgradeStarted(const std::string& partName) override;
    void onUpgradeFinished(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex) override;
    void onDowngradeFinished(const ShipTypePtr& shipType, int32_t slotIndex) override;

    // The blueprints the hull may go into.
    static std::vector<ShipTypePtr> allowedShipTypes();

    TutorialStepKey stepKey() const override { return {1, 4}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    void setupDisplays() override;

private:
    // The slot of the live blueprint holds no part.
    bool isLiveSlotEmpty(const ShipTypePtr& shipType, int32_t slotIndex) const;
    void redrawShips();
};

}  // namespace tavimore::logic::player::human::tutorial
