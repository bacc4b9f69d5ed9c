#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

#include <utility>

#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerPassActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialForceColonizationPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(TutorialPlayerNode, "com.veltrane.logic.player.human.tutorial::TutorialPlayerNode", HumanPlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<TutorialPlayerNode>()); })
                       .field("navigator", "GlobalReference", "TavimoreScreenNavigator",
                              &TutorialPlayerNode::_navigator))

TutorialPlayerNode::TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel)
    : TutorialPlayerNode(std::move(playerModel), scriptSteps()) {}

TutorialPlayerNode::TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, Steps steps)
    : HumanPlayerNode(std::move(playerModel), SenderOnly{}), _steps(std::move(steps)) {
    registerPlugins();
}

TutorialPlayerNode::~TutorialPlayerNode() = default;

void TutorialPlayerNode::registerPlugins() {
    // The pass first: no step ever sees a chosen pass. Then the forced
    // colonization, whose test shadows the choice of (0, 1), the script, and
    // the normal set (with a second pass that is never reached).
    registerPlugin(Node::create<plugin::action::HumanPlayerPassActionRequestPluginNode>());
    registerPlugin(Node::create<TutorialForceColonizationPluginNode>());
    for (const auto& step : _steps) registerPlugin(step);
    _steps.clear();
    HumanPlayerNode::registerPlugins();
}

TutorialPlayerNode::Steps TutorialPlayerNode::scriptSteps() {
    return {};
}

void TutorialPlayerNode::showTutorialPage(const std::string& pageID) {
    if (auto shown = navigator()) shown->showTutorialPopup(true, pageID);
}

void TutorialPlayerNode::showPage(const plugin::HumanPlayerPluginNode& step, const std::string& pageID) {
    if (pageID.empty()) return;
    if (auto* seat = dynamic_cast<TutorialPlayerNode*>(step.humanPlayer())) {
        seat->showTutorialPage(pageID);
    } else if (auto shown = step.navigator()) {
        shown->showTutorialPopup(true, pageID);
    }
}

}  // namespace tavimore::logic::player::human::tutorial
