/*
 * Registers the pass choice for step key (1, 1) with the runtime and fixes its constructor
 * arguments; the rest of its behaviour is inherited from
 * TutorialPassChooseActionRequestPluginNode.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullPassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The quoted class name is separate from the C++ one, so renaming the class here does not change
// the registered name.
ORVIK_DEFINE_CLASS(ImprovedHullPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullPassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullPassChooseActionRequestPluginNode>());
                   }))

ImprovedHullPassChooseActionRequestPluginNode::ImprovedHullPassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{1, 1}, "") {}

ImprovedHullPassChooseActionRequestPluginNode::~ImprovedHullPassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
