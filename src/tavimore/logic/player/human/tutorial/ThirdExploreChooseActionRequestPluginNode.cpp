/*
 * Offers the explore-only choice at round 0, action count 5, the key that
 * ThirdExploreActionRequestPluginNode also uses for the exploration itself. The two keys have to
 * move together if the script shifts, or the choice and its exploration would no longer match the
 * same point.
 */
#include "tavimore/logic/player/human/tutorial/ThirdExploreChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(ThirdExploreChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ThirdExploreChooseActionRequestPluginNode",
                   TutorialExploreChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ThirdExploreChooseActionRequestPluginNode>());
                   }))

ThirdExploreChooseActionRequestPluginNode::ThirdExploreChooseActionRequestPluginNode()
    : TutorialExploreChooseActionRequestPluginNode(TutorialStepKey{0, 5}, "tutorial_third_explore.html") {}

ThirdExploreChooseActionRequestPluginNode::~ThirdExploreChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
