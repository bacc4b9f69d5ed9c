/*
 * Registers the upkeep skip at step key (0, 9), straight after the second pass at (0, 8);
 * TutorialSkipUpkeepPluginNode does the work.
 */
#include "tavimore/logic/player/human/tutorial/RoundOneSkipUpkeepPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// Unlike the pass choices, the base constructor here takes a key and no page.
ORVIK_DEFINE_CLASS(RoundOneSkipUpkeepPluginNode,
                   "com.veltrane.logic.player.human.tutorial::RoundOneSkipUpkeepPluginNode",
                   TutorialSkipUpkeepPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<RoundOneSkipUpkeepPluginNode>());
                   }))

RoundOneSkipUpkeepPluginNode::RoundOneSkipUpkeepPluginNode() : TutorialSkipUpkeepPluginNode(TutorialStepKey{0, 9}) {}

RoundOneSkipUpkeepPluginNode::~RoundOneSkipUpkeepPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
