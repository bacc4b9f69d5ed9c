/*
 * Offers the scripted choice of action that leads into research: the constructor gives the shared
 * tutorial choice its key and page, and one override tells it which actions to allow.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(ImprovedHullChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullChooseActionRequestPluginNode>());
                   }))

ImprovedHullChooseActionRequestPluginNode::ImprovedHullChooseActionRequestPluginNode()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{1, 0}, "tutorial_research.html") {}

ImprovedHullChooseActionRequestPluginNode::~ImprovedHullChooseActionRequestPluginNode() = default;

// Admits an action by its runtime class alone. Which technology is to be researched plays no part
// here, so a limit on that cannot come from this test.
bool ImprovedHullChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::ResearchSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
