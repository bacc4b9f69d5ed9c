/*
 * Registers the second of two consecutive pass choices, at step key (0, 8), directly after the one
 * at (0, 7), and gives the base class its own page.
 */
#include "tavimore/logic/player/human/tutorial/RoundOneSecondPassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The registered name is a plain string that does not follow a change to the C++ class name, so
// both need attention in a rename.
ORVIK_DEFINE_CLASS(RoundOneSecondPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::RoundOneSecondPassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<RoundOneSecondPassChooseActionRequestPluginNode>());
                   }))

RoundOneSecondPassChooseActionRequestPluginNode::RoundOneSecondPassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{0, 8}, "tutorial_round_one_second_pass.html") {}

RoundOneSecondPassChooseActionRequestPluginNode::~RoundOneSecondPassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
