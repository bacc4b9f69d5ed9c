/*
 * Lets the person spread the hits of a salvo over the enemy ships. processRequest reveals the hits
 * and pauses the answer, and from then on battle events drive the work. Drops and removals change
 * _placed, which maps a unit ID to the hit indexes put on it, and the ship counters and the
 * selected-ship panel are filled from that table. A side button closes the phase: the table is
 * written to the request, the hits are hidden, and onHidden queues the request and releases the
 * pause.
 */
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"

#include <algorithm>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleMapView.h"
#include "tavimore/logic/player/human/plugin/combat/HitWeapons.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/profile/AncientProfile.h"

namespace tavimore::logic::player::human::plugin::combat {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IBattleController;
using display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using display::navigation::screens::game::controllers::event::BattleControllerEvent;
using display::navigation::screens::game::controllers::event::BattleControllerShipEvent;
using display::navigation::screens::game::controllers::event::BattleControllerShipHitEvent;
using display::navigation::screens::game::controllers::event::BattleControllerShipHitSelectedEvent;
using quandrel::event::Listener;
using request::combat::AssignHitsRequest;
using Self = HumanPlayerAssignHitsRequestPluginNode;

ORVIK_DEFINE_CLASS(HumanPlayerAssignHitsRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.combat::HumanPlayerAssignHitsRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerAssignHitsRequestPluginNode>());
                   }))

const std::vector<Self::Binding>& Self::battleBindings() {
    // activate and deactivate both walk this one table, so a handler added here is registered and
    // removed without further changes.
    static const std::vector<Binding> bindings = {
        {BattleControllerShipHitEvent::PICKED_UP, &Self::onPickedUpEvent},
        {BattleControllerShipHitEvent::ASSIGNED, &Self::onAssignedEvent},
        {BattleControllerShipHitEvent::CANCELED, &Self::onCanceledEvent},
        {BattleControllerButtonEvent::AUTO, &Self::onAutoEvent},
        {BattleControllerButtonEvent::SHOOT, &Self::onShootEvent},
        {BattleControllerShipEvent::SELECTED, &Self::onSelectedEvent},
        {BattleControllerShipEvent::DESELECTED, &Self::onDeselectedEvent},
        {BattleControllerShipHitSelectedEvent::SELECTED, &Self::onHitSelectedEvent},
        {BattleControllerButtonEvent::HIDE, &Self::onHideEvent},
    };
    return bindings;
}

HumanPlayerAssignHitsRequestPluginNode::HumanPlayerAssignHitsRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerAssignHitsRequestPluginNode::~HumanPlayerAssignHitsRequestPluginNode() = default;

bool HumanPlayerAssignHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // A null request casts to null and is therefore refused, as is a request of another class.
    return std::dynamic_pointer_cast<AssignHitsRequest>(request) != nullptr;
}

void HumanPlayerAssignHitsRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    // Reopens the side buttons, which onSideButton locks after the first press.
    _shooting = false;
    if (auto battle = battleControllerNode()) {
        for (const auto& binding : battleBindings()) {
            battle->addEventListener(binding.type, Listener::of(this, binding.handler));
        }
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED, Listener::of(this, &Self::onBarEvent));
    }
}

void HumanPlayerAssignHitsRequestPluginNode::deactivate() {
    // The binding supplies the same handler that was registered, so the identity matches the
    // listener to be removed.
    if (auto battle = battleControllerNode()) {
        for (const auto& binding : battleBindings()) {
            battle->removeEventListener(binding.type, Listener::identity(this, binding.handler));
        }
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED, Listener::identity(this, &Self::onBarEvent));
    }
    // Placements belong to a single salvo. Any left here would count as damage and as placed hits
    // when the next request is handled.
    _placed.clear();
    _selectedColor.reset();
    _selectedShipType.reset();
    _shooting = false;
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerAssignHitsRequestPluginNode::processRequest() {
    AssignHitsRequest& hits = hitsRequest();
    // The listener is in place before the reveal starts, so the event is caught even if it is sent
    // during the call. The answer stays paused until onHidden releases it.
    listenOnce(battleControllerNode(), BattleControllerEvent::HITS_REVEALED, [this] { onRevealed(); });
    requireBattle().revealHits(RulesSupport::present(hits.hitIndexes()), seatColor());
    return pauseAnswer();
}

