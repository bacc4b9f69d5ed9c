/*
 * Reduces the tutorial's action choice to exploring. The key, page and node name go on to the
 * tutorial choice base, and the one rule added here is the filter on species abilities. The second
 * and third exploration choices build on this class with keys and pages of their own.
 */
#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(TutorialExploreChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialExploreChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       // Relies on the constructor's default arguments; the subclasses have
                       // creators of their own.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<TutorialExploreChooseActionRequestPluginNode>());
                   }))

TutorialExploreChooseActionRequestPluginNode::TutorialExploreChooseActionRequestPluginNode(TutorialStepKey key,
                                                                                           std::string pageID,
                                                                                           std::string name)
    : TutorialPlayerChooseActionRequestPluginNode(key, std::move(pageID), std::move(name)) {}

TutorialExploreChooseActionRequestPluginNode::~TutorialExploreChooseActionRequestPluginNode() = default;

bool TutorialExploreChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    // The ability's run-time class decides, so an ability of an unrelated class is refused
    // whatever its state.
    return model::speciesability::ExploreSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
