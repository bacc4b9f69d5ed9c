/*
 * Runs the choice of ship moves as a small state machine held in _sourceIdx and _shipType: with no
 * source a sector is awaited, with a source alone the ship popup is open, and with both a
 * destination is awaited. Board and popup events pass the guards in onHexSelected and
 * onShipTypeSelected and lead to makeMove, which changes the clone, records the step in _moveData
 * and returns to the source choice. activate has to come first, since it makes the clone and sets
 * the moves left. At the end onAccept turns _moveData into a request, while onCancel drops the
 * clone.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"

#include <algorithm>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

namespace controllers = display::navigation::screens::game::controllers;
using controllers::event::BoardControllerEvent;
using controllers::event::BoardControllerHexEvent;
using controllers::event::PopupControllerMoveShipEvent;
using quandrel::event::Listener;
using support::NO_HEX;

ORVIK_DEFINE_CLASS(
    HumanPlayerMoveActionRequestPluginNode,
    "com.veltrane.logic.player.human.plugin.action::HumanPlayerMoveActionRequestPluginNode",
    HumanPlayerBaseActionRequestPluginNode,
    .creator([] { return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerMoveActionRequestPluginNode>()); }))

namespace {

const char* const NO_MORE_MOVES_LEFT_TEXT = "MOVE_NO_MORE_MOVES_LEFT_TEXT";
const char* const SELECT_SOURCE_TEXT = "MOVE_SELECT_SOURCE_TEXT";
const char* const SELECT_SOURCE_OR_FINISH_TEXT = "MOVE_SELECT_SOURCE_OR_FINISH_TEXT";
const char* const SELECT_SHIP_TEXT = "MOVE_SELECT_SHIP_TEXT";
const char* const SELECT_DESTINATION_TEXT = "MOVE_SELECT_DESTINATION_TEXT";

bool contains(const std::vector<int32_t>& idxes, int32_t idx) {
    return std::find(idxes.begin(), idxes.end(), idx) != idxes.end();
}

}  // namespace

// Both indexes start at NO_HEX, which the handlers read as nothing chosen and which deactivate
// restores.
HumanPlayerMoveActionRequestPluginNode::HumanPlayerMoveActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)), _sourceIdx(NO_HEX), _destinationIdx(NO_HEX) {}

HumanPlayerMoveActionRequestPluginNode::~HumanPlayerMoveActionRequestPluginNode() = default;

bool HumanPlayerMoveActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::MoveSpeciesAbility::staticClass().isInstance(action);
}

// Compares addresses, so it relies on the phase being the one shared object that
// GamePhaseType::Action() holds; an equal copy would not match.
bool HumanPlayerMoveActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Action().get();
}

// Reads the allowance from the game model and the pending choice, not from the clone or
// _movesLeft, so moves already made do not lower it. A pending choice has to be present.
int32_t HumanPlayerMoveActionRequestPluginNode::moveFactor() const {
    return support::chosenAbility<model::speciesability::MoveSpeciesAbility>(
               *requireGameModel(), RulesSupport::present(chooseActionRequest()))
        .moveFactor();
}

void HumanPlayerMoveActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    // The clone has to exist before the disc is taken on it and before a handler asks for
    // uiGameModel().
    seat.cloneGameModel();
    support::takeActionDiscOnClone(seat);
    requirePopups().setUserInfoEnabled(false);
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED,
                                Listener::of(this, &HumanPlayerMoveActionRequestPluginNode::onHexEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(PopupControllerMoveShipEvent::SELECTED,
                                 Listener::of(this, &HumanPlayerMoveActionRequestPluginNode::onShipEvent));
    }
    // The count starts at the ability's full allowance. Until this line runs it is -1, which
    // onHexSelected treats like 0 and takes no source.
    _movesLeft = moveFactor();
}

// Undoes activate and clears the selection, so a later activation starts with no source, type or
// recorded moves. Seat, popups and board are each tested first, so the teardown also runs when one
// of them is absent.
void HumanPlayerMoveActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto board = boardControllerNode()) {
        // The identity names the same object and method that activate registered; a different pair
        // would leave the listener in place.
        board->removeEventListener(BoardControllerHexEvent::SELECTED,
                                   Listener::identity(this, &HumanPlayerMoveActionRequestPluginNode::onHexEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(PopupControllerMoveShipEvent::SELECTED,
                                    Listener::identity(this, &HumanPlayerMoveActionRequestPluginNode::onShipEvent));
    }
    _sourceIdx = NO_HEX;
    _destinationIdx = NO_HEX;
    _shipType = nullptr;
    _movesLeft = -1;
    _moving = false;
    _moveData.clear();
}

void HumanPlayerMoveActionRequestPluginNode::onHexEvent(quandrel::event::Event& event) {
    onHexSelected(ControllerEventFields::selectedHexIdx(event));
}

void HumanPlayerMoveActionRequestPluginNode::onShipEvent(quandrel::event::Event& event) {
    onShipTypeSelected(ControllerEventFields::moveShipType(event));
}

std::vector<int32_t> HumanPlayerMoveActionRequestPluginNode::createHexIdxesWithShipsToMove() const {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto clone = seat.uiGameModel();
    RulesSupport::present(clone);
    std::vector<int32_t> idxes;
    // Looks at the clone, so ships already moved count at their new hex and not at the old one.
    for (int32_t idx : support::sectorHexIdxes(*clone)) {
        if (seat.canMoveAnyShipAt(idx, clone)) idxes.push_back(idx);
    }
    return idxes;
}

std::vector<int32_t> HumanPlayerMoveActionRequestPluginNode::destinationHexIdxes() const {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto clone = seat.uiGameModel();
    // Worked out afresh on each call from the current type, source and moves left, so the result
    // means something only while both a type and a source are chosen.
    auto hexes = requireGameRules().destinationHexesForMoveShipType(
        _shipType, _movesLeft, _sourceIdx, RulesSupport::present(seat.playerModel()).color(), clone);
    std::vector<int32_t> idxes;
    for (int32_t i = 0; i < RulesSupport::present(hexes).size(); ++i) idxes.push_back(hexes->at(i)->idx());
    return idxes;
}

void HumanPlayerMoveActionRequestPluginNode::fillBar(std::function<void()> fill) {
    if (_settingUp) {
        fill();
    } else {
        requireActionBar().callWhileHidden(true, std::move(fill));
    }
}

void HumanPlayerMoveActionRequestPluginNode::setupDisplays() {
    // The flag sends the shared refresh down the direct path of fillBar. It is dropped straight
    // afterwards, so later refreshes hide the bar before they change it.
    _settingUp = true;
    refreshUIForSourceSelection();
    _settingUp = false;
}

bool HumanPlayerMoveActionRequestPluginNode::isAcceptForSourceSelection() const { return !_moveData.empty(); }

// The start of each round: reached from setup, after a move is done and when back leaves the ship
// popup.
void HumanPlayerMoveActionRequestPluginNode::refreshUIForSourceSelection() {
    const std::vector<int32_t> hexes = createHexIdxesWithShipsToMove();
    if (auto board = boundBoard()) {
        if (hexes.empty()) {
            board->hideOverlay(true);
        } else {
            board->updateHexOverlay(hexes);
            board->showOverlay(true);
        }
    }
    // Having no moves left or no movable ship outweighs the rest. With 0 moves left and one move
    // recorded the text says no moves remain; with 2 left and a movable ship it asks for a source,
    // and mentions finishing only once _moveData has an entry.
    const char* text = _movesLeft <= 0 || hexes.empty() ? NO_MORE_MOVES_LEFT_TEXT
                       : _moveData.empty()              ? SELECT_SOURCE_TEXT
                                                        : SELECT_SOURCE_OR_FINISH_TEXT;
    // The text is captured as a pointer to a string literal, so it stays valid however late the
    // filler runs.
    fillBar([this, text] {
        controllers::IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(text);
        // The flags stand for accept, cancel and back, in that order. The source choice offers the
        // first two, the ship and destination steps only back, so a half-chosen move has to be
        // undone before the action can end.
        bar.appendControls(true, true, false);
        bar.setControlsEnabled(isAcceptForSourceSelection(), true, false);
    });
    requireUI().updateResourcesAndInfluence();
}

// Also reached from onBack after the type is dropped, so it reopens the popup for the same source
// and takes the destination overlay away.
void HumanPlayerMoveActionRequestPluginNode::refreshUIForShipSelection() {
    requirePopups().showMoveShipPopup(true, RulesSupport::present(requireHumanPlayer().playerModel()).color(),
                                      _sourceIdx);
    if (auto board = boundBoard()) board->hideOverlay(true, false);
    fillBar([this] {
        controllers::IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(SELECT_SHIP_TEXT);
        bar.appendControls(false, false, true);
        bar.setControlsEnabled(false, false, true);
    });
}

// Needs _shipType and _sourceIdx set beforehand, because the overlay is built from
// destinationHexIdxes().
void HumanPlayerMoveActionRequestPluginNode::refreshUIForDestinationSelection() {
    requirePopups().hideMoveShipPopup(true);
    if (auto board = boundBoard()) {
        board->updateHexOverlay(destinationHexIdxes());
        board->showOverlay(true);
    }
    fillBar([this] {
        controllers::IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(SELECT_DESTINATION_TEXT);
        bar.appendControls(false, false, true);
        bar.setControlsEnabled(false, false, true);
    });
}

void HumanPlayerMoveActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend() || _canceled || _moving || !displaysSetUp()) return;
    if (_sourceIdx == NO_HEX) {
        // The tap is checked against the clone itself, not against the overlay, so a hex without a
        // movable ship is refused even if the tap gets through.
        if (_movesLeft <= 0 || !seat.canMoveAnyShipAt(hexIdx, seat.uiGameModel())) return;
        _sourceIdx = hexIdx;
        if (auto board = boundBoard()) board->focusOnHex(hexIdx, true, false);
        refreshUIForShipSelection();
        return;
    }
    // While the move popup is up the board takes no taps.
    if (!_shipType) return;
    // The source is among the destinations, so it is ruled out by itself; moving there would
    // record a move that goes nowhere.
    if (hexIdx == _sourceIdx || !contains(destinationHexIdxes(), hexIdx)) return;
    makeMove(hexIdx);
}

void HumanPlayerMoveActionRequestPluginNode::onShipTypeSelected(const ShipTypePtr& shipType) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A type already set blocks a second pick, so the ship cannot change while its destination is
    // awaited.
    if (seat.readyToSend() || _canceled || _moving || _sourceIdx == NO_HEX || _shipType || !shipType) return;
    // Only a type the rules let leave the source; the popup offers no other.
    if (!requireGameRules().canMoveShipTypeFrom(shipType, _sourceIdx, RulesSupport::present(seat.playerModel()).color(),
                                                seat.uiGameModel())) {
        return;
    }
    _shipType = shipType;
    refreshUIForDestinationSelection();
}

// Expects a source, a type and a destination taken from destinationHexIdxes(). The move is made on
// the clone first, then counted and recorded, and only then animated, so the data is complete
// before the display catches up.
void HumanPlayerMoveActionRequestPluginNode::makeMove(int32_t destinationIdx) {
    HumanPlayerNode& seat = requireHumanPlayer();
    GameRulesNode& rules = requireGameRules();
    auto clone = seat.uiGameModel();
    const auto& color = RulesSupport::present(seat.playerModel()).color();
    _destinationIdx = destinationIdx;
    // The reachable hexes are computed before _movesLeft is lowered, so the route search works
    // with the same limit that allowed the tap.
    auto possible = rules.destinationHexesForMoveShipType(_shipType, _movesLeft, _sourceIdx, color, clone);
    auto route = rules.bestRouteToMoveShipType(_shipType, _sourceIdx, _destinationIdx, color,
                                               RulesSupport::present(possible), false, clone);
    const auto& steps = RulesSupport::present(route);
    rules.moveShipType(_shipType, steps, color, clone);
    auto design = requireGameModel()->shipDesignForTypeAndPlayerColor(*_shipType, color);
    // A speed of 0 is raised to 1, as it is the divisor below.
    const int32_t speed = std::max(1, RulesSupport::present(design).speed());
    // The route includes the source hex, so the hops are one fewer than its entries; an empty
    // route counts as 0 hops.
    const int32_t hops = std::max(0, steps.size() - 1);
    // Rounds up to whole moves. A route of 4 hexes is 3 hops: at speed 2 it costs (3 + 1) / 2 = 2
    // moves, at speed 3 it costs (3 + 2) / 3 = 1.
    _movesLeft -= (hops + speed - 1) / speed;
    // Recorded before the three resets below, which wipe the values the entry is built from.
    _moveData.push_back(MoveData{_sourceIdx, _destinationIdx, _shipType});
    _sourceIdx = NO_HEX;
    _destinationIdx = NO_HEX;
    _shipType = nullptr;
    std::vector<int32_t> routeIdxes;
    for (int32_t i = 0; i < steps.size(); ++i) routeIdxes.push_back(steps.at(i)->idx());
    requireActionBar().hideActionBar(true);
    auto board = boundBoard();
    // With no board there is no animation and no finish event to wait for, so the next round
    // starts at once.
    if (!board || routeIdxes.empty()) {
        refreshUIForSourceSelection();
        return;
    }
    _moving = true;
    // Registered before moveShip is called, so a finish reported immediately is still heard; if it
    // were missed, _moving would stay true and block taps, accept, cancel and back.
    listenOnce(boardControllerNode(), BoardControllerEvent::SHIP_MOVE_FINISHED, [this] {
        _moving = false;
        refreshUIForSourceSelection();
    });
    const int32_t first = routeIdxes.front();
    const int32_t last = routeIdxes.back();
    // The callbacks hold the board weakly, so a pending animation does not keep it alive, and they
    // do nothing once it is gone.
    std::weak_ptr<controllers::BoardControllerNode> weak = board;
    board->moveShip(
        true, color, routeIdxes,
        [weak, first] {
            if (auto b = weak.lock()) b->updateHex(first, nullptr, true, false, false, false);
        },
        [weak, last] {
            if (auto b = weak.lock()) b->updateHex(last, nullptr, true, false, false, false);
        });
}

void HumanPlayerMoveActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Accept belongs to the source choice only.
    if (seat.readyToSend() || _canceled || _moving || _sourceIdx != NO_HEX) return;
    // Carries the full allowance, not what is left of it. The moves follow in the order they were
    // made, which matters because a later one may start where an earlier one ended.
    auto move = std::make_shared<request::action::MoveRequest>(moveFactor());
    for (const auto& entry : _moveData) move->addMove(entry.shipType, entry.sourceIdx, entry.destinationIdx);
    // The choice goes in ahead of its answer, and only the second call marks the seat ready, so
    // the pair is complete by then.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(move, true);
    finishProcessing();
}

void HumanPlayerMoveActionRequestPluginNode::onCancel() {
    if (_canceled || _moving || _sourceIdx != NO_HEX || requireHumanPlayer().readyToSend()) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    // Removed before the redraws below, which would otherwise still show the moved ships from the
    // clone.
    requireHumanPlayer().removeClonedGameModel();
    if (auto board = boundBoard()) {
        // A hex touched by several moves is simply redrawn more than once.
        for (const auto& entry : _moveData) {
            board->updateHex(entry.sourceIdx, nullptr, true, false, false, false);
            board->updateHex(entry.destinationIdx, nullptr, true, false, false, false);
        }
    }
    requireUI().updateResourcesAndInfluence();
    finishProcessing();
}

// Undoes one step at a time: the type first, which returns to the popup, then the source, which
// returns to the sector choice. With neither set it does nothing, and moves already recorded are
// not taken back.
void HumanPlayerMoveActionRequestPluginNode::onBack() {
    if (requireHumanPlayer().readyToSend() || _canceled || _moving) return;
    if (_shipType) {
        _shipType = nullptr;
        refreshUIForShipSelection();
    } else if (_sourceIdx != NO_HEX) {
        _sourceIdx = NO_HEX;
        requirePopups().hideMoveShipPopup(true);
        refreshUIForSourceSelection();
    }
}

void HumanPlayerMoveActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    // Accept and cancel are taken at the source choice, where the overlay may be showing, so it is
    // cleared here.
    if (auto board = boundBoard()) board->hideOverlay(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
