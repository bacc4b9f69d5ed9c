/*
 * Registers the first scripted choice of action and gives the shared explore-only step its key and
 * page, leaving all run-time behaviour to that base class.
 */
#include "tavimore/logic/player/human/tutorial/FirstExploreChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The third argument names the direct base class and has to stay in step with the one in the
// header.
ORVIK_DEFINE_CLASS(FirstExploreChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::FirstExploreChooseActionRequestPluginNode",
                   TutorialExploreChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FirstExploreChooseActionRequestPluginNode>());
                   }))

FirstExploreChooseActionRequestPluginNode::FirstExploreChooseActionRequestPluginNode()
    : TutorialExploreChooseActionRequestPluginNode(TutorialStepKey{0, 0}, "tutorial_first_explore.html") {}

FirstExploreChooseActionRequestPluginNode::~FirstExploreChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
