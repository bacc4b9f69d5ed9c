/*
 * Ties the normal upkeep choice to one moment of the tutorial. This code adds only the key test to
 * the inherited one; the skipping itself comes from the class's three tests, which answer false
 * unless a step overrides them.
 */
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::upkeep::HumanPlayerChooseUpkeepActionRequestPluginNode;

ORVIK_DEFINE_CLASS(TutorialSkipUpkeepPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialSkipUpkeepPluginNode",
                   HumanPlayerChooseUpkeepActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TutorialSkipUpkeepPluginNode>());
                   }))

TutorialSkipUpkeepPluginNode::TutorialSkipUpkeepPluginNode(TutorialStepKey key, std::string name)
    : HumanPlayerChooseUpkeepActionRequestPluginNode(std::move(name)), _key(key) {}

TutorialSkipUpkeepPluginNode::~TutorialSkipUpkeepPluginNode() = default;

bool TutorialSkipUpkeepPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The inherited test comes first, so the live model is not read for requests of another kind.
    // The key goes through the virtual getters, which lets a subclass fix its round and count
    // without passing a key.
    return HumanPlayerChooseUpkeepActionRequestPluginNode::canHandleRequest(request) &&
           TutorialStepKey::current(*this) == TutorialStepKey{requiredRoundNumber(), requiredActionsCount()};
}

}  // namespace tavimore::logic::player::human::tutorial
