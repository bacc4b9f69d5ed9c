/*
 * Registers the pass choice that follows the scripted moves, at step key (1, 7); all of its
 * behaviour comes from the shared pass-choice base.
 */
#include "tavimore/logic/player/human/tutorial/MoveShipsPassChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

// The key must stay distinct from (1, 6), which the move steps use, or this choice would no longer
// have a place of its own after them.
ORVIK_DEFINE_CLASS(MoveShipsPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::MoveShipsPassChooseActionRequestPluginNode",
                   TutorialPassChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<MoveShipsPassChooseActionRequestPluginNode>());
                   }))

MoveShipsPassChooseActionRequestPluginNode::MoveShipsPassChooseActionRequestPluginNode()
    : TutorialPassChooseActionRequestPluginNode(TutorialStepKey{1, 7}, "") {}

MoveShipsPassChooseActionRequestPluginNode::~MoveShipsPassChooseActionRequestPluginNode() = default;

}  // namespace tavimore::logic::player::human::tutorial