void HumanPlayerAssignHitsRequestPluginNode::onRevealed() {
    IBattleController& battle = requireBattle();
    // Hits can be dragged and selected only from the end of the reveal until a side button is
    // pressed.
    battle.setUserShipHitDragEnabled(true);
    battle.setUserShipHitSelectionEnabled(true);
    // A salvo in which no hit can do anything is complete from the start, so the person gets the
    // skip text instead of being asked to assign.
    const bool nothingToAssign = areAllHitsAssigned();
    battle.updateCenterPanelButtons(seatColor(), nothingToAssign, nothingToAssign);
    if (nothingToAssign) {
        battle.showSkipHitsInfoText(seatColor());
    } else {
        battle.showAssignHitsInfoText(seatColor());
    }
}

// Tells whether any unplaced hit could still be put to use, not whether each hit has been placed.
// Every unplaced hit is tried against the units of the target fleet, and the first one that could
// strike a standing ship makes the answer false. Hits that can strike nothing do not hold the
// person up, and an empty salvo gives true.
bool HumanPlayerAssignHitsRequestPluginNode::areAllHitsAssigned() {
    const auto& unplaced = _placed.unplaced(RulesSupport::present(hitsRequest().hitIndexes()));
    auto model = gameModel();
    const auto& hitList = RulesSupport::present(RulesSupport::present(model).hits());
    auto fleet = targetFleet();
    for (const int32_t hitIndex : unplaced) {
        const auto& hit = RulesSupport::present(hitList.hitForIndex(hitIndex));
        const int32_t roll = hit.value() + RulesSupport::present(hit.sourceShip()).computers();
        // Shields can only lower the roll, so one below 6 is dropped before looking at ships. A
        // value of 1 is dropped whatever the computers add: 1 with 5 computers makes 6 and is
        // still skipped.
        if (hit.value() == 1 || roll < 6) continue;
        bool open = false;
        fleet->forEachFleetUnit([&](const model::combat::FleetUnit& unit) {
            // The walk over the fleet cannot be broken off from inside the callback, so the
            // remaining units are passed over once a target is found.
            if (open) return;
            const auto design = targetDesign(*fleet, RulesSupport::present(unit.shipType()));
            int32_t assignedDamage = 0;
            auto found = _placed.table().find(unit.ID());
            if (found != _placed.table().end()) {
                // Hits already placed on this unit count as dealt, so a ship that the person has
                // doomed no longer keeps other hits open.
                for (const int32_t assigned : found->second) {
                    assignedDamage += HitWeapons::damages(RulesSupport::present(hitList.hitForIndex(assigned)));
                }
            }
            // A ship falls when its damage exceeds the hull. With hull 1 and 1 damage taken it
            // still stands; one more placed damage makes 2, and it is no longer a target.
            const bool stands = unit.damages() + assignedDamage <= design->hull();
            // A value of 4 with 2 computers rolls 6: enough against no shields, but only 5 against
            // a shield of 1.
            if (stands && roll - design->shields() >= 6) open = true;
        });
        if (open) return false;
    }
    return true;
}

void HumanPlayerAssignHitsRequestPluginNode::onHitPickedUp(int32_t hitIndex) {
    // An open ship panel is closed first, so it is not left showing while a hit is being dragged.
    closeShip();
    requireBattle().tapHit(hitIndex);
}

void HumanPlayerAssignHitsRequestPluginNode::onHitAssigned(int32_t hitIndex, const ColorPtr& destinationColor,
                                                           int32_t unitID) {
    IBattleController& battle = requireBattle();
    // A drop on the seat's own side is no assignment: the hit is released and the table stays as
    // it is.
    if (destinationColor == seatColor()) {
        battle.untapHit(hitIndex);
        return;
    }
    // The first hit on a unit creates its list. The counters and the completeness check below read
    // the table, so the hit has to be entered before them.
    _placed.table()[unitID].push_back(hitIndex);
    refreshShipCounters(destinationColor, unitID);
    const bool all = areAllHitsAssigned();
    battle.updateCenterPanelButtons(seatColor(), all);
    if (all) battle.showShootAssignedHitsInfoText(seatColor());
}

