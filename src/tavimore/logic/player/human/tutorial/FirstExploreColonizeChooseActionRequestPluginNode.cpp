/*
 * Registers a choice step between the first exploration and its colonization. It adds a step key
 * to the shared tutorial choice and lifts the limit on actions.
 */
#include "tavimore/logic/player/human/tutorial/FirstExploreColonizeChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(FirstExploreColonizeChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::FirstExploreColonizeChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FirstExploreColonizeChooseActionRequestPluginNode>());
                   }))

FirstExploreColonizeChooseActionRequestPluginNode::FirstExploreColonizeChooseActionRequestPluginNode()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{0, 1}, "") {}

FirstExploreColonizeChooseActionRequestPluginNode::~FirstExploreColonizeChooseActionRequestPluginNode() = default;

// The parameter is unnamed because the answer does not depend on it: each ability asked about is
// available, so this step filters nothing out of the choice.
bool FirstExploreColonizeChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility&) const {
    return true;
}

}  // namespace tavimore::logic::player::human::tutorial
