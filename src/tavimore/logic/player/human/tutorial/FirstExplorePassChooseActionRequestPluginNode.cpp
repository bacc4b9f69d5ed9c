/*
 * Registers the pass step that closes the first exploration's script, handing its key and page to
 * the shared pass step, which does the rest.
 */
#include "tavimore/logic/player/human/tutorial/FirstExplorePassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The creator wraps the new node in a runtime::ObjectPtr, the general object type, so its caller
// needs no knowledge of this class.
ORVIK_DEFINE_CLASS(FirstExplorePassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::FirstExplorePassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FirstExplorePassChooseActionRequestPluginNode>());
                   }))

FirstExplorePassChooseActionRequestPluginNode::FirstExplorePassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{0, 2}, "tutorial_first_explore_pass.html") {}

FirstExplorePassChooseActionRequestPluginNode::~FirstExplorePassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
