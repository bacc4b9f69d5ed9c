/*
 * Offers the Move action at step key (1, 6) by narrowing the inherited tutorial choice to one kind
 * of ability. The move itself is handled by a separate node that uses the same key.
 */
#include "tavimore/logic/player/human/tutorial/MoveShipsChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(
    MoveShipsChooseActionRequestPluginNode,
    "com.veltrane.logic.player.human.tutorial::MoveShipsChooseActionRequestPluginNode",
    TutorialPlayerChooseActionRequestPluginNode,
    .creator([] { return runtime::ObjectPtr(quandrel::core::Node::create<MoveShipsChooseActionRequestPluginNode>()); }))

MoveShipsChooseActionRequestPluginNode::MoveShipsChooseActionRequestPluginNode()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{1, 6}, "tutorial_move.html") {}

MoveShipsChooseActionRequestPluginNode::~MoveShipsChooseActionRequestPluginNode() = default;

bool MoveShipsChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    // Decided by runtime class, so an Upgrade ability gives false and the player's stage or
    // resources play no part in the answer.
    return model::speciesability::MoveSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
