/*
 * Lets a human seat place its salvo's hits on planets and turns the outcome into the request's
 * answer. Activation hooks up the controllers, processRequest reveals the hits and pauses, and
 * onRevealed unlocks dragging and tapping. From then on the event handlers edit the shared _placed
 * table. The side button locks the input, lets the rules place the rest if asked, writes the table
 * into the request and hides the hits; once they are hidden, the request is queued and the pause
 * released.
 */
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignPlanetHitsRequestPluginNode.h"

#include <algorithm>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleMapView.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"

namespace tavimore::logic::player::human::plugin::combat {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IBattleController;
using display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using display::navigation::screens::game::controllers::event::BattleControllerEvent;
using display::navigation::screens::game::controllers::event::BattleControllerPlanetHitEvent;
using display::navigation::screens::game::controllers::event::BattleControllerPlanetHitSelectedEvent;
using quandrel::event::Listener;
using request::combat::AssignPlanetHitsRequest;
using Self = HumanPlayerAssignPlanetHitsRequestPluginNode;

ORVIK_DEFINE_CLASS(HumanPlayerAssignPlanetHitsRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.combat::HumanPlayerAssignPlanetHitsRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerAssignPlanetHitsRequestPluginNode>());
                   }))

const std::vector<Self::Binding>& Self::battleBindings() {
    // activate and deactivate both walk this one list, so a listener added through a row here is
    // also removed through it.
    static const std::vector<Binding> bindings = {
        {BattleControllerPlanetHitEvent::PICKED_UP, &Self::onPickedUpEvent},
        {BattleControllerPlanetHitEvent::ASSIGNED, &Self::onAssignedEvent},
        {BattleControllerPlanetHitEvent::CANCELED, &Self::onCanceledEvent},
        {BattleControllerButtonEvent::AUTO, &Self::onAutoEvent},
        {BattleControllerButtonEvent::SHOOT, &Self::onShootEvent},
        {BattleControllerPlanetHitSelectedEvent::SELECTED, &Self::onHitSelectedEvent},
        {BattleControllerButtonEvent::HIDE, &Self::onHideEvent},
    };
    return bindings;
}

HumanPlayerAssignPlanetHitsRequestPluginNode::HumanPlayerAssignPlanetHitsRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerAssignPlanetHitsRequestPluginNode::~HumanPlayerAssignPlanetHitsRequestPluginNode() = default;

bool HumanPlayerAssignPlanetHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request) != nullptr;
}

// The base class is activated before the listeners are added and deactivated after they are gone.
// _placed is not reset here: this relies on deactivate having emptied it after the previous
// request.
void HumanPlayerAssignPlanetHitsRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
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

