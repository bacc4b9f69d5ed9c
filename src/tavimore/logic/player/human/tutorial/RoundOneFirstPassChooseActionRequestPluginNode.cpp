/*
 * Registers the first of two consecutive pass choices, at step key (0, 7), and gives the base
 * class the page that goes with it.
 */
#include "tavimore/logic/player/human/tutorial/RoundOneFirstPassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// Each pass step is a class of its own because the creator passes no arguments: the key and page
// can differ only through the constructor of the class.
ORVIK_DEFINE_CLASS(RoundOneFirstPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::RoundOneFirstPassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<RoundOneFirstPassChooseActionRequestPluginNode>());
                   }))

RoundOneFirstPassChooseActionRequestPluginNode::RoundOneFirstPassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{0, 7}, "tutorial_round_one_first_pass.html") {}

RoundOneFirstPassChooseActionRequestPluginNode::~RoundOneFirstPassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
