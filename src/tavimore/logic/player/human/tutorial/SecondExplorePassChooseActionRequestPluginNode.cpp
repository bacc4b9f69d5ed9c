/*
 * Offers the pass-only choice at round 0, action count 4. SecondExploreDiscoveryRequestPlugin has
 * the same key, so a change to the numbers here must be weighed against that step as well. Apart
 * from the key and page, the behaviour is the base's.
 */
#include "tavimore/logic/player/human/tutorial/SecondExplorePassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(SecondExplorePassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::SecondExplorePassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       // Created without arguments; the constructor holds the step's settings.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<SecondExplorePassChooseActionRequestPluginNode>());
                   }))

SecondExplorePassChooseActionRequestPluginNode::SecondExplorePassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{0, 4}, "tutorial_second_explore_pass.html") {}

SecondExplorePassChooseActionRequestPluginNode::~SecondExplorePassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
