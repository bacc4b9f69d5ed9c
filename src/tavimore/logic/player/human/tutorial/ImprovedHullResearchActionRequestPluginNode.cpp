/*
 * Runs the scripted research step on top of the ordinary human research handling. A request is
 * taken only at this step's key, the tutorial page goes up with the displays, and each finished
 * drop is then filtered. The expected technology goes on to the base class, while any other just
 * redraws the research panel.
 */
#include "tavimore/logic/player/human/tutorial/ImprovedHullResearchActionRequestPluginNode.h"

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tavimore::logic::player::human::tutorial {

using plugin::action::HumanPlayerResearchActionRequestPluginNode;

ORVIK_DEFINE_CLASS(ImprovedHullResearchActionRequestPluginNode,
                   "com.veltrane.logic.player.human.tutorial::ImprovedHullResearchActionRequestPluginNode",
                   HumanPlayerResearchActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<ImprovedHullResearchActionRequestPluginNode>());
                   }))

ImprovedHullResearchActionRequestPluginNode::ImprovedHullResearchActionRequestPluginNode()
    : HumanPlayerResearchActionRequestPluginNode(NAME) {}

ImprovedHullResearchActionRequestPluginNode::~ImprovedHullResearchActionRequestPluginNode() = default;

bool ImprovedHullResearchActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // Both tests must pass. The base is asked first, so the step key is not checked for a request
    // the base declines.
    return HumanPlayerResearchActionRequestPluginNode::canHandleRequest(request) && isAtStepKey(*this);
}

void ImprovedHullResearchActionRequestPluginNode::setupDisplays() {
    TutorialPlayerNode::showPage(*this, PAGE);
    HumanPlayerResearchActionRequestPluginNode::setupDisplays();
}

// For a wrong technology the base handler is not called, so it never learns of the drop.
void ImprovedHullResearchActionRequestPluginNode::onResearchFinished(const std::string& technologyName) {
    if (technologyName != TECHNOLOGY) {
        // Nothing is kept: the panel shows the track as it was.
        requireUI().updateResearchPanel(nullptr, true);
        return;
    }
    HumanPlayerResearchActionRequestPluginNode::onResearchFinished(technologyName);
}

}  // namespace tavimore::logic::player::human::tutorial
