#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(TutorialExploreChooseActionRequestPluginNode, "com.veltrane.logic.player.human.tutorial::TutorialExploreChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TutorialExploreChooseActionRequestPluginNode>());
                   }))

TutorialExploreChooseActionRequestPluginNode::TutorialExploreChooseActionRequestPluginNode(std::string name)
    : TutorialPlayerChooseActionRequestPluginNode(std::move(name)) {}

TutorialExploreChooseActionRequestPluginNode::~TutorialExploreChooseActionRequestPluginNode() = default;

bool TutorialExploreChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::ActionSpeciesAbility& action) const {
    return model::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
