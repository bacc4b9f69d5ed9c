/*
 * Offers the Upgrade action at step key (1, 4) by narrowing the inherited tutorial choice to one
 * kind of ability. The base class gets the key and page from the constructor, and the override
 * here answers for each action it is asked about.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeChooseActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(ImprovedHullUpgradeChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullUpgradeChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullUpgradeChooseActionRequestPluginNode>());
                   }))

ImprovedHullUpgradeChooseActionRequestPluginNode::ImprovedHullUpgradeChooseActionRequestPluginNode()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{1, 4}, "tutorial_upgrade.html") {}

ImprovedHullUpgradeChooseActionRequestPluginNode::~ImprovedHullUpgradeChooseActionRequestPluginNode() = default;

bool ImprovedHullUpgradeChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    // Tests the runtime class of the ability rather than a name, so Move, for instance, gives
    // false here.
    return model::speciesability::UpgradeSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