// The table is written on a drop only, so a cancelled drag has nothing to undo but its display.
void HumanPlayerAssignHitsRequestPluginNode::onHitCanceled(int32_t hitIndex) { requireBattle().untapHit(hitIndex); }

void HumanPlayerAssignHitsRequestPluginNode::onShipSelected(const ColorPtr& color, const ShipTypePtr& shipType,
                                                            int32_t unitID) {
    // The panel serves to take placed hits back, so it stays shut for the seat's own ships and for
    // units with nothing placed on them.
    if (color == seatColor()) return;
    auto found = _placed.table().find(unitID);
    if (found == _placed.table().end() || found->second.empty()) return;
    // The panel is filled before the ship is selected. The color and type are remembered
    // afterwards because closeShip needs them to deselect.
    fillSelectedShip(color, shipType, unitID);
    requireBattle().selectShip(color, shipType, unitID);
    _selectedColor = color;
    _selectedShipType = shipType;
}

void HumanPlayerAssignHitsRequestPluginNode::fillSelectedShip(const ColorPtr& color, const ShipTypePtr& shipType,
                                                              int32_t unitID) {
    const auto& battleModel = RulesSupport::present(RulesSupport::present(gameModel()).battleModel());
    std::shared_ptr<model::combat::Fleet> fleet;
    // The null check keeps a missing color from matching a side that has none; such a color ends
    // in the error below.
    if (color && color == battleModel.attackerColor()) {
        fleet = battleModel.attackerFleet();
    } else if (color && color == battleModel.defenderColor()) {
        fleet = battleModel.defenderFleet();
    } else {
        throw runtime::error::Error("invalid color: " + (color ? color->toString() : std::string("null")));
    }
    const auto& unit = RulesSupport::present(RulesSupport::present(fleet).fleetUnit(unitID));
    const auto design = targetDesign(*fleet, RulesSupport::present(shipType));
    HitWeapons::Counts counts;
    auto found = _placed.table().find(unitID);
    if (found != _placed.table().end()) {
        counts = HitWeapons::count(found->second, *RulesSupport::present(gameModel()).hits());
    }
    // It takes hull + 1 damage to destroy a ship, so that is its full strength. Hull 2 with 1
    // damage shows 2 of 3. Hits placed in this salvo are not subtracted but passed along as weapon
    // counts.
    const int32_t maxHull = design->hull() + 1;
    requireBattle().updateSelectedShipHits(maxHull - unit.damages(), maxHull, counts.ion, counts.plasma,
                                           counts.antimatter, color, shipType);
}

void HumanPlayerAssignHitsRequestPluginNode::onShipDeselected() { closeShip(); }

void HumanPlayerAssignHitsRequestPluginNode::closeShip() {
    // Several handlers call this without knowing whether a ship is open, so it does nothing when
    // none is.
    if (!_selectedColor && !_selectedShipType) return;
    requireBattle().deselectShip(_selectedColor, _selectedShipType);
    _selectedColor.reset();
    _selectedShipType.reset();
}

