/*
 * Turns the tutorial's action choice into one where nothing but a pass can be picked. The single
 * override answers the question the base class asks about each action of the cloned player while
 * it activates; the key test, the page and the bar listening are inherited as they are.
 */
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(TutorialPassChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialPassChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<TutorialPassChooseActionRequestPluginNode>());
                   }))

TutorialPassChooseActionRequestPluginNode::TutorialPassChooseActionRequestPluginNode(TutorialStepKey key,
                                                                                     std::string pageID,
                                                                                     std::string name)
    : TutorialPlayerChooseActionRequestPluginNode(key, std::move(pageID), std::move(name)) {}

TutorialPassChooseActionRequestPluginNode::~TutorialPassChooseActionRequestPluginNode() = default;

// Goes by the action's runtime class, so the answer depends on neither the seat nor the round. An
// action that gets false here is dropped from the clone's list.
bool TutorialPassChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::coreability::PassSpeciesAbility::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