void HumanPlayerAssignPlanetHitsRequestPluginNode::deactivate() {
    if (auto battle = battleControllerNode()) {
        // Listener::identity gets the same target and handler pair that activate gave
        // Listener::of; the two must stay equal for the listener to be found again.
        for (const auto& binding : battleBindings()) {
            battle->removeEventListener(binding.type, Listener::identity(this, binding.handler));
        }
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED, Listener::identity(this, &Self::onBarEvent));
    }
    // The keys are planet indexes of one sector, so an entry left over from an earlier request
    // would count as a hit on some planet of the next sector.
    _placed.clear();
    _shooting = false;
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerAssignPlanetHitsRequestPluginNode::processRequest() {
    AssignPlanetHitsRequest& hits = hitsRequest();
    // The listener goes in before revealHits, so the event is caught even if the reveal finishes
    // at once.
    listenOnce(battleControllerNode(), BattleControllerEvent::HITS_REVEALED, [this] { onRevealed(); });
    requireBattle().revealHits(RulesSupport::present(hits.hitIndexes()), seatColor());
    // The answer comes much later: onHidden queues it and releases this pause.
    return pauseAnswer();
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onRevealed() {
    IBattleController& battle = requireBattle();
    battle.setUserPlanetHitDragEnabled(true);
    battle.setUserPlanetHitSelectionEnabled(true);
    // When no hit can do anything from the start, as with a salvo of nothing but 1s, the panel is
    // told so right away, before any drag.
    const bool nothingToAssign = areAllHitsAssigned();
    battle.updateCenterPanelButtons(seatColor(), nothingToAssign, nothingToAssign);
}

// Looks for one unplaced hit and one planet that still go together and stops at the first such
// pair. With nothing unplaced the loop does not run and the result is true. Cubes are compared
// with the number of hits on the planet: 3 cubes against 2 hits leaves it open, 2 against 2 makes
// it full.
bool HumanPlayerAssignPlanetHitsRequestPluginNode::areAllHitsAssigned() {
    const auto& unplaced = _placed.unplaced(RulesSupport::present(hitsRequest().hitIndexes()));
    const auto& model = RulesSupport::present(gameModel());
    const auto& hitList = RulesSupport::present(model.hits());
    const auto& hex = RulesSupport::present(RulesSupport::present(model.battleModel()).battlePlaceHexModel());
    const auto& planets = RulesSupport::present(RulesSupport::present(hex.sector()).planets());
    bool open = false;
    for (const int32_t hitIndex : unplaced) {
        const auto& hit = RulesSupport::present(hitList.hitForIndex(hitIndex));
        // A roll of 1 misses whatever the computers add; otherwise roll plus computers must reach
        // 6. A 4 with one computer gives 5 and is skipped, with two it gives 6 and counts.
        if (hit.value() == 1 || hit.value() + RulesSupport::present(hit.sourceShip()).computers() < 6) continue;
        for (int32_t planetIndex = 0; planetIndex < planets.size() && !open; ++planetIndex) {
            // A planet without an entry has no hits yet. Using find instead of operator[] keeps
            // this test from adding an empty list for each planet it looks at.
            auto found = _placed.table().find(planetIndex);
            const int32_t assigned =
                found == _placed.table().end() ? 0 : static_cast<int32_t>(found->second.size());
            if (RulesSupport::present(planets.at(planetIndex)).occupiedPopulationPlacesCount() > assigned) open = true;
        }
        if (open) break;
    }
    return !open;
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onHitPickedUp(int32_t hitIndex) { requireBattle().tapHit(hitIndex); }

void HumanPlayerAssignPlanetHitsRequestPluginNode::onHitAssigned(int32_t hitIndex, const ColorPtr& destinationColor,
                                                                 int32_t planetIndex) {
    IBattleController& battle = requireBattle();
    // A hit dropped on the seat's own colour goes back to the panel: it is untapped and the table
    // stays as it was. The test compares pointers, so it needs the event and the player model to
    // hand out the same PlayerColor object.
    if (destinationColor == seatColor()) {
        battle.untapHit(hitIndex);
        return;
    }
    // operator[] starts the list with a planet's first hit. The push has to precede
    // areAllHitsAssigned below, which reads the table to see what is left.
    auto& list = _placed.table()[planetIndex];
    list.push_back(hitIndex);
    battle.updatePlanetHits(static_cast<int32_t>(list.size()), planetIndex);
    battle.updateCenterPanelButtons(seatColor(), areAllHitsAssigned());
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onHitCanceled(int32_t hitIndex) {
    requireBattle().untapHit(hitIndex);
}

// Undoes the latest placement on that planet: with hits 4 and 7 dropped in that order, a tap
// returns 7 and leaves 4. A planet with no hits is ignored.
void HumanPlayerAssignPlanetHitsRequestPluginNode::onPlanetHitSelected(int32_t planetIndex) {
    auto found = _placed.table().find(planetIndex);
    if (found == _placed.table().end() || found->second.empty()) return;
    const int32_t hitIndex = found->second.back();
    found->second.pop_back();
    // The count is taken before the erase, which destroys the list that found points to. When the
    // planet's last hit comes back, the display gets 0.
    const auto count = static_cast<int32_t>(found->second.size());
    if (found->second.empty()) _placed.table().erase(found);
    IBattleController& battle = requireBattle();
    battle.untapHit(hitIndex);
    battle.updatePlanetHits(count, planetIndex);
    battle.updateCenterPanelButtons(seatColor(), false);
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onSideButton(bool autoAssign) {
    // _shooting stays set until the plugin is deactivated or activated again, so a second press
    // while the hits are being hidden does nothing.
    if (requireHumanPlayer().readyToSend() || _shooting) return;
    _shooting = true;
    IBattleController& battle = requireBattle();
    // Input is shut off before the table is read, so that no drag or tap alters the placements
    // once they are being written into the request.
    battle.setUserPlanetHitDragEnabled(false);
    battle.setUserPlanetHitSelectionEnabled(false);
    // This has to come before prepareRequest, which writes the table as it stands; without it,
    // just the hits placed by hand are sent.
    if (autoAssign) autoAssignHits();
    prepareRequest();
    listenOnce(battleControllerNode(), BattleControllerEvent::HITS_HIDDEN, [this] { onHidden(); });
    battle.hideHits();
}

// The rules get the whole salvo, not just the unplaced rest, with the hits placed by hand passed
// along as presets. The table is then replaced from their result.
void HumanPlayerAssignPlanetHitsRequestPluginNode::autoAssignHits() {
    const auto& model = RulesSupport::present(gameModel());
    const int32_t hexIdx =
        RulesSupport::present(RulesSupport::present(model.battleModel()).battlePlaceHexModel()).idx();
    const auto& indexes = RulesSupport::present(hitsRequest().hitIndexes());
    auto result = RulesSupport::present(gameRules())
                      .autoAssignPlanetHitsWithHitIndexes(indexes, hexIdx, _placed.presets(), gameModel());
    _placed.replaceBy(indexes, result);
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::prepareRequest() {
    // This fills the live request itself, the same object that onHidden queues.
    _placed.writeTo(hitsRequest());
}

// A seat that is already ready to send gets no second request. Otherwise the request is queued
// before the pause is released, so the answer is in place when the flow goes on.
void HumanPlayerAssignPlanetHitsRequestPluginNode::onHidden() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    seat.addRequest(std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request()), true);
    releasePause();
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onMapButton() { BattleMapView::showBoard(*this); }

void HumanPlayerAssignPlanetHitsRequestPluginNode::onActionTriggered(const std::string& actionID) {
    if (actionID == "back") BattleMapView::showBattle(*this);
}

AssignPlanetHitsRequest& HumanPlayerAssignPlanetHitsRequestPluginNode::hitsRequest() const {
    // The reference points into the node's current request and must not be kept beyond it.
    return RulesSupport::present(std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request()));
}

HumanPlayerAssignPlanetHitsRequestPluginNode::ColorPtr HumanPlayerAssignPlanetHitsRequestPluginNode::seatColor()
    const {
    return RulesSupport::present(playerModel()).color();
}

// The event handlers from here on just unpack the event and forward, so the public methods can
// also be called without an event object.
void HumanPlayerAssignPlanetHitsRequestPluginNode::onPickedUpEvent(quandrel::event::Event& event) {
    onHitPickedUp(BattleEventFields::planetHit(event).hitIndex());
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onAssignedEvent(quandrel::event::Event& event) {
    auto& hit = BattleEventFields::planetHit(event);
    onHitAssigned(hit.hitIndex(), hit.destinationColor(), hit.planetIndex());
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onCanceledEvent(quandrel::event::Event& event) {
    onHitCanceled(BattleEventFields::planetHit(event).hitIndex());
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onAutoEvent(quandrel::event::Event&) { onSideButton(true); }

void HumanPlayerAssignPlanetHitsRequestPluginNode::onShootEvent(quandrel::event::Event&) { onSideButton(false); }

void HumanPlayerAssignPlanetHitsRequestPluginNode::onHitSelectedEvent(quandrel::event::Event& event) {
    onPlanetHitSelected(BattleEventFields::planetHitSelected(event).planetIndex());
}

void HumanPlayerAssignPlanetHitsRequestPluginNode::onHideEvent(quandrel::event::Event&) { onMapButton(); }

void HumanPlayerAssignPlanetHitsRequestPluginNode::onBarEvent(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

}  // namespace tavimore::logic::player::human::plugin::combat
