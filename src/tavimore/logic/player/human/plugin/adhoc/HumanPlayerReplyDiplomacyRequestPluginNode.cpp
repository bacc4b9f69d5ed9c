/*
 * Lets the person accept or refuse another player's diplomacy offer while still being able to look
 * at the board. processRequest records which panels are open, then shows the popup and the bar
 * controls; the bar's back action toggles between the popup and a free view. A popup reply goes to
 * onReplySelected, which fills and queues the request, hides popup and bar, reopens the recorded
 * panels and resumes the engine on the bar's HIDE event. The visibility flags tie these steps
 * together and are reset by deactivate.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerReplyDiplomacyRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IPopupController;
using display::navigation::screens::game::controllers::IUIController;
using quandrel::event::Listener;
using request::action::DiplomacyReplyRequest;

ORVIK_DEFINE_CLASS(HumanPlayerReplyDiplomacyRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerReplyDiplomacyRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerReplyDiplomacyRequestPluginNode>());
                   }))

namespace {

// Text keys for the two states of the back toggle: the first while the popup is open, the second
// while it is hidden.
const char* const REPLY_INFO_TEXT = "DIPLOMACY_REPLY_INFO_TEXT";
const char* const REPLY_SHOW_POPUP_TEXT = "DIPLOMACY_REPLY_SHOW_POPUP_TEXT";

}  // namespace

HumanPlayerReplyDiplomacyRequestPluginNode::HumanPlayerReplyDiplomacyRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerReplyDiplomacyRequestPluginNode::~HumanPlayerReplyDiplomacyRequestPluginNode() = default;

bool HumanPlayerReplyDiplomacyRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<DiplomacyReplyRequest>(request) != nullptr;
}

void HumanPlayerReplyDiplomacyRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    // Set ahead of processRequest, which opens the popup, so that the first back action hides it.
    _popupVisible = true;
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              Listener::of(this, &HumanPlayerReplyDiplomacyRequestPluginNode::onBarAction));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(SELECTED_REPLY,
                                 Listener::of(this, &HumanPlayerReplyDiplomacyRequestPluginNode::onPopupReply));
    }
}

void HumanPlayerReplyDiplomacyRequestPluginNode::deactivate() {
    // Clears the recorded state so that nothing from this request carries over into the next one.
    _popupVisible = false;
    _diplomacyVisible = false;
    _researchVisible = false;
    _technologyVisible = false;
    _shipsVisible = false;
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 Listener::identity(this, &HumanPlayerReplyDiplomacyRequestPluginNode::onBarAction));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            SELECTED_REPLY, Listener::identity(this, &HumanPlayerReplyDiplomacyRequestPluginNode::onPopupReply));
    }
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerReplyDiplomacyRequestPluginNode::processRequest() {
    auto reply = std::dynamic_pointer_cast<DiplomacyReplyRequest>(request());
    IUIController& ui = requireUI();
    // Must be read before the toggle can hide any panel, as onReplySelected uses these values to
    // restore the view the person started with.
    _diplomacyVisible = ui.diplomacyPanelVisible();
    _researchVisible = ui.researchPanelVisible();
    _technologyVisible = ui.technologyPanelVisible();
    _shipsVisible = ui.shipsPanelVisible();
    auto from = RulesSupport::present(reply).fromPlayerColor();
    // The colour is captured by value because the callback may run after this method has returned.
    requireActionBar().callWhileHidden(true, [this, from] {
        requirePopups().showReplyDiplomacyPopup(true, from);
        IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(REPLY_INFO_TEXT);
        bar.appendControls(false, false, true);
    });
    return pauseAnswer();
}

void HumanPlayerReplyDiplomacyRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

void HumanPlayerReplyDiplomacyRequestPluginNode::onActionTriggered(const std::string& actionID) {
    // Back is the one action known here, and another id is an error, whereas the discovery
    // follow-ups ignore ids they do not know.
    if (actionID != "back") throw runtime::error::Error("unhandled action triggered");
    _popupVisible = !_popupVisible;
    // Taken as a copy for the callback, which then shows the state of this toggle even if
    // _popupVisible changes again before it runs.
    const bool visible = _popupVisible;
    auto reply = std::dynamic_pointer_cast<DiplomacyReplyRequest>(request());
    auto from = RulesSupport::present(reply).fromPlayerColor();
    requireActionBar().callWhileHidden(true, [this, visible, from] {
        IActionBarController& bar = requireActionBar();
        IPopupController& popups = requirePopups();
        IUIController& ui = requireUI();
        if (visible) {
            popups.showReplyDiplomacyPopup(true, from);
            bar.updateBasicInfoAction(REPLY_INFO_TEXT);
            bar.appendControls(false, false, true);
            // Reopening the popup brings back the diplomacy panel alone; the research, technology
            // and ships panels wait for the reply.
            ui.showDiplomacyPanel(true);
        } else {
            popups.hideReplyDiplomacyPopup(true);
            // All four panels are hidden whatever their state was, which is why processRequest had
            // to record it first.
            ui.hideDiplomacyPanel(true);
            ui.hideResearchPanel(true);
            ui.hideTechnologyPanel(true);
            ui.hideShipsPanel(true);
            bar.updateBasicInfoAction(REPLY_SHOW_POPUP_TEXT);
            // The same controls are added again in this state, so that back remains available to
            // reopen the popup.
            bar.appendControls(false, false, true);
        }
    });
}

void HumanPlayerReplyDiplomacyRequestPluginNode::onPopupReply(quandrel::event::Event& event) {
    onReplySelected(ControllerEventFields::replyResourceType(event));
}

void HumanPlayerReplyDiplomacyRequestPluginNode::onReplySelected(
    const std::shared_ptr<model::ResourceType>& resourceType) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A second reply after the seat is ready would overwrite the resource type on a request that
    // is already queued.
    if (seat.readyToSend()) return;
    auto reply = std::dynamic_pointer_cast<DiplomacyReplyRequest>(request());
    auto& answer = RulesSupport::present(reply);
    // A null type is a refusal: the request is marked as cancelled and its resource type is null.
    // Any other type clears the mark and is stored as the resource given in return.
    answer.setIsCanceled(resourceType == nullptr);
    answer.setToResourceType(resourceType);
    seat.addRequest(reply, true);
    // After an odd number of back actions the popup is already hidden, so there is nothing left to
    // hide.
    if (_popupVisible) requirePopups().hideReplyDiplomacyPopup(true);
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // Attached before hideActionBar, so that the engine resumes even if the bar reports HIDE
    // during the call.
    listenOnce(barNode, IActionBarController::HIDE, [this] { releasePause(); });
    bar.hideActionBar(true);
    IUIController& ui = requireUI();
    // If research and ships were open at the start, just these two are shown again, even when a
    // back action hid them in between. Panels recorded as closed are left as they are.
    if (_diplomacyVisible) ui.showDiplomacyPanel(true);
    if (_researchVisible) ui.showResearchPanel(true);
    if (_technologyVisible) ui.showTechnologyPanel(true);
    if (_shipsVisible) ui.showShipsPanel(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
