/*
 * Lets a person spend a build action one unit at a time on a cloned game model, then turns the
 * collected units into one request. Input moves between two states told apart by _selectedIdx:
 * NO_HEX while a hex is being chosen, a hex index while the build popup is open. A popup choice
 * goes through build, which changes the clone and waits for the popup to hide, then through
 * animateBuild, which waits for the board before hex choice resumes. _building spans that stretch
 * and makes the input handlers return early. activate supplies the clone and the build count that
 * the other steps read.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::player::human::plugin::action {

namespace controllers = display::navigation::screens::game::controllers;
using controllers::event::BoardControllerEvent;
using controllers::event::BoardControllerHexEvent;
using controllers::event::PopupControllerBuildEvent;
using controllers::event::PopupControllerEvent;
using model::structure::SpaceStructureType;
using quandrel::event::Listener;
using support::NO_HEX;

ORVIK_DEFINE_CLASS(HumanPlayerBuildActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerBuildActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerBuildActionRequestPluginNode>());
                   }))

namespace {

const char* const SELECT_HEX_TEXT = "BUILD_SELECT_HEX_TEXT";
const char* const NO_MORE_BUILDS_LEFT_TEXT = "BUILD_NO_MORE_BUILDS_LEFT_TEXT";
const char* const SELECT_STRUCTURE_TEXT = "BUILD_SELECT_STRUCTURE_TEXT";

// Compares pointers, so it relies on Orbital() handing out one shared instance. Callers treat a
// structure that is not an orbital as a monolith.
bool isOrbital(const std::shared_ptr<SpaceStructureType>& type) { return type == SpaceStructureType::Orbital(); }

}  // namespace

HumanPlayerBuildActionRequestPluginNode::HumanPlayerBuildActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)), _selectedIdx(NO_HEX) {}

HumanPlayerBuildActionRequestPluginNode::~HumanPlayerBuildActionRequestPluginNode() = default;

bool HumanPlayerBuildActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::BuildSpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerBuildActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    // Identity test by address: the phase has to be the shared Action() object itself, not an
    // equal copy.
    return &gamePhase == model::GamePhaseType::Action().get();
}

// Looks up the chosen ability through requireGameModel, not the seat's uiGameModel, so the result
// does not depend on builds already made on the clone.
int32_t HumanPlayerBuildActionRequestPluginNode::buildFactor() const {
    return support::chosenAbility<model::speciesability::BuildSpeciesAbility>(
               *requireGameModel(), RulesSupport::present(chooseActionRequest()))
        .buildFactor();
}

void HumanPlayerBuildActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    HumanPlayerNode& seat = requireHumanPlayer();
    // The clone has to exist before the action disc can be taken on it, and both come before the
    // first hex is tested.
    seat.cloneGameModel();
    support::takeActionDiscOnClone(seat);
    requirePopups().setUserInfoEnabled(false);
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED,
                                Listener::of(this, &HumanPlayerBuildActionRequestPluginNode::onHexEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(PopupControllerBuildEvent::SHIP_SELECTED,
                                 Listener::of(this, &HumanPlayerBuildActionRequestPluginNode::onShipEvent));
        popups->addEventListener(PopupControllerBuildEvent::STRUCTURE_SELECTED,
                                 Listener::of(this, &HumanPlayerBuildActionRequestPluginNode::onStructureEvent));
    }
    // The budget for this activation. With a factor of 2, the first build leaves 1 and the second
    // leaves 0, after which onHexSelected and build refuse further input.
    _buildsLeft = buildFactor();
}

// Uses the getters that may return null instead of the require variants, so teardown still
// completes when the seat, the popups or the board are already gone.
void HumanPlayerBuildActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto board = boardControllerNode()) {
        // The identity names the same object and handler that activate registered; the two lists
        // of listeners have to be kept in step.
        board->removeEventListener(BoardControllerHexEvent::SELECTED,
                                   Listener::identity(this, &HumanPlayerBuildActionRequestPluginNode::onHexEvent));
    }
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(PopupControllerBuildEvent::SHIP_SELECTED,
                                    Listener::identity(this, &HumanPlayerBuildActionRequestPluginNode::onShipEvent));
        popups->removeEventListener(
            PopupControllerBuildEvent::STRUCTURE_SELECTED,
            Listener::identity(this, &HumanPlayerBuildActionRequestPluginNode::onStructureEvent));
    }
    // The plugin can be activated again, so nothing may leak into the next action: a leftover hex
    // index would make onHexSelected ignore taps, and leftover build data would be sent with the
    // next answer. The -1 fails every "builds left" test until activate sets a real count.
    _selectedIdx = NO_HEX;
    _buildsLeft = -1;
    _building = false;
    _buildData.clear();
}

// The three event handlers only unpack the event's field and forward it, so the virtual methods
// behind them can also be called or overridden without an event.
void HumanPlayerBuildActionRequestPluginNode::onHexEvent(quandrel::event::Event& event) {
    onHexSelected(ControllerEventFields::selectedHexIdx(event));
}

void HumanPlayerBuildActionRequestPluginNode::onShipEvent(quandrel::event::Event& event) {
    onShipSelected(ControllerEventFields::buildShipType(event));
}

void HumanPlayerBuildActionRequestPluginNode::onStructureEvent(quandrel::event::Event& event) {
    onStructureSelected(ControllerEventFields::buildStructureType(event));
}

std::vector<int32_t> HumanPlayerBuildActionRequestPluginNode::createHexIdxesForBuild() const {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto clone = seat.uiGameModel();
    std::vector<int32_t> idxes;
    // Tested against the clone, so units already built in this action count when the next hexes
    // are offered.
    for (int32_t idx : support::sectorHexIdxes(RulesSupport::present(clone))) {
        if (seat.canBuildOn(idx, clone)) idxes.push_back(idx);
    }
    return idxes;
}

// Runs the fill at once during setupDisplays, otherwise hands it to the bar to run while hidden.
// The fill may therefore run after the caller has returned, so it must not capture locals by
// reference.
void HumanPlayerBuildActionRequestPluginNode::fillBar(std::function<void()> fill) {
    if (_settingUp) {
        fill();
    } else {
        requireActionBar().callWhileHidden(true, std::move(fill));
    }
}

void HumanPlayerBuildActionRequestPluginNode::setupDisplays() {
    // Raised just for this call, so that the shared refresh fills the bar directly; later
    // refreshes go through callWhileHidden.
    _settingUp = true;
    refreshUIForHexSelection();
    _settingUp = false;
}

void HumanPlayerBuildActionRequestPluginNode::refreshUIForHexSelection() {
    const std::vector<int32_t> hexes = createHexIdxesForBuild();
    if (auto board = boundBoard(); board && !hexes.empty()) {
        board->updateHexOverlay(hexes);
        board->showOverlay(true);
    }
    requireUI().updateResourcesAndInfluence();
    // Both conditions matter: 3 open hexes with 0 builds left, or 1 build left with no open hex,
    // each give the "no more builds" text.
    const char* text = !hexes.empty() && _buildsLeft > 0 ? SELECT_HEX_TEXT : NO_MORE_BUILDS_LEFT_TEXT;
    fillBar([this, text] {
        controllers::IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(text);
        bar.appendControls(true, true, false);
        // _buildData is read when the fill runs, not when it is created. The first control stays
        // disabled until at least one unit has been built.
        bar.setControlsEnabled(!_buildData.empty(), true, false);
    });
}

void HumanPlayerBuildActionRequestPluginNode::refreshUIForBuildSelection() {
    if (auto board = boundBoard()) board->hideOverlay(true, false);
    // Needs _selectedIdx to be set already, which onHexSelected does just before calling here.
    requirePopups().showBuildPopup(true, _selectedIdx);
    fillBar([this] {
        controllers::IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(SELECT_STRUCTURE_TEXT);
        bar.appendControls(false, false, true);
        bar.setControlsEnabled(false, false, true);
    });
}

void HumanPlayerBuildActionRequestPluginNode::onHexSelected(int32_t hexIdx) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend() || _canceled || _building || !displaysSetUp()) return;
    // While the build popup is up the board takes no taps.
    if (_selectedIdx != NO_HEX) return;
    // Checks the tapped hex itself instead of relying on the overlay to limit taps to buildable
    // hexes.
    if (_buildsLeft <= 0 || !seat.canBuildOn(hexIdx, seat.uiGameModel())) return;
    _selectedIdx = hexIdx;
    refreshUIForBuildSelection();
}

void HumanPlayerBuildActionRequestPluginNode::onShipSelected(const ShipTypePtr& shipType) {
    // A null type is ignored and leaves the popup state as it was. Filling one type and leaving
    // the other null keeps the rule that BuildData carries exactly one.
    if (!shipType) return;
    build(BuildData{_selectedIdx, shipType, nullptr});
}

void HumanPlayerBuildActionRequestPluginNode::onStructureSelected(const StructureTypePtr& structureType) {
    if (!structureType) return;
    build(BuildData{_selectedIdx, nullptr, structureType});
}

void HumanPlayerBuildActionRequestPluginNode::build(const BuildData& data) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Without a selected hex there is nowhere to build, and _building stops a second popup choice
    // from spending another build while the first is still being shown.
    if (seat.readyToSend() || _canceled || _building || _selectedIdx == NO_HEX || _buildsLeft <= 0) return;
    _buildData.push_back(data);
    _building = true;
    // The board's flash starts once the popup has gone.
    listenOnce(popupControllerNode(), PopupControllerEvent::HIDE, [this, data] { animateBuild(data); });
    GameRulesNode& rules = requireGameRules();
    // The rules act on the clone, so the live model stays as it was and cancel can fall back to
    // it.
    auto clone = seat.uiGameModel();
    const auto& color = RulesSupport::present(seat.playerModel()).color();
    if (data.shipType) {
        rules.buildShip(data.shipType, data.idx, color, clone);
    } else {
        rules.buildSpaceStructure(data.structureType, data.idx, color, clone);
    }
    // The index lives on in data, which the hide listener holds by value, so the selection can be
    // cleared before the animation starts.
    _selectedIdx = NO_HEX;
    --_buildsLeft;
    // Requested after the listener is registered and the clone and counters are updated, so a
    // popup that hides at once still finds everything in place.
    requirePopups().hideBuildPopup(true);
    requireActionBar().hideActionBar(true);
}

void HumanPlayerBuildActionRequestPluginNode::animateBuild(const BuildData& data) {
    auto board = boundBoard();
    if (board) {
        // Registered before the animation is started, so the finish event cannot be missed. It
        // ends the locked stretch and offers the next hex.
        listenOnce(boardControllerNode(), BoardControllerEvent::BUILD_FINISHED, [this] {
            _building = false;
            refreshUIForHexSelection();
        });
        // The animation callbacks hold the board weakly: they do not keep it alive, and they do
        // nothing if it has gone by then.
        std::weak_ptr<controllers::BoardControllerNode> weak = board;
        const int32_t idx = data.idx;
        if (data.shipType) {
            board->buildShip(true, RulesSupport::present(requireHumanPlayer().playerModel()).color(), idx, [weak, idx] {
                // The flags select what is redrawn: the first is for a ship, the second for an
                // orbital and the last for a monolith, the same order onCancel uses.
                if (auto b = weak.lock()) b->updateHex(idx, nullptr, true, false, false, false);
            });
        } else if (isOrbital(data.structureType)) {
            board->buildOrbital(true, idx, [weak, idx] {
                if (auto b = weak.lock()) b->updateHex(idx, nullptr, false, true, false, false);
            });
        } else {
            board->buildMonolith(true, idx, [weak, idx] {
                if (auto b = weak.lock()) b->updateHex(idx, nullptr, false, false, false, true);
            });
        }
    }
    controllers::IUIController& ui = requireUI();
    ui.updateResourcesAndInfluence();
    ui.updateShipPanel(nullptr, false, data.shipType != nullptr, data.structureType != nullptr);
    // With no board there is no finish event to wait for, so the lock is released here; otherwise
    // _building would stay true and block accept, cancel and further builds.
    if (!board) {
        _building = false;
        refreshUIForHexSelection();
    }
}

void HumanPlayerBuildActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Accept belongs to the hex choice only.
    if (seat.readyToSend() || _canceled || _building || _selectedIdx != NO_HEX) return;
    // Takes the full factor again, because _buildsLeft has been counted down by the builds made.
    auto answer = std::make_shared<request::action::BuildRequest>(buildFactor());
    // Units are not merged: two ships of one type on one hex become two entries with a count of 1,
    // in the order they were built.
    for (const auto& entry : _buildData) {
        if (entry.shipType) {
            answer->buildShip(entry.shipType, 1, entry.idx);
        } else if (entry.structureType) {
            answer->buildSpaceStructure(entry.structureType, 1, entry.idx);
        } else {
            // Thrown before anything is added to the seat, so a broken entry does not leave half
            // an answer queued.
            throw runtime::error::Error("both shipType and structureType cannot be null");
        }
    }
    // The action choice goes in ahead of the build that answers it; the order of these two calls
    // is the order of the requests.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(answer, true);
    finishProcessing();
}

void HumanPlayerBuildActionRequestPluginNode::onCancel() {
    if (_canceled || _building || _selectedIdx != NO_HEX || requireHumanPlayer().readyToSend()) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    // The clone has to go before the redraws below, so that they show the live model without the
    // pending units.
    requireHumanPlayer().removeClonedGameModel();
    if (auto board = boundBoard()) {
        for (const auto& entry : _buildData) {
            const bool ship = entry.shipType != nullptr;
            const bool orbital = !ship && isOrbital(entry.structureType);
            // A ship entry gives true, false, false, false; an orbital sets the second flag alone;
            // any other structure sets the last one alone.
            board->updateHex(entry.idx, nullptr, ship, orbital, false, !ship && !orbital);
        }
    }
    controllers::IUIController& ui = requireUI();
    ui.updateResourcesAndInfluence();
    // Refreshes both the ship and the structure part, since the dropped builds may have held
    // either kind.
    ui.updateShipPanel(nullptr, false, true, true);
    finishProcessing();
}

// Gives up the chosen hex only. No build has been spent at this point, so _buildsLeft and the
// units already built stay as they are.
void HumanPlayerBuildActionRequestPluginNode::onBack() {
    if (requireHumanPlayer().readyToSend() || _canceled || _building || _selectedIdx == NO_HEX) return;
    requirePopups().hideBuildPopup(true);
    // Until this is cleared, onHexSelected ignores every tap.
    _selectedIdx = NO_HEX;
    refreshUIForHexSelection();
}

void HumanPlayerBuildActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    if (auto board = boundBoard()) board->hideOverlay(true);
}

}  // namespace tavimore::logic::player::human::plugin::action
