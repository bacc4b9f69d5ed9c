/*
 * Offers the pass-only choice at round 0, action count 6, one action count after the third
 * exploration at 5. The constructor fixes the key and passes it to the pass-choice base, which
 * supplies the rest of the behaviour.
 */
#include "tavimore/logic/player/human/tutorial/ThirdExplorePassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(ThirdExplorePassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ThirdExplorePassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       // The creator gives no key, so the constructor's own is used.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ThirdExplorePassChooseActionRequestPluginNode>());
                   }))

ThirdExplorePassChooseActionRequestPluginNode::ThirdExplorePassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{0, 6}, "") {}

ThirdExplorePassChooseActionRequestPluginNode::~ThirdExplorePassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
