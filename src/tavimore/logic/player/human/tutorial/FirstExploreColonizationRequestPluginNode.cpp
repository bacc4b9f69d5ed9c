/*
 * Holds the normal colonization to a fixed number of colony ships. The inherited plan is measured
 * against COLONIZATIONS, and the bar is kept on the colonization message so that this test goes on
 * deciding when accept is enabled.
 */
#include "tavimore/logic/player/human/tutorial/FirstExploreColonizationRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::action::HumanPlayerColonizationRequestPluginNode;

ORVIK_DEFINE_CLASS(FirstExploreColonizationRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::FirstExploreColonizationRequestPluginNode",
                   HumanPlayerColonizationRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FirstExploreColonizationRequestPluginNode>());
                   }))

FirstExploreColonizationRequestPluginNode::FirstExploreColonizationRequestPluginNode()
    : HumanPlayerColonizationRequestPluginNode(NAME) {}

FirstExploreColonizationRequestPluginNode::~FirstExploreColonizationRequestPluginNode() = default;

// Both tests must pass; the step key is looked at only for a request the normal colonization would
// take.
bool FirstExploreColonizationRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return HumanPlayerColonizationRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

// An exact match, not a minimum: 1 or 3 planned colonizations leave accept off, 2 turn it on.
bool FirstExploreColonizationRequestPluginNode::isAcceptForColonization() const {
    return static_cast<int32_t>(colonizedData().size()) == COLONIZATIONS;
}

void FirstExploreColonizationRequestPluginNode::setupDisplays() {
    // The page is asked for before the normal set-up runs.
    TutorialPlayerNode::showPage(*this, PAGE);
    HumanPlayerColonizationRequestPluginNode::setupDisplays();
}

void FirstExploreColonizationRequestPluginNode::showNoMoreShipsMessage(bool animated) {
    showColonizationMessage(animated);
}

}  // namespace tavimore::logic::player::human::tutorial