void HumanPlayerAssignHitsRequestPluginNode::onShipHitSelected(const ColorPtr& color, const ShipTypePtr& shipType,
                                                               int32_t unitID, const std::string& weaponID) {
    IBattleController& battle = requireBattle();
    auto found = _placed.table().find(unitID);
    if (found != _placed.table().end()) {
        auto& list = found->second;
        const auto& hitList = *RulesSupport::present(gameModel()).hits();
        // The search runs from the end of the list, so the latest hit placed with that weapon
        // comes off first. With hits 3, 5 and 8 on the unit, 3 and 8 from ion cannons, tapping ion
        // removes 8 and leaves 3 and 5.
        for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
            if (HitWeapons::weaponID(RulesSupport::present(hitList.hitForIndex(*entry))) != weaponID) continue;
            const int32_t hitIndex = *entry;
            // The base of a reverse iterator lies one past its element, so the next iterator's
            // base is the element itself. The index is copied beforehand and the loop is left
            // afterwards, because erasing invalidates the iterator.
            list.erase(std::next(entry).base());
            battle.untapHit(hitIndex);
            battle.showAssignHitsInfoText(seatColor());
            break;
        }
        // An emptied list is dropped, so a missing entry means no hits; the check at the end
        // relies on this to close the panel. Erasing also invalidates the found iterator, hence
        // the fresh lookup there.
        if (list.empty()) _placed.table().erase(found);
    }
    refreshShipCounters(color, unitID);
    fillSelectedShip(color, shipType, unitID);
    battle.updateCenterPanelButtons(seatColor(), false);
    if (_placed.table().find(unitID) == _placed.table().end()) closeShip();
}

void HumanPlayerAssignHitsRequestPluginNode::refreshShipCounters(const ColorPtr& ownerColor, int32_t unitID) {
    // The counts start at zero, so a unit that lost its last hit has its counters cleared and not
    // left at their old numbers.
    HitWeapons::Counts counts;
    auto found = _placed.table().find(unitID);
    if (found != _placed.table().end()) {
        counts = HitWeapons::count(found->second, *RulesSupport::present(gameModel()).hits());
    }
    requireBattle().updateShipHits(counts.ion, counts.plasma, counts.antimatter, ownerColor, unitID);
}

void HumanPlayerAssignHitsRequestPluginNode::onSideButton(bool autoAssign) {
    // The hits take time to hide, and _shooting swallows further presses meanwhile; otherwise the
    // request would be prepared and its listener added twice.
    if (requireHumanPlayer().readyToSend() || _shooting) return;
    _shooting = true;
    closeShip();
    IBattleController& battle = requireBattle();
    battle.setUserShipHitDragEnabled(false);
    battle.setUserShipHitSelectionEnabled(false);
    // The automatic assignment has to come before prepareRequest, which writes whatever the table
    // holds at that moment. Without it, just the person's own placements are written.
    if (autoAssign) autoAssignHits();
    prepareRequest();
    // Registered ahead of hideHits, so an event sent during that call still reaches onHidden.
    listenOnce(battleControllerNode(), BattleControllerEvent::HITS_HIDDEN, [this] { onHidden(); });
    battle.hideHits();
    battle.hideInfoText();
}

void HumanPlayerAssignHitsRequestPluginNode::autoAssignHits() {
    const auto& indexes = RulesSupport::present(hitsRequest().hitIndexes());
    // The person's own placements go in as presets, and the result then replaces the table.
    auto result = RulesSupport::present(gameRules())
                      .autoAssignHitsWithHitIndexes(indexes, targetFleet(), _placed.presets(), false, gameModel());
    // In salvo order, so that each unit's list reads as the shots were fired.
    _placed.replaceBy(indexes, result);
}

void HumanPlayerAssignHitsRequestPluginNode::prepareRequest() {
    _placed.writeTo(hitsRequest());
}

void HumanPlayerAssignHitsRequestPluginNode::onHidden() {
    // The counters are reset before the ready check, so they are cleared even when nothing more is
    // queued.
    updateAfterShooting();
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    // The request already carries the placements from prepareRequest. It is queued before the
    // pause is released, so it is there when the answer goes on.
    seat.addRequest(std::dynamic_pointer_cast<AssignHitsRequest>(request()), true);
    releasePause();
}

void HumanPlayerAssignHitsRequestPluginNode::updateAfterShooting() {
    auto fleet = targetFleet();
    IBattleController& battle = requireBattle();
    const auto owner = fleet->ownerColor();
    // Every unit of the target fleet is reset, whether or not it had hits, so the table need not
    // be consulted.
    fleet->forEachFleetUnit(
        [&](const model::combat::FleetUnit& unit) { battle.updateShipHits(0, 0, 0, owner, unit.ID()); });
}

void HumanPlayerAssignHitsRequestPluginNode::onMapButton() { BattleMapView::showBoard(*this); }

