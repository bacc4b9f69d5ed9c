/*
 * Builds the tutorial seat's plugin list and routes tutorial pages to the screen. Both
 * constructors leave the base with its sender only, settle the steps and then call
 * registerPlugins, which hands the steps over in priority order. The finished list does not change
 * as the script advances: the steps themselves compare the live model with their keys. Pages reach
 * the navigator through the seat when there is a tutorial seat, and otherwise through the plugin
 * that asks.
 */
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

#include <utility>

#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerPassActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatChooseShipPartFromDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatColonizeChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatRetreatRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatTakeControlRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FirstExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FinalMessageChooseActionRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/FirstExploreChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FirstExploreColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FirstExploreColonizeChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FirstExplorePassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradePassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/MoveShipsChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/MoveShipsMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/MoveShipsPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundOneFirstPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundOneSecondPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundOneSkipUpkeepPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundTwoBankruptcyRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundTwoPassChooseActionRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/RoundTwoSkipUpkeepPluginNode.h"
#include "tavimore/logic/player/human/tutorial/SecondExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/SecondExploreChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/SecondExploreDiscoveryRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/SecondExplorePassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ThirdExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ThirdExploreChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ThirdExplorePassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialForceColonizationPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

using quandrel::core::Node;

// No method of this class assigns the private navigator pointer, so this field entry, a global
// reference by name, is what lets it be filled. It is weak: the seat does not keep the navigator
// alive.
ORVIK_DEFINE_CLASS(TutorialPlayerNode, "com.veltrane.logic.player.human.tutorial::TutorialPlayerNode", HumanPlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<TutorialPlayerNode>()); })
                       .field("navigator", "GlobalReference", "TavimoreScreenNavigator",
                              &TutorialPlayerNode::_navigator))

// The script's steps are made in the body: Node::create admits one node at
// a time, so none can be made before the seat's own base is built.
TutorialPlayerNode::TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel)
    : HumanPlayerNode(std::move(playerModel), SenderOnly{}) {
    // Has to come before registerPlugins, which reads the steps from this member; with the two
    // swapped, the seat would be left with the pass, the forced colonization and the normal set.
    _steps = scriptSteps();
    registerPlugins();
}

// Takes ownership of the caller's list and never builds the script, so only the given steps stand
// between the forced colonization and the normal set.
TutorialPlayerNode::TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, Steps steps)
    : HumanPlayerNode(std::move(playerModel), SenderOnly{}), _steps(std::move(steps)) {
    // Called in the body because a virtual call made while the base is being constructed would not
    // reach this class's override.
    registerPlugins();
}

TutorialPlayerNode::~TutorialPlayerNode() = default;

// The order of the calls is the order of precedence, so moving a line changes which plugin answers
// a request. Meant to run once per seat: the steps are gone after the first run, and a second one
// would add the other plugins again without them.
void TutorialPlayerNode::registerPlugins() {
    // The pass first: no step ever sees a chosen pass. Then the forced
    // colonization, whose test shadows the choice of (0, 1), the script, and
    // the normal set (with a second pass that is never reached).
    registerPlugin(Node::create<plugin::action::HumanPlayerPassActionRequestPluginNode>());
    // Placed after the steps, it would lose the choice at (0, 1) to any step claiming the same
    // request at that key, and the colonization flag would not be raised.
    registerPlugin(Node::create<TutorialForceColonizationPluginNode>());
    for (const auto& step : _steps) registerPlugin(step);
    // The steps now belong to the plugin list; clearing drops the seat's extra owning pointers to
    // them.
    _steps.clear();
    // Goes last because the normal plugins do not test a step key; ahead of the script they would
    // take the requests meant for its steps.
    HumanPlayerNode::registerPlugins();
}

