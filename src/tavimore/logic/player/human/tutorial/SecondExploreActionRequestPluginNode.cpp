/*
 * Configures the inherited exploration for round 0, action count 3, with a page for the moment a
 * proper hex is tapped. The strict connection flag is false, so a turn needs to pass just the
 * normal connection test, and the first tap follows the base's middle-ring rule.
 */
#include "tavimore/logic/player/human/tutorial/SecondExploreActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(SecondExploreActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::SecondExploreActionRequestPluginNode",
                   TutorialExploreActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<SecondExploreActionRequestPluginNode>());
                   }))

SecondExploreActionRequestPluginNode::SecondExploreActionRequestPluginNode()
    : TutorialExploreActionRequestPluginNode(TutorialStepKey{0, 3},
                                             Pages{"", "tutorial_second_explore_sector.html", "", ""}, false) {}

SecondExploreActionRequestPluginNode::~SecondExploreActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
