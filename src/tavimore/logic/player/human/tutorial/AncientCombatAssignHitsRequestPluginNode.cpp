/*
 * Puts tutorial pages on top of the normal hit assignment. A request is taken when the base plugin
 * accepts it and the game is at the step's key, and activation then picks the page by the group
 * whose turn it is. That test is shared with the retreat plugin, so both steps agree on when the
 * Interceptors fire.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatAssignHitsRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::combat::HumanPlayerAssignHitsRequestPluginNode;

ORVIK_DEFINE_CLASS(AncientCombatAssignHitsRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatAssignHitsRequestPluginNode",
                   HumanPlayerAssignHitsRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatAssignHitsRequestPluginNode>());
                   }))

AncientCombatAssignHitsRequestPluginNode::AncientCombatAssignHitsRequestPluginNode()
    : HumanPlayerAssignHitsRequestPluginNode(NAME) {}

AncientCombatAssignHitsRequestPluginNode::~AncientCombatAssignHitsRequestPluginNode() = default;

bool AncientCombatAssignHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerAssignHitsRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void AncientCombatAssignHitsRequestPluginNode::activate() {
    HumanPlayerAssignHitsRequestPluginNode::activate();
    // Read once per activation, so the page fits the group firing at that moment. Without a battle
    // or a current group the test is false, and OTHER_PAGE is shown.
    const bool interceptors = AncientCombatRetreatRequestPluginNode::isInterceptorsTurn(*requireGameModel());
    TutorialPlayerNode::showPage(*this, interceptors ? INTERCEPTORS_PAGE : OTHER_PAGE);
}

}  // namespace tavimore::logic::player::human::tutorial