void HumanPlayerAssignHitsRequestPluginNode::onActionTriggered(const std::string& actionID) {
    // The listener receives each action the bar triggers; the others are ignored here.
    if (actionID == "back") BattleMapView::showBattle(*this);
}

AssignHitsRequest& HumanPlayerAssignHitsRequestPluginNode::hitsRequest() const {
    // The current request is cast afresh on each call, so no typed copy can outlast it.
    return RulesSupport::present(std::dynamic_pointer_cast<AssignHitsRequest>(request()));
}

HumanPlayerAssignHitsRequestPluginNode::ColorPtr HumanPlayerAssignHitsRequestPluginNode::seatColor() const {
    return RulesSupport::present(playerModel()).color();
}

std::shared_ptr<model::combat::Fleet> HumanPlayerAssignHitsRequestPluginNode::targetFleet() const {
    const auto& battleModel = RulesSupport::present(RulesSupport::present(gameModel()).battleModel());
    // An attacking seat shoots at the defender's fleet; any other seat is taken to be the defender
    // and shoots at the attacker's.
    auto fleet = seatColor() == battleModel.attackerColor() ? battleModel.defenderFleet() : battleModel.attackerFleet();
    RulesSupport::present(fleet);
    return fleet;
}

std::shared_ptr<model::ship::Ship> HumanPlayerAssignHitsRequestPluginNode::targetDesign(
    const model::combat::Fleet& fleet, const model::ship::ShipType& shipType) const {
    const auto& model = RulesSupport::present(gameModel());
    std::shared_ptr<model::ship::Ship> design;
    // A fleet whose owner color has no player model is treated as ancient and takes its designs
    // from the ancient species.
    if (auto owner = model.playerModelForColor(fleet.ownerColor())) {
        design = RulesSupport::present(owner->species()).shipDesignForType(shipType);
    } else {
        design = RulesSupport::present(model.ancientSpecies()).shipDesignForType(shipType);
    }
    RulesSupport::present(design);
    return design;
}

// The event handlers just unpack their event and pass plain values on, so the rules above do not
// depend on event classes. An event of the wrong class is stopped by the TypeError from
// BattleEventFields.
void HumanPlayerAssignHitsRequestPluginNode::onPickedUpEvent(quandrel::event::Event& event) {
    onHitPickedUp(BattleEventFields::shipHit(event).hitIndex());
}

void HumanPlayerAssignHitsRequestPluginNode::onAssignedEvent(quandrel::event::Event& event) {
    auto& hit = BattleEventFields::shipHit(event);
    onHitAssigned(hit.hitIndex(), hit.destinationColor(), hit.unitID());
}

void HumanPlayerAssignHitsRequestPluginNode::onCanceledEvent(quandrel::event::Event& event) {
    onHitCanceled(BattleEventFields::shipHit(event).hitIndex());
}

// The auto and shoot buttons share one path and differ only in whether the table is filled
// automatically first.
void HumanPlayerAssignHitsRequestPluginNode::onAutoEvent(quandrel::event::Event&) { onSideButton(true); }

void HumanPlayerAssignHitsRequestPluginNode::onShootEvent(quandrel::event::Event&) { onSideButton(false); }

void HumanPlayerAssignHitsRequestPluginNode::onSelectedEvent(quandrel::event::Event& event) {
    auto& ship = BattleEventFields::ship(event);
    onShipSelected(ship.playerColor(), ship.shipType(), ship.unitID());
}

void HumanPlayerAssignHitsRequestPluginNode::onDeselectedEvent(quandrel::event::Event&) { onShipDeselected(); }

void HumanPlayerAssignHitsRequestPluginNode::onHitSelectedEvent(quandrel::event::Event& event) {
    auto& selected = BattleEventFields::shipHitSelected(event);
    onShipHitSelected(selected.playerColor(), selected.shipType(), selected.unitID(), selected.weaponID());
}

void HumanPlayerAssignHitsRequestPluginNode::onHideEvent(quandrel::event::Event&) { onMapButton(); }

void HumanPlayerAssignHitsRequestPluginNode::onBarEvent(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

}  // namespace tavimore::logic::player::human::plugin::combat
