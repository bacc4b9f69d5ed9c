/*
 * Offers the scripted choice of action that leads into the build step, by giving the base class a
 * step key and page and answering its question of which actions are available.
 */
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(BuildDreadnoughtChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::BuildDreadnoughtChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<BuildDreadnoughtChooseActionRequestPluginNode>());
                   }))

BuildDreadnoughtChooseActionRequestPluginNode::BuildDreadnoughtChooseActionRequestPluginNode()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{1, 2}, "tutorial_build.html") {}

BuildDreadnoughtChooseActionRequestPluginNode::~BuildDreadnoughtChooseActionRequestPluginNode() = default;

// Goes by the runtime class of the action, not by an identity or a name, so a build ability passes
// whichever object represents it, and an action of an unrelated class is refused.
bool BuildDreadnoughtChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::BuildSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
