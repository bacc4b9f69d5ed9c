/*
 * Lets the player offer a pact through a popup, where the pick itself is the answer, so no accept
 * step exists. A popup event goes through onProposalEvent to onProposalSelected, which queues the
 * choice and the proposal and finishes. _popupVisible tells whether the popup or the board is in
 * view, and onBack switches between the two. Nothing is tried out on a cloned model, so cancelling
 * has no game state to restore.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerProposeDiplomacyActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

using display::navigation::screens::game::controllers::IActionBarController;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerProposeDiplomacyActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerProposeDiplomacyActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerProposeDiplomacyActionRequestPluginNode>());
                   }))

HumanPlayerProposeDiplomacyActionRequestPluginNode::HumanPlayerProposeDiplomacyActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerProposeDiplomacyActionRequestPluginNode::~HumanPlayerProposeDiplomacyActionRequestPluginNode() = default;

bool HumanPlayerProposeDiplomacyActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::coreability::DiplomacySpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerProposeDiplomacyActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    return true;
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    // Starts as true because the popup is the first view setupDisplays opens.
    _popupVisible = true;
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(
            SELECTED, Listener::of(this, &HumanPlayerProposeDiplomacyActionRequestPluginNode::onProposalEvent));
    }
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    _popupVisible = false;
    if (auto popups = popupControllerNode()) {
        // Has to name the same object and method as in activate, or the listener would stay
        // registered.
        popups->removeEventListener(
            SELECTED, Listener::identity(this, &HumanPlayerProposeDiplomacyActionRequestPluginNode::onProposalEvent));
    }
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::setupDisplays() {
    _popupVisible = true;
    requirePopups().showProposeDiplomacyPopup(true);
    // Fills the bar directly, while onBack goes through callWhileHidden because the bar is already
    // on show by then.
    fillPopupView();
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::fillPopupView() {
    // Back is offered only when the board view can be reached: in the Action phase the flags are
    // accept off, cancel on, back off, and in another phase accept off, cancel on, back on.
    const bool back = requireGameModel()->gamePhase() != model::GamePhaseType::Action();
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(INFO_TEXT);
    bar.appendControls(false, true, back);
    bar.setControlsEnabled(false, true, back);
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::fillBoardView() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(SHOW_POPUP_TEXT);
    // With the popup put aside only back is offered, so the player returns to the popup before
    // picking or cancelling.
    bar.appendControls(false, false, true);
    bar.setControlsEnabled(false, false, true);
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::onBack() {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    // The bar offers back only outside the Action phase.
    if (requireGameModel()->gamePhase() == model::GamePhaseType::Action()) return;
    // The flag, the popup and the bar change together in each branch, so the next press knows
    // which view it is leaving.
    if (_popupVisible) {
        _popupVisible = false;
        requirePopups().hideProposeDiplomacyPopup(true);
        requireActionBar().callWhileHidden(true, [this] { fillBoardView(); });
    } else {
        _popupVisible = true;
        requirePopups().showProposeDiplomacyPopup(true);
        requireActionBar().callWhileHidden(true, [this] { fillPopupView(); });
    }
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::onProposalEvent(quandrel::event::Event& event) {
    const auto pick = ControllerEventFields::proposal(event);
    onProposalSelected(pick.playerColor, pick.resourceType);
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::onProposalSelected(
    const std::shared_ptr<model::PlayerColor>& playerColor,
    const std::shared_ptr<model::ResourceType>& resourceType) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Once an answer is queued or the action is cancelled a further pick is ignored, so one
    // activation cannot queue two proposals.
    if (seat.readyToSend() || _canceled) return;
    // Reset before the proposal is queued, so a value left from earlier does not carry over to it.
    seat.setUpkeepDiplomacyProcessed(false);
    // The proposal comes from this seat's own colour; the partner and the resource are taken from
    // the pick as they are.
    auto proposal = std::make_shared<request::action::DiplomacyRequest>(
        RulesSupport::present(seat.playerModel()).color());
    proposal->setToPlayerColor(playerColor);
    proposal->setFromResourceType(resourceType);
    proposal->setIsCanceled(false);
    // The choice of action goes in first and the proposal second, and only the second call marks
    // the seat ready.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(proposal, true);
    finishProcessing();
}

// Shares the guard of the pick, so whichever of the two comes first decides and the other is
// ignored.
void HumanPlayerProposeDiplomacyActionRequestPluginNode::onCancel() {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    finishProcessing();
}

void HumanPlayerProposeDiplomacyActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    // Called whichever view is showing, so the popup is also dismissed when the action ends with
    // it open.
    requirePopups().hideProposeDiplomacyPopup(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
