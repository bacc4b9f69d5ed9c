/*
 * Offers the explore-only choice at round 0, action count 3. The exploration that follows,
 * SecondExploreActionRequestPluginNode, uses the same key, so the two steps are told apart by the
 * kind of request they take and not by the key.
 */
#include "tavimore/logic/player/human/tutorial/SecondExploreChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(SecondExploreChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::SecondExploreChooseActionRequestPluginNode",
                   TutorialExploreChooseActionRequestPluginNode,
                   .creator([] {
                       // No arguments are passed, so the constructor must supply both key and
                       // page.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<SecondExploreChooseActionRequestPluginNode>());
                   }))

SecondExploreChooseActionRequestPluginNode::SecondExploreChooseActionRequestPluginNode()
    : TutorialExploreChooseActionRequestPluginNode(TutorialStepKey{0, 3}, "tutorial_second_explore.html") {}

SecondExploreChooseActionRequestPluginNode::~SecondExploreChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
