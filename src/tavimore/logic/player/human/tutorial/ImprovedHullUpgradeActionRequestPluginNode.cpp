/*
 * Limits the ordinary human upgrade handling to one part, two ship types and empty slots. Starting
 * a drag marks the valid slots, and finishing it checks the drop again before the base class may
 * record it. A refused drop or a removal only redraws the ship panel, which puts the display back
 * in line with the plan. The base's upgradeData() decides when accept becomes available.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeActionRequestPluginNode.h"

#include <algorithm>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::player::human::tutorial {

using model::ship::ShipType;
using plugin::action::HumanPlayerUpgradeActionRequestPluginNode;

ORVIK_DEFINE_CLASS(ImprovedHullUpgradeActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullUpgradeActionRequestPluginNode",
                   HumanPlayerUpgradeActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullUpgradeActionRequestPluginNode>());
                   }))

ImprovedHullUpgradeActionRequestPluginNode::ImprovedHullUpgradeActionRequestPluginNode()
    : HumanPlayerUpgradeActionRequestPluginNode(NAME) {}

ImprovedHullUpgradeActionRequestPluginNode::~ImprovedHullUpgradeActionRequestPluginNode() = default;

// Used both for marking slots at the start of a drag and for checking the drop, so the two cannot
// disagree on ship types.
std::vector<ImprovedHullUpgradeActionRequestPluginNode::ShipTypePtr>
ImprovedHullUpgradeActionRequestPluginNode::allowedShipTypes() {
    return {ShipType::Dreadnought(), ShipType::Interceptor()};
}

bool ImprovedHullUpgradeActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The node that offers the Upgrade choice has the same key, (1, 4), so the key alone does not
    // tell the two steps apart; the base's check of the request is needed as well.
    return HumanPlayerUpgradeActionRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void ImprovedHullUpgradeActionRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    HumanPlayerUpgradeActionRequestPluginNode::setupDisplays();
}

// Reads the player's own ship design and does not look at upgradeData(). A missing design or an
// index out of range counts as not empty: with a size of 6, indexes 0 to 5 are looked up, while -1
// and 6 give false.
bool ImprovedHullUpgradeActionRequestPluginNode::isLiveSlotEmpty(const ShipTypePtr& shipType,
                                                                 int32_t slotIndex) const {
    const auto& species = RulesSupport::present(RulesSupport::present(playerModel()).species());
    auto design = species.shipDesignForType(RulesSupport::present(shipType));
    if (!design || slotIndex < 0 || slotIndex >= design->size()) return false;
    return design->shipPartAtIndex(slotIndex) == nullptr;
}

void ImprovedHullUpgradeActionRequestPluginNode::redrawShips() {
    requireUI().updateShipPanel(nullptr, true, true, false, upgradeCount() > 0, true);
}

void ImprovedHullUpgradeActionRequestPluginNode::onUpgradeStarted(const std::string& partName) {
    // A negative upgrade count or another part marks no slots.
    if (upgradeCount() < 0 || partName != PART) return;
    requireUI().updateValidSlotsForTutorialUpgrade(allowedShipTypes(), partName);
}

void ImprovedHullUpgradeActionRequestPluginNode::onUpgradeFinished(const std::string& partName,
                                                                   const ShipTypePtr& shipType, int32_t slotIndex) {
    const auto allowed = allowedShipTypes();
    // The order matters: the slot is looked up only after the ship type has matched, so
    // isLiveSlotEmpty is not reached with a null or unlisted type.
    if (partName != PART || std::find(allowed.begin(), allowed.end(), shipType) == allowed.end() ||
        !isLiveSlotEmpty(shipType, slotIndex)) {
        redrawShips();
        return;
    }
    // The base may leave the plan unchanged, so the sizes before and after show whether the drop
    // was recorded. Going from 0 to 1 passes false as the first flag, and going from 1 to 2 passes
    // true.
    const size_t before = upgradeData().size();
    HumanPlayerUpgradeActionRequestPluginNode::onUpgradeFinished(partName, shipType, slotIndex);
    if (upgradeData().size() != before) {
        requireActionBar().setControlsEnabled(static_cast<int32_t>(upgradeData().size()) == UPGRADES, true, false);
    }
}

void ImprovedHullUpgradeActionRequestPluginNode::onDowngradeFinished(const ShipTypePtr&, int32_t) {
    // Nothing comes off a blueprint here.
    redrawShips();
}

}  // namespace tavimore::logic::player::human::tutorial
