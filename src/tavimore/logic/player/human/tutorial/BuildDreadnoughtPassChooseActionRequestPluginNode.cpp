/*
 * Registers the pass step that follows the Dreadnought build and binds it to its step key; its
 * behaviour at run time is inherited whole from the shared pass step.
 */
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtPassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The registered name is a string of its own, so renaming the C++ class does not change it.
ORVIK_DEFINE_CLASS(BuildDreadnoughtPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::BuildDreadnoughtPassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<BuildDreadnoughtPassChooseActionRequestPluginNode>());
                   }))

BuildDreadnoughtPassChooseActionRequestPluginNode::BuildDreadnoughtPassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{1, 3}, "") {}

BuildDreadnoughtPassChooseActionRequestPluginNode::~BuildDreadnoughtPassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
