/*
 * Lets the seat try a discovered ship part on a cloned game model and then queues the discovery
 * together with the placement. Activation adds the part to the cloned player's spare parts and
 * opens dragging; the upgrade events then mark the valid slots, restore the panel or apply the
 * part to the clone. A finished drag leaves its ship type and slot in _shipType and _slotIndex,
 * which onAccept() copies into the second request. Back discards the clone and marks the discovery
 * as not taken, and deactivation resets the controls and the stored placement.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipPartDiscoveryRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

namespace events = display::navigation::screens::game::controllers::event;
using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IUIController;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerShipPartDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerShipPartDiscoveryRequestPluginNode",
                   HumanPlayerBaseDiscoveryRequestPluginNode, .creator([] {
                       // Created without arguments, so the node gets NAME as its name.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerShipPartDiscoveryRequestPluginNode>());
                   }))

namespace {

// Narrows a generic event to an upgrade event and throws TypeError, naming the event's type, when
// it is of another class. The result refers to the caller's event and is valid no longer than that
// event.
events::UIControllerUpgradeEvent& upgradeEvent(quandrel::event::Event& event) {
    auto* upgrade = dynamic_cast<events::UIControllerUpgradeEvent*>(&event);
    if (!upgrade) throw runtime::error::TypeError("not an upgrade event: " + event.type());
    return *upgrade;
}

}  // namespace

HumanPlayerShipPartDiscoveryRequestPluginNode::HumanPlayerShipPartDiscoveryRequestPluginNode(std::string name)
    : HumanPlayerBaseDiscoveryRequestPluginNode(std::move(name)) {}

HumanPlayerShipPartDiscoveryRequestPluginNode::~HumanPlayerShipPartDiscoveryRequestPluginNode() = default;

bool HumanPlayerShipPartDiscoveryRequestPluginNode::canHandleDiscovery(
    const model::discovery::Discovery& discovery) const {
    return model::discovery::AncientShipPartDiscovery::staticClass().isInstance(discovery);
}

bool HumanPlayerShipPartDiscoveryRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    return true;
}

// The index comes from the tile on each call. It selects the part in the clone's
// shipPartsFromDiscoveries() and is also sent in the request, so both sides must number the parts
// alike. A discovery of another kind casts to null, which is what present() is given.
int32_t HumanPlayerShipPartDiscoveryRequestPluginNode::partIndex() const {
    auto tile = std::dynamic_pointer_cast<model::discovery::AncientShipPartDiscovery>(discovery());
    return RulesSupport::present(tile).shipPartFromDiscoveryIdx();
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::activate() {
    HumanPlayerBaseDiscoveryRequestPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    // The clone must be made before the part is looked up at the end of this method, since both
    // the part list and the spare parts are reached through the UI models.
    seat.cloneGameModel();
    // User info is switched off for the length of the interaction; deactivate() switches it on
    // again.
    requirePopups().setUserInfoEnabled(false);
    IUIController& ui = requireUI();
    ui.setUserUpgradeDragEnabled(true);
    ui.setUserDiscoveryUpgradeEnabled(true);
    // Each listener added here has a matching removal in deactivate(); a new one needs both.
    if (auto node = uiControllerNode()) {
        node->addEventListener(events::UIControllerPlayerInfoEvent::SELECTED,
                               Listener::of(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onPlayerInfo));
        node->addEventListener(events::UIControllerUpgradeEvent::STARTED,
                               Listener::of(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeStarted));
        node->addEventListener(events::UIControllerUpgradeEvent::CANCELED,
                               Listener::of(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeCanceled));
        node->addEventListener(events::UIControllerUpgradeEvent::FINISHED,
                               Listener::of(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeFinished));
    }
    auto& clone = RulesSupport::present(seat.uiGameModel());
    auto part = RulesSupport::present(clone.shipPartsFromDiscoveries()).at(partIndex());
    // Listing the part among the spare parts gives the person something to drag. It is added to
    // the UI player, so dropping the clone takes it back.
    RulesSupport::present(RulesSupport::present(seat.uiPlayerModel()).shipParts()).add(runtime::Value(part));
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::deactivate() {
    if (auto node = uiControllerNode()) {
        node->removeEventListener(
            events::UIControllerPlayerInfoEvent::SELECTED,
            Listener::identity(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onPlayerInfo));
        node->removeEventListener(
            events::UIControllerUpgradeEvent::STARTED,
            Listener::identity(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeStarted));
        node->removeEventListener(
            events::UIControllerUpgradeEvent::CANCELED,
            Listener::identity(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeCanceled));
        node->removeEventListener(
            events::UIControllerUpgradeEvent::FINISHED,
            Listener::identity(this, &HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeFinished));
    }
    // Switched off here as well as in onUpgradeFinished(), because the person may leave without
    // having finished a drag.
    if (auto ui = uiController()) {
        ui->setUserUpgradeDragEnabled(false);
        ui->setUserDiscoveryUpgradeEnabled(false);
    }
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    // A null type and slot -1 mean that nothing was placed. Without this reset, a reused plugin
    // would attach the last part's placement to the next one in onAccept().
    _shipType = nullptr;
    _slotIndex = -1;
    _shipsVisible = false;
    HumanPlayerBaseDiscoveryRequestPluginNode::deactivate();
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::setupDisplays() {
    IUIController& ui = requireUI();
    // Read before showShipsPanel(true) below; read afterwards it would report the panel this
    // method opened, and cleanUpDisplays() would not know to hide it.
    _shipsVisible = ui.shipsPanelVisible();
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(PART_TEXT);
    bar.appendControls(true, false, true);
    // Accept does not wait for a drag here, as isAcceptEnabled() returns true in this class; a
    // subclass can hold it back until the part is placed.
    bar.setControlsEnabled(isAcceptEnabled(), false, true);
    if (auto board = boardController()) {
        board->updateHexOverlay();
        board->showOverlay(true);
    }
    const auto& color = playerModel()->color();
    ui.updateShipPanel(color, true, true, true, false, false, true);
    ui.showShipsPanel(true);
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onPlayerInfo(quandrel::event::Event& event) {
    auto* info = dynamic_cast<events::UIControllerPlayerInfoEvent*>(&event);
    // Events that carry a player color are ignored; one without a color redraws the seat's own
    // ship panel.
    if (!info || info->playerColor()) return;
    requireUI().updateShipPanel(playerModel()->color(), true, false, false, false, false, true);
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeStarted(quandrel::event::Event& event) {
    // Marks where the dragged part may go, based on the part's name and the seat's color.
    requireUI().updateValidSlotsForUpgrade(upgradeEvent(event).partName(), playerModel()->color());
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeCanceled(quandrel::event::Event&) {
    // Uses the same arguments as setupDisplays(), so a canceled drag returns the panel to its
    // state from before the drag.
    requireUI().updateShipPanel(playerModel()->color(), true, true, true, false, false, true);
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onUpgradeFinished(quandrel::event::Event& event) {
    auto& upgrade = upgradeEvent(event);
    HumanPlayerNode& seat = requireHumanPlayer();
    // Kept for onAccept(), which has no access to this event.
    _shipType = upgrade.shipType();
    _slotIndex = upgrade.slotIndex();
    auto clone = seat.uiGameModel();
    // The part is taken from the clone by index, so the object placed in the slot is the same one
    // that activate() put among the spare parts.
    auto part = RulesSupport::present(RulesSupport::present(clone).shipPartsFromDiscoveries()).at(partIndex());
    const auto& color = playerModel()->color();
    // Passing the clone makes the rules apply the upgrade to the preview; the placement reaches
    // the game through the queued request.
    RulesSupport::present(gameRules()).upgradeShipType(_shipType, part, _slotIndex, color, clone);
    // Once in a slot the part is no longer spare; left in the list, it would show up in both
    // places.
    RulesSupport::present(RulesSupport::present(seat.uiPlayerModel()).shipParts()).remove(runtime::Value(part));
    // Accept is enabled outright, whatever isAcceptEnabled() returns, so a subclass that held it
    // back gets it now.
    requireActionBar().setControlsEnabled(true, false, true);
    IUIController& ui = requireUI();
    // One placement per discovery: dragging stays off until the next activate(), so the stored
    // type and slot are not replaced by a second drag.
    ui.setUserUpgradeDragEnabled(false);
    ui.setUserDiscoveryUpgradeEnabled(false);
    ui.updateShipPanel(color, true, true, false);
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A repeated accept would otherwise queue both requests again.
    if (seat.readyToSend()) return;
    const int32_t index = partIndex();
    auto choice = std::make_shared<request::discovery::ChooseShipPartFromDiscoveryRequest>(index);
    // Without a finished drag the choice carries only the part's index and the part stays spare.
    // For example, part 2 dropped on slot 1 gives upgrade(type, 1, 2), while no drag leaves just
    // index 2.
    if (_shipType) choice->upgrade(_shipType, _slotIndex, index);
    // The discovery goes in ahead of the choice that depends on it, and only the second call
    // passes true, so the seat isn't marked ready with half of the answer.
    seat.addRequest(discoveryRequest());
    seat.addRequest(choice, true);
    finishProcessing();
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::onBack() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    // Removing the clone undoes the added spare part and any placement in one step, so neither has
    // to be reversed separately.
    seat.removeClonedGameModel();
    RulesSupport::present(discoveryRequest()).setGetDiscovery(false);
    finishProcessing();
}

void HumanPlayerShipPartDiscoveryRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseDiscoveryRequestPluginNode::cleanUpDisplays();
    if (auto board = boardController()) board->hideOverlay(true);
    IUIController& ui = requireUI();
    // Called with the color alone, leaving the remaining options at their defaults, which ends the
    // upgrade view set up earlier.
    ui.updateShipPanel(playerModel()->color());
    // The panel is hidden only if it was hidden before setupDisplays() opened it. deactivate()
    // sets the flag to false, so its value holds only until then.
    if (!_shipsVisible) ui.hideShipsPanel(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
