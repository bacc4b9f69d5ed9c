/*
 * Gives the shared tutorial discovery plugin its step key, {1, 9}, and its page; the handling of
 * the discovery itself is inherited.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatDiscoveryRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The creator calls Node::create without arguments, so the key and the page have to be set inside
// the constructor.
ORVIK_DEFINE_CLASS(AncientCombatDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatDiscoveryRequestPluginNode",
                   TutorialDiscoveryRequestPlugin,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatDiscoveryRequestPluginNode>());
                   }))

AncientCombatDiscoveryRequestPluginNode::AncientCombatDiscoveryRequestPluginNode()
    : TutorialDiscoveryRequestPlugin(TutorialStepKey{1, 9}, "tutorial_combat_discovery.html") {}

AncientCombatDiscoveryRequestPluginNode::~AncientCombatDiscoveryRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
