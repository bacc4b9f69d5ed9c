/*
 * Narrows the normal ship part discovery to one part on one ship type. A drag passes through two
 * handlers: the start marks the slots that may take the part, and the finish checks part and ship
 * again before the base handles the drop. A refused drop does not reach the base and only redraws
 * the panel, so accept, which waits for a ship type, gains nothing from it.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatChooseShipPartFromDiscoveryRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::player::human::tutorial {

using display::navigation::screens::game::controllers::event::UIControllerUpgradeEvent;
using model::ship::ShipType;
using plugin::adhoc::HumanPlayerShipPartDiscoveryRequestPluginNode;

ORVIK_DEFINE_CLASS(
    AncientCombatChooseShipPartFromDiscoveryRequestPluginNode,
    "com.veltrane.logic.player.human.tutorial::AncientCombatChooseShipPartFromDiscoveryRequestPluginNode",
    HumanPlayerShipPartDiscoveryRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatChooseShipPartFromDiscoveryRequestPluginNode>());
                   }))

AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::AncientCombatChooseShipPartFromDiscoveryRequestPluginNode()
    : HumanPlayerShipPartDiscoveryRequestPluginNode(NAME) {}

AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::
    ~AncientCombatChooseShipPartFromDiscoveryRequestPluginNode() = default;

bool AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The base is asked first, so the step key is looked at only for requests that it can handle.
    return HumanPlayerShipPartDiscoveryRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    HumanPlayerShipPartDiscoveryRequestPluginNode::setupDisplays();
}

void AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::onUpgradeStarted(quandrel::event::Event& event) {
    auto* upgrade = dynamic_cast<UIControllerUpgradeEvent*>(&event);
    // The cast gives null for an event of another type, and the test for it has to come first
    // because partName() is read through the pointer.
    if (!upgrade || upgrade->partName() != PART) return;
    requireUI().updateValidSlotsForTutorialUpgrade({ShipType::Dreadnought()}, PART);
}

void AncientCombatChooseShipPartFromDiscoveryRequestPluginNode::onUpgradeFinished(quandrel::event::Event& event) {
    auto* upgrade = dynamic_cast<UIControllerUpgradeEvent*>(&event);
    // Checked again at the drop, whatever the start marked: an ion turret dropped on an
    // Interceptor has the right part but the wrong ship, so it is refused.
    if (!upgrade || upgrade->partName() != PART || upgrade->shipType() != ShipType::Dreadnought()) {
        // Nothing is placed: the panel shows the blueprints as they were.
        requireUI().updateShipPanel(RulesSupport::present(playerModel()).color(), true, true, true, false, false, true);
        return;
    }
    // From here the drop is handled as in the normal game.
    HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeFinished(event);
}

}  // namespace tavimore::logic::player::human::tutorial
