/*
 * Places the inherited upkeep skip at round 1, action count 10, by passing that key to the base.
 * Unlike the choice steps, it hands over no page name.
 */
#include "tavimore/logic/player/human/tutorial/RoundTwoSkipUpkeepPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(RoundTwoSkipUpkeepPluginNode,
                   "com.veltrane.logic.player.human.tutorial::RoundTwoSkipUpkeepPluginNode",
                   TutorialSkipUpkeepPluginNode,
                   .creator([] {
                       // The runtime gets a ready node from here; the constructor has already
                       // fixed its key.
                       return runtime::ObjectPtr(quandrel::core::Node::create<RoundTwoSkipUpkeepPluginNode>());
                   }))

RoundTwoSkipUpkeepPluginNode::RoundTwoSkipUpkeepPluginNode() : TutorialSkipUpkeepPluginNode(TutorialStepKey{1, 10}) {}

RoundTwoSkipUpkeepPluginNode::~RoundTwoSkipUpkeepPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
