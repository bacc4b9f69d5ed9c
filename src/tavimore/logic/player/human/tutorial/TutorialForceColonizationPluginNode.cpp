/*
 * Takes the normal action choice at one point of the tutorial, round 0 with action count 1, and
 * asks for colonization after the action. It sets a flag on the human player and then lets the
 * normal processing run, so the choice itself works as usual.
 */
#include "tavimore/logic/player/human/tutorial/TutorialForceColonizationPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

ORVIK_DEFINE_CLASS(TutorialForceColonizationPluginNode,
                   "com.veltrane.logic.player.human.tutorial::TutorialForceColonizationPluginNode",
                   plugin::action::HumanPlayerChooseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TutorialForceColonizationPluginNode>());
                   }))

TutorialForceColonizationPluginNode::TutorialForceColonizationPluginNode(std::string name)
    : HumanPlayerChooseActionRequestPluginNode(std::move(name)) {}

TutorialForceColonizationPluginNode::~TutorialForceColonizationPluginNode() = default;

bool TutorialForceColonizationPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The key is written in here and not passed to the constructor, so moving this step means
    // editing this comparison.
    return HumanPlayerChooseActionRequestPluginNode::canHandleRequest(request) &&
           TutorialStepKey::current(*this) == TutorialStepKey{0, 1};
}

runtime::Value TutorialForceColonizationPluginNode::processRequest() {
    // Set before the normal processing starts, so the flag is already in place while the action is
    // being chosen.
    requireHumanPlayer().setRequestColonizationAfterAction(true);
    return HumanPlayerChooseActionRequestPluginNode::processRequest();
}

}  // namespace tavimore::logic::player::human::tutorial
