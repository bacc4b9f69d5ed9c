/*
 * Turns the normal retreat question into a tutorial step in which only the attack button works.
 * Requests are filtered by the base plugin and the step key, activation may add a page, and a
 * button press goes on to the base only if it is an attack. The static turn test also serves the
 * step that assigns hits.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatRetreatRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::combat::HumanPlayerBattleRetreatRequestPluginNode;

ORVIK_DEFINE_CLASS(AncientCombatRetreatRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatRetreatRequestPluginNode",
                   HumanPlayerBattleRetreatRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AncientCombatRetreatRequestPluginNode>());
                   }))

AncientCombatRetreatRequestPluginNode::AncientCombatRetreatRequestPluginNode()
    : HumanPlayerBattleRetreatRequestPluginNode(NAME) {}

AncientCombatRetreatRequestPluginNode::~AncientCombatRetreatRequestPluginNode() = default;

bool AncientCombatRetreatRequestPluginNode::isInterceptorsTurn(const model::GameModelNode& gameModel) {
    const auto& battle = gameModel.battleModel();
    // Mixing the call with nullptr makes the result a temporary, which the const reference keeps
    // alive until the method returns.
    const auto& group = battle ? battle->currentInitiativeQueueNode() : nullptr;
    // A missing group gives false before its ship type is read.
    return group && group->shipType() == model::ship::ShipType::Interceptor();
}

bool AncientCombatRetreatRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerBattleRetreatRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void AncientCombatRetreatRequestPluginNode::activate() {
    HumanPlayerBattleRetreatRequestPluginNode::activate();
    // For any other group the question is asked without a new page from this method.
    if (isInterceptorsTurn(*requireGameModel())) TutorialPlayerNode::showPage(*this, PAGE);
}

void AncientCombatRetreatRequestPluginNode::onButtonPressed(bool attack) {
    // The person learns to fight: retreating is not offered here.
    if (!attack) return;
    // Reached only with attack true, so the base never gets a retreat from this step.
    HumanPlayerBattleRetreatRequestPluginNode::onButtonPressed(attack);
}

}  // namespace tavimore::logic::player::human::tutorial