// Each call makes fresh nodes, so two seats never share a step. Position decides only between
// plugins that accept the same request at the same key; steps with different keys cannot compete,
// since the live model stands at one key at a time. A new step therefore needs a key of its own or
// a place ahead of the one it should shadow.
TutorialPlayerNode::Steps TutorialPlayerNode::scriptSteps() {
    // In the order the seat asks them; a step shadows every later plugin
    // of the same request at its key.
    return {
        Node::create<FirstExploreChooseActionRequestPluginNode>(),
        Node::create<FirstExploreActionRequestPluginNode>(),
        Node::create<FirstExploreColonizeChooseActionRequestPluginNode>(),
        Node::create<FirstExploreColonizationRequestPluginNode>(),
        Node::create<FirstExplorePassChooseActionRequestPluginNode>(),
        Node::create<SecondExploreChooseActionRequestPluginNode>(),
        Node::create<SecondExploreActionRequestPluginNode>(),
        Node::create<SecondExploreDiscoveryRequestPlugin>(),
        Node::create<SecondExplorePassChooseActionRequestPluginNode>(),
        Node::create<ThirdExploreActionRequestPluginNode>(),
        Node::create<ThirdExploreChooseActionRequestPluginNode>(),
        Node::create<ThirdExplorePassChooseActionRequestPluginNode>(),
        Node::create<RoundOneFirstPassChooseActionRequestPluginNode>(),
        Node::create<RoundOneSecondPassChooseActionRequestPluginNode>(),
        Node::create<RoundOneSkipUpkeepPluginNode>(),
        Node::create<ImprovedHullChooseActionRequestPluginNode>(),
        Node::create<ImprovedHullResearchActionRequestPluginNode>(),
        Node::create<ImprovedHullPassChooseActionRequestPluginNode>(),
        Node::create<BuildDreadnoughtChooseActionRequestPluginNode>(),
        Node::create<BuildDreadnoughtBuildActionRequestPluginNode>(),
        Node::create<BuildDreadnoughtPassChooseActionRequestPluginNode>(),
        Node::create<ImprovedHullUpgradeChooseActionRequestPluginNode>(),
        Node::create<ImprovedHullUpgradeActionRequestPluginNode>(),
        Node::create<ImprovedHullUpgradePassChooseActionRequestPluginNode>(),
        Node::create<MoveShipsChooseActionRequestPluginNode>(),
        Node::create<MoveShipsMoveActionRequestPluginNode>(),
        Node::create<MoveShipsPassChooseActionRequestPluginNode>(),
        Node::create<RoundTwoPassChooseActionRequestPlugin>(),
        Node::create<AncientCombatRetreatRequestPluginNode>(),
        Node::create<AncientCombatAssignHitsRequestPluginNode>(),
        Node::create<AncientCombatTakeControlRequestPluginNode>(),
        Node::create<AncientCombatDiscoveryRequestPluginNode>(),
        Node::create<AncientCombatChooseShipPartFromDiscoveryRequestPluginNode>(),
        Node::create<AncientCombatColonizeChooseActionRequestPluginNode>(),
        Node::create<AncientCombatUpkeepColonizationRequestPluginNode>(),
        Node::create<RoundTwoSkipUpkeepPluginNode>(),
        Node::create<RoundTwoBankruptcyRequestPluginNode>(),
        Node::create<FinalMessageChooseActionRequestPlugin>(),
    };
}

void TutorialPlayerNode::showTutorialPage(const std::string& pageID) {
    // Locking the weak pointer into a local keeps the navigator alive until the popup call
    // returns.
    if (auto shown = navigator()) shown->showTutorialPopup(true, pageID);
}

// Static, so that a step can show its page without knowing what kind of seat it plays for.
void TutorialPlayerNode::showPage(const plugin::HumanPlayerPluginNode& step, const std::string& pageID) {
    // An empty id returns before any lookup, so a step without a page leaves whatever popup is
    // showing untouched.
    if (pageID.empty()) return;
    // The cast gives null both for a missing seat and for a seat of another kind, and both cases
    // fall through to the plugin's own navigator.
    if (auto* seat = dynamic_cast<TutorialPlayerNode*>(step.humanPlayer())) {
        // Goes through the virtual method, so a seat that overrides it sees the pages of its
        // steps. Once this branch is taken, the plugin's navigator is not tried, even if the seat
        // has none.
        seat->showTutorialPage(pageID);
    } else if (auto shown = step.navigator()) {
        shown->showTutorialPopup(true, pageID);
    }
}

}  // namespace tavimore::logic::player::human::tutorial
