#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(TutorialPassChooseActionRequestPluginNode, "com.veltrane.logic.player.human.tutorial::TutorialPassChooseActionRequestPluginNode",
                   TutorialPlayerChooseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TutorialPassChooseActionRequestPluginNode>());
                   }))

TutorialPassChooseActionRequestPluginNode::TutorialPassChooseActionRequestPluginNode(std::string name)
    : TutorialPlayerChooseActionRequestPluginNode(std::move(name)) {}

TutorialPassChooseActionRequestPluginNode::~TutorialPassChooseActionRequestPluginNode() = default;

bool TutorialPassChooseActionRequestPluginNode::isActionSpeciesAbilityAvailable(
    const model::speciesability::ActionSpeciesAbility& action) const {
    return model::staticClass().isInstance(action);
}

}  // namespace tavimore::logic::player::human::tutorial
