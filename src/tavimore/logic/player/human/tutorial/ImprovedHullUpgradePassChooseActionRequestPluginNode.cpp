/*
 * Registers the pass choice that follows the scripted upgrade, giving the base class step key (1,
 * 5) and its page; no behaviour is added here.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradePassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The base named here must match the one in the class declaration, and the creator wraps a new
// node in the ObjectPtr it returns.
ORVIK_DEFINE_CLASS(ImprovedHullUpgradePassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullUpgradePassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullUpgradePassChooseActionRequestPluginNode>());
                   }))

ImprovedHullUpgradePassChooseActionRequestPluginNode::ImprovedHullUpgradePassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{1, 5}, "tutorial_upgrade_pass.html") {}

ImprovedHullUpgradePassChooseActionRequestPluginNode::~ImprovedHullUpgradePassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
