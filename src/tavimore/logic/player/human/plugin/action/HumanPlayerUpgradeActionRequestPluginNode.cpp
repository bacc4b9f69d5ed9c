/*
 * Lets a person plan ship part changes on a cloned game model and sends them as one request. UI
 * drags arrive as events, are unpacked by small handlers and checked against the rules on the
 * clone, then applied there and recorded in _upgradeData or _downgradeData. The live model is left
 * alone and is read for the ability's factor and for part positions. _upgradeCount holds the
 * additions still available and doubles as the activity marker: below zero, the drag and peek
 * handlers do nothing. Accept turns the two lists into an UpgradeRequest, while deactivate drops
 * the clone, the lists and the count.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerUpgradeActionRequestPluginNode.h"

#include <utility>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/EventDispatcher.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

namespace controllers = display::navigation::screens::game::controllers;
using controllers::event::UIControllerDowngradeEvent;
using controllers::event::UIControllerPlayerInfoEvent;
using controllers::event::UIControllerUpgradeEvent;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerUpgradeActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerUpgradeActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerUpgradeActionRequestPluginNode>());
                   }))

namespace {

const char* const SELECT_PARTS_TEXT = "UPGRADE_SELECT_PARTS_TEXT";

}  // namespace

HumanPlayerUpgradeActionRequestPluginNode::HumanPlayerUpgradeActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerUpgradeActionRequestPluginNode::~HumanPlayerUpgradeActionRequestPluginNode() = default;

bool HumanPlayerUpgradeActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::UpgradeSpeciesAbility::staticClass().isInstance(action);
}

// An address comparison: the phase must be the shared Action instance, not an equal copy.
bool HumanPlayerUpgradeActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Action().get();
}

// Reads the limit from the live game model and the pending choice, so changes made on the clone
// don't affect it.
int32_t HumanPlayerUpgradeActionRequestPluginNode::upgradeFactor() const {
    return support::chosenAbility<model::speciesability::UpgradeSpeciesAbility>(
               *requireGameModel(), RulesSupport::present(chooseActionRequest()))
        .upgradeFactor();
}

// The clone has to exist before the action disc can be taken on it, and the count is set before it
// decides whether upgrade dragging is enabled. Setting the count also brings the drag handlers to
// life, since they ignore events while it is negative.
void HumanPlayerUpgradeActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    seat.cloneGameModel();
    support::takeActionDiscOnClone(seat);
    _upgradeCount = upgradeFactor();
    requirePopups().setUserInfoEnabled(false);
    controllers::IUIController& ui = requireUI();
    // An ability with a factor of 0 still allows removals, so downgrade dragging is enabled
    // without a condition.
    if (_upgradeCount > 0) ui.setUserUpgradeDragEnabled(true);
    ui.setUserDowngradeDragEnabled(true);
    auto& events = ui.eventDispatcher();
    events.addEventListener(UIControllerUpgradeEvent::STARTED,
                            Listener::of(this, &HumanPlayerUpgradeActionRequestPluginNode::onStartedEvent));
    events.addEventListener(UIControllerUpgradeEvent::CANCELED,
                            Listener::of(this, &HumanPlayerUpgradeActionRequestPluginNode::onCanceledEvent));
    events.addEventListener(UIControllerUpgradeEvent::FINISHED,
                            Listener::of(this, &HumanPlayerUpgradeActionRequestPluginNode::onFinishedEvent));
    events.addEventListener(UIControllerDowngradeEvent::FINISHED,
                            Listener::of(this, &HumanPlayerUpgradeActionRequestPluginNode::onDowngradeEvent));
    events.addEventListener(UIControllerPlayerInfoEvent::SELECTED,
                            Listener::of(this, &HumanPlayerUpgradeActionRequestPluginNode::onPlayerInfoEvent));
}

// Reverses activate, but tolerates a missing popup controller, UI controller or seat where
// activate requires them. The lists and the count are reset even if all of those are gone.
void HumanPlayerUpgradeActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto ui = uiController()) {
        ui->setUserUpgradeDragEnabled(false);
        ui->setUserDowngradeDragEnabled(false);
        auto& events = ui->eventDispatcher();
        // Each removal must name the same event and method as its registration in activate; a pair
        // that doesn't match leaves that handler attached.
        events.removeEventListener(
            UIControllerUpgradeEvent::STARTED,
            Listener::identity(this, &HumanPlayerUpgradeActionRequestPluginNode::onStartedEvent));
        events.removeEventListener(
            UIControllerUpgradeEvent::CANCELED,
            Listener::identity(this, &HumanPlayerUpgradeActionRequestPluginNode::onCanceledEvent));
        events.removeEventListener(
            UIControllerUpgradeEvent::FINISHED,
            Listener::identity(this, &HumanPlayerUpgradeActionRequestPluginNode::onFinishedEvent));
        events.removeEventListener(
            UIControllerDowngradeEvent::FINISHED,
            Listener::identity(this, &HumanPlayerUpgradeActionRequestPluginNode::onDowngradeEvent));
        events.removeEventListener(
            UIControllerPlayerInfoEvent::SELECTED,
            Listener::identity(this, &HumanPlayerUpgradeActionRequestPluginNode::onPlayerInfoEvent));
    }
    // On the cancel path onCancel has already asked for this, so the call can come a second time
    // for the same activation.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    _upgradeData.clear();
    _downgradeData.clear();
    // Back to the inactive marker: drags, drops and peeks that arrive late now return early.
    _upgradeCount = -1;
}

void HumanPlayerUpgradeActionRequestPluginNode::onStartedEvent(quandrel::event::Event& event) {
    onUpgradeStarted(ControllerEventFields::upgradeDrop(event).partName);
}

void HumanPlayerUpgradeActionRequestPluginNode::onCanceledEvent(quandrel::event::Event&) { onUpgradeCanceled(); }

void HumanPlayerUpgradeActionRequestPluginNode::onFinishedEvent(quandrel::event::Event& event) {
    auto drop = ControllerEventFields::upgradeDrop(event);
    onUpgradeFinished(drop.partName, drop.shipType, drop.slotIndex);
}

void HumanPlayerUpgradeActionRequestPluginNode::onDowngradeEvent(quandrel::event::Event& event) {
    auto drop = ControllerEventFields::downgradeDrop(event);
    onDowngradeFinished(drop.shipType, drop.slotIndex);
}

void HumanPlayerUpgradeActionRequestPluginNode::onPlayerInfoEvent(quandrel::event::Event& event) {
    onPlayerInfoSelected(ControllerEventFields::peekedPlayerColor(event));
}

// Passes the same arguments as the first drawing in setupDisplays except the fourth, which is
// false here and true there. It is also the way a refused or abandoned drag is cleared from the
// panel, since the panel is drawn again from the current state.
void HumanPlayerUpgradeActionRequestPluginNode::redrawPanel() {
    requireUI().updateShipPanel(nullptr, true, true, false, _upgradeCount > 0, true);
}

void HumanPlayerUpgradeActionRequestPluginNode::setupDisplays() {
    controllers::IUIController& ui = requireUI();
    // Must be read before showShipsPanel below. Read afterwards it would report the panel as open,
    // and cleanUpDisplays would then leave open a panel that had been closed before the action.
    _shipsVisible = ui.shipsPanelVisible();
    controllers::IActionBarController& bar = requireActionBar();
    // The count is put into the text here and afterChange doesn't refresh it, so this text keeps
    // the number given at setup.
    bar.updateBasicInfoAction(SELECT_PARTS_TEXT, {runtime::Value(_upgradeCount)});
    bar.appendControls(true, true, false);
    bar.setControlsEnabled(false, true, false);
    if (auto board = boundBoard()) {
        board->updateHexOverlay();
        board->showOverlay(true);
    }
    ui.updateShipPanel(nullptr, true, true, true, _upgradeCount > 0, true);
    ui.showShipsPanel(true);
    ui.updateResourcesAndInfluence();
}

// Asks the UI to work out the valid slots for the dragged part. Nothing is planned or changed yet;
// that waits for onUpgradeFinished.
void HumanPlayerUpgradeActionRequestPluginNode::onUpgradeStarted(const std::string& partName) {
    if (_upgradeCount < 0) return;
    requireUI().updateValidSlotsForUpgrade(partName);
}

void HumanPlayerUpgradeActionRequestPluginNode::onUpgradeCanceled() {
    if (_upgradeCount < 0) return;
    redrawPanel();
}

// Must run before the clone's slot is overwritten or emptied, because it reads the part to give
// back from that slot. Called after upgradeShipType, it would return the new part to the supply
// instead of the old one. Returns false, with nothing changed, when no addition is planned there.
bool HumanPlayerUpgradeActionRequestPluginNode::withdrawPlanned(const ShipTypePtr& shipType, int32_t slotIndex) {
    for (auto it = _upgradeData.begin(); it != _upgradeData.end(); ++it) {
        // Ship types match by pointer, so the drop must carry the same instance that was stored.
        // At most one entry can match, as onUpgradeFinished withdraws the old plan before adding a
        // new one.
        if (it->shipType != shipType || it->slotIndex != slotIndex) continue;
        HumanPlayerNode& seat = requireHumanPlayer();
        auto& player = RulesSupport::present(seat.uiPlayerModel());
        auto design =
            RulesSupport::present(seat.uiGameModel()).shipDesignForTypeAndPlayerColor(*shipType, player.color());
        runtime::Value placed = RulesSupport::present(RulesSupport::present(design).shipParts()).get(slotIndex);
        // An empty slot gives nothing back to the supply, but the plan is still erased and its
        // addition returned.
        if (!placed.isNull()) RulesSupport::present(player.shipParts()).add(placed);
        // Erasing invalidates the iterator, which is why the loop is left right after this.
        _upgradeData.erase(it);
        ++_upgradeCount;
        return true;
    }
    return false;
}

// Accept follows the two lists, not the count: placing a part and then taking it off again leaves
// both lists empty and disables accept. Upgrade dragging goes off when the last addition is used
// and comes back when withdrawPlanned returns one.
void HumanPlayerUpgradeActionRequestPluginNode::afterChange() {
    requireActionBar().setControlsEnabled(!_upgradeData.empty() || !_downgradeData.empty(), true, false);
    requireUI().setUserUpgradeDragEnabled(_upgradeCount > 0);
    redrawPanel();
}

// Checks everything before touching any state, so a refused drop costs no addition and leaves the
// clone as it was. With no additions left, a drop is refused even on a slot that already has a
// planned part; that part has to be taken off first.
void HumanPlayerUpgradeActionRequestPluginNode::onUpgradeFinished(const std::string& partName,
                                                                  const ShipTypePtr& shipType, int32_t slotIndex) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend() || _canceled || _upgradeCount < 0) return;
    auto clone = seat.uiGameModel();
    auto& player = RulesSupport::present(seat.uiPlayerModel());
    GameRulesNode& rules = requireGameRules();
    auto part = player.shipPartForName(partName);
    // The state applies the answer unchecked: only a part of the supply on
    // a slot the rules accept on the clone, and only while additions remain.
    const bool inSupply = player.shipPartIndexForName(partName) >= 0;
    if (_upgradeCount <= 0 || !shipType || !part || !inSupply ||
        !rules.canUpgradeShipType(shipType, part, slotIndex, player.color(), clone)) {
        redrawPanel();
        return;
    }
    // Replacing a planned part costs nothing overall. With a factor of 2, the first drop leaves 1.
    // A second drop on the same slot takes the count to 0, withdrawPlanned raises it to 1 again,
    // and the list still holds one entry.
    --_upgradeCount;
    withdrawPlanned(shipType, slotIndex);
    _upgradeData.push_back(UpgradeData{partName, shipType, slotIndex});
    rules.upgradeShipType(shipType, part, slotIndex, player.color(), clone);
    // Takes the placed part out of the clone's supply so that the inSupply check refuses it once
    // no part of that name remains.
    RulesSupport::present(player.shipParts()).remove(runtime::Value(part));
    afterChange();
}

// Removals have no limit, so the count is tested only for being negative; 0 additions left doesn't
// block them.
void HumanPlayerUpgradeActionRequestPluginNode::onDowngradeFinished(const ShipTypePtr& shipType, int32_t slotIndex) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend() || _canceled || _upgradeCount < 0) return;
    auto clone = seat.uiGameModel();
    auto& player = RulesSupport::present(seat.uiPlayerModel());
    GameRulesNode& rules = requireGameRules();
    if (!shipType || !rules.canDowngradeShipType(shipType, slotIndex, player.color(), clone)) {
        redrawPanel();
        return;
    }
    // Taking off a part planned in this session cancels that plan instead of recording a removal,
    // and the addition becomes available again. Other removals are recorded. The withdrawal comes
    // before downgradeShipType because it still needs the part in the slot.
    if (!withdrawPlanned(shipType, slotIndex)) _downgradeData.push_back(DowngradeData{shipType, slotIndex});
    rules.downgradeShipType(shipType, slotIndex, player.color(), clone);
    afterChange();
}

// A colour means a peek has begun and needs no action here. Null means it has ended, so the panel
// is drawn again with the drag settings of the current plan.
void HumanPlayerUpgradeActionRequestPluginNode::onPlayerInfoSelected(
    const std::shared_ptr<model::PlayerColor>& playerColor) {
    if (playerColor || _upgradeCount < 0) return;
    redrawPanel();
}

// Builds the answer from the two lists rather than by comparing the clone with the live model.
// With both lists empty nothing is sent.
void HumanPlayerUpgradeActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend() || _canceled || (_upgradeData.empty() && _downgradeData.empty())) return;
    const auto& live = RulesSupport::present(seat.playerModel());
    auto answer = std::make_shared<request::action::UpgradeRequest>();
    // Removals go first because one slot can be in both lists: a part taken off and another then
    // dropped in its place. In the other order, the removal would follow the addition for that
    // slot.
    for (const auto& entry : _downgradeData) answer->downgrade(entry.shipType, entry.slotIndex);
    for (const auto& entry : _upgradeData) {
        // The position comes from the live player's supply, since the clone's has already lost the
        // placed parts and its positions may have shifted. With a supply of A, B, C and both A and
        // B planned, C would be at 0 on the clone but is at 2 in the live supply.
        answer->upgrade(entry.shipType, entry.slotIndex, live.shipPartIndexForName(entry.partName));
    }
    // The choice of action is queued before the upgrade that carries it out, and the true flag
    // goes with the last request.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(answer, true);
    finishProcessing();
}

// The clone is dropped before processing finishes, so the planned changes go with it; the live
// model never received them and needs no undoing.
void HumanPlayerUpgradeActionRequestPluginNode::onCancel() {
    if (_canceled || requireHumanPlayer().readyToSend()) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    requireHumanPlayer().removeClonedGameModel();
    finishProcessing();
}

// Redraws the ship panel with its default arguments, without the drag settings used during the
// action, and refreshes resources and influence. The board is optional here, as in setupDisplays,
// while the UI controller is required.
void HumanPlayerUpgradeActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    if (auto board = boundBoard()) board->hideOverlay(true);
    controllers::IUIController& ui = requireUI();
    ui.updateShipPanel();
    ui.updateResourcesAndInfluence();
    // Closes the panel only if it was closed when setupDisplays ran; a panel the person already
    // had open stays open.
    if (!_shipsVisible) ui.hideShipsPanel(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
