/*
 * Guides the normal choice of hexes to control with a tutorial page and its own setting of the
 * action bar. Once a request passes the base plugin and the step key, the page is shown and the
 * base sets up its displays; each tap then sets the controls before the base handles it.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatTakeControlRequestPluginNode.h"

#include <algorithm>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::combat::HumanPlayerTakeControlRequestPluginNode;

ORVIK_DEFINE_CLASS(AncientCombatTakeControlRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatTakeControlRequestPluginNode",
                   HumanPlayerTakeControlRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatTakeControlRequestPluginNode>());
                   }))

AncientCombatTakeControlRequestPluginNode::AncientCombatTakeControlRequestPluginNode()
    : HumanPlayerTakeControlRequestPluginNode(NAME) {}

AncientCombatTakeControlRequestPluginNode::~AncientCombatTakeControlRequestPluginNode() = default;

bool AncientCombatTakeControlRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerTakeControlRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

runtime::Value AncientCombatTakeControlRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    return HumanPlayerTakeControlRequestPluginNode::setupDisplays();
}

void AncientCombatTakeControlRequestPluginNode::onHexSelected(int32_t hexIdx) {
    const auto& held = influencedIdxes();
    // Tested before the base handles the tap, so it tells whether the hex was held until now. With
    // 4 and 7 held, a tap on 7 withdraws and a tap on 9 does not.
    const bool withdraws = std::find(held.begin(), held.end(), hexIdx) != held.end();
    // The first control is enabled only by a tap on a hex not yet held.
    requireActionBar().setControlsEnabled(!withdraws, false, false);
    HumanPlayerTakeControlRequestPluginNode::onHexSelected(hexIdx);
}

}  // namespace tavimore::logic::player::human::tutorial
