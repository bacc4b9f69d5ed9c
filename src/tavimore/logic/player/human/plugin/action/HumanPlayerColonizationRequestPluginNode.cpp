/*
 * Reuses the upkeep colonization plugin for colonizing as an action in the Action phase. It
 * changes which phase is accepted and adds the board overlay and a resource refresh around the
 * inherited displays, while the rest of the handling comes from the base class.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerColonizationRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/model/GamePhaseType.h"

namespace tavimore::logic::player::human::plugin::action {

ORVIK_DEFINE_CLASS(HumanPlayerColonizationRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerColonizationRequestPluginNode",
                   upkeep::HumanPlayerUpkeepColonizationRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerColonizationRequestPluginNode>());
                   }))

HumanPlayerColonizationRequestPluginNode::HumanPlayerColonizationRequestPluginNode(std::string name)
    : HumanPlayerUpkeepColonizationRequestPluginNode(std::move(name)) {}

HumanPlayerColonizationRequestPluginNode::~HumanPlayerColonizationRequestPluginNode() = default;

bool HumanPlayerColonizationRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    // Compares addresses, so it matches just the shared Action() phase object.
    return &gamePhase == model::GamePhaseType::Action().get();
}

void HumanPlayerColonizationRequestPluginNode::setupDisplays() {
    HumanPlayerUpkeepColonizationRequestPluginNode::setupDisplays();
    // Comes after the inherited setup, so the overlay is shown once the base has prepared its
    // displays; without a bound board this step is skipped.
    if (auto board = boundBoard()) board->showOverlay(true);
    requireUI().updateResourcesAndInfluence();
}

void HumanPlayerColonizationRequestPluginNode::cleanUpDisplays() {
    HumanPlayerUpkeepColonizationRequestPluginNode::cleanUpDisplays();
    // Undoes the showOverlay of setupDisplays, so the overlay does not stay on the board after
    // colonizing.
    if (auto board = boundBoard()) board->hideOverlay(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
