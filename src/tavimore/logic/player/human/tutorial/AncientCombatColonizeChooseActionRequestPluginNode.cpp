/*
 * Ties the upkeep skipping plugin to the step key {1, 9}; the one rule it changes is canColonize,
 * which answers true without looking at the game's state.
 */
#include "tavimore/logic/player/human/tutorial/AncientCombatColonizeChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The creator passes no arguments, so the key has to be fixed in the constructor.
ORVIK_DEFINE_CLASS(AncientCombatColonizeChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::AncientCombatColonizeChooseActionRequestPluginNode",
                   TutorialSkipUpkeepPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AncientCombatColonizeChooseActionRequestPluginNode>());
                   }))

AncientCombatColonizeChooseActionRequestPluginNode::AncientCombatColonizeChooseActionRequestPluginNode()
    : TutorialSkipUpkeepPluginNode(TutorialStepKey{1, 9}) {}

AncientCombatColonizeChooseActionRequestPluginNode::~AncientCombatColonizeChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
