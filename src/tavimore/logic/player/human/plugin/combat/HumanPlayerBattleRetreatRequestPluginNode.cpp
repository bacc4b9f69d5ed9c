/*
 * Asks a human seat whether a ship group attacks or retreats, and to which hex. Activation
 * collects the possible retreat hexes and hooks up the controllers; processRequest then shows the
 * group's buttons and pauses. Attack is answered once the buttons are hidden, while retreat first
 * opens the board, where a hex is picked and then accepted or left by going back. Both ways write
 * into the live request and end in answer, which queues it and releases the pause. _retreatIdx
 * holds the picked hex, and _answering blocks further input once a decision is final.
 */
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerBattleRetreatRequestPluginNode.h"

#include <algorithm>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleMapView.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::player::human::plugin::combat {

using display::navigation::screens::game::controllers::BoardControllerNode;
using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IBattleController;
using display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using display::navigation::screens::game::controllers::event::BattleControllerEvent;
using display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using quandrel::event::Listener;
using request::combat::BattleRetreatRequest;
using Self = HumanPlayerBattleRetreatRequestPluginNode;

ORVIK_DEFINE_CLASS(HumanPlayerBattleRetreatRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.combat::HumanPlayerBattleRetreatRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerBattleRetreatRequestPluginNode>());
                   }))

HumanPlayerBattleRetreatRequestPluginNode::HumanPlayerBattleRetreatRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerBattleRetreatRequestPluginNode::~HumanPlayerBattleRetreatRequestPluginNode() = default;

bool HumanPlayerBattleRetreatRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<BattleRetreatRequest>(request) != nullptr;
}

void HumanPlayerBattleRetreatRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    _answering = false;
    _retreatIdx = NO_HEX;
    // The hexes are collected once per activation and must be there before processRequest, which
    // decides from them whether retreat is offered.
    createRetreatIdxes();
    if (auto battle = battleControllerNode()) {
        battle->addEventListener(BattleControllerButtonEvent::ATTACK, Listener::of(this, &Self::onAttackEvent));
        battle->addEventListener(BattleControllerButtonEvent::RETREAT, Listener::of(this, &Self::onRetreatEvent));
        battle->addEventListener(BattleControllerButtonEvent::HIDE, Listener::of(this, &Self::onHideEvent));
    }
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED, Listener::of(this, &Self::onHexEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED, Listener::of(this, &Self::onBarEvent));
    }
    // User info popups stay off while this plugin is active; deactivate turns them on again, so
    // each activation needs its matching deactivation.
    if (auto popups = popupController()) popups->setUserInfoEnabled(false);
}

void HumanPlayerBattleRetreatRequestPluginNode::deactivate() {
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    if (auto battle = battleControllerNode()) {
        battle->removeEventListener(BattleControllerButtonEvent::ATTACK,
                                    Listener::identity(this, &Self::onAttackEvent));
        battle->removeEventListener(BattleControllerButtonEvent::RETREAT,
                                    Listener::identity(this, &Self::onRetreatEvent));
        battle->removeEventListener(BattleControllerButtonEvent::HIDE, Listener::identity(this, &Self::onHideEvent));
    }
    if (auto board = boardControllerNode()) {
        board->removeEventListener(BoardControllerHexEvent::SELECTED, Listener::identity(this, &Self::onHexEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED, Listener::identity(this, &Self::onBarEvent));
    }
    _possibleRetreatIdxes.clear();
    _retreatIdx = NO_HEX;
    _answering = false;
    HumanPlayerPluginNode::deactivate();
}

// Fills the list with the indexes of the hexes to which the rules let this ship type retreat from
// the battle hex. A request of another type or a null result leaves the list empty, which
// processRequest treats as no way to retreat.
void HumanPlayerBattleRetreatRequestPluginNode::createRetreatIdxes() {
    _possibleRetreatIdxes.clear();
    auto retreat = std::dynamic_pointer_cast<BattleRetreatRequest>(request());
    if (!retreat) return;
    auto model = gameModel();
    const auto& board = RulesSupport::present(RulesSupport::present(model).boardModel());
    auto hexes = RulesSupport::present(gameRules())
                     .hexModelsToRetreatShipType(retreat->shipType(), RulesSupport::present(playerModel()).color(),
                                                 board.hexModelForIndex(retreat->battleHexModelIndex()), model);
    if (!hexes) return;
    for (int32_t i = 0; i < hexes->size(); ++i) _possibleRetreatIdxes.push_back(hexes->at(i)->idx());
}

runtime::Value HumanPlayerBattleRetreatRequestPluginNode::processRequest() {
    BattleRetreatRequest& retreat = retreatRequest();
    const auto color = RulesSupport::present(playerModel()).color();
    requireActionBar().hideActionBar(true);
    IBattleController& battle = requireBattle();
    // The first flag offers attack unless retreat is obligatory, the second offers retreat when at
    // least one hex was found.
    battle.showGroupButtons(!retreat.isObligatoryRetreat(), !_possibleRetreatIdxes.empty(), retreat.shipType(), color);
    // canAttack picks just the info text; the buttons above do not depend on it.
    if (canAttack()) {
        battle.showAttackInfoText(color, retreat.shipType());
    } else {
        battle.showRetreatInfoText(color, retreat.shipType());
    }
    return pauseAnswer();
}

// Checks the seat's own design of this ship type for a cannon, matching parts by name. Just the
// three names listed count, so a ship whose weapons all have other names gets the retreat text. A
// species without a design for the type cannot attack.
bool HumanPlayerBattleRetreatRequestPluginNode::canAttack() const {
    const auto& species = RulesSupport::present(RulesSupport::present(playerModel()).species());
    const auto& design = species.shipDesignForType(RulesSupport::present(retreatRequest().shipType()));
    if (!design) return false;
    auto isCannon = [](const std::shared_ptr<model::ship::ShipPart>& part) {
        // A slot may hold no part, which counts as no cannon.
        if (!part) return false;
        const std::string& name = part->name();
        return name == "ion-cannon" || name == "plasma-cannon" || name == "antimatter-cannon";
    };
    // The parts in effect: the fixed ones and each slot's upgrade or printed part.
    const auto& fixed = RulesSupport::present(design->immutableShipParts());
    for (int32_t i = 0; i < fixed.size(); ++i) {
        if (isCannon(fixed.at(i))) return true;
    }
    // Slots are checked apart from the fixed parts, since a cannon in either place is enough.
    for (int32_t i = 0; i < design->size(); ++i) {
        if (isCannon(design->shipPartAtIndex(i))) return true;
    }
    return false;
}

// Attack is final and leads to the answer. Retreat answers nothing yet: it swaps the battle
// display for the board, so _answering stays false and the person can still go back and attack.
void HumanPlayerBattleRetreatRequestPluginNode::onButtonPressed(bool attack) {
    if (requireHumanPlayer().readyToSend() || _answering) return;
    if (!attack) {
        // The callback may run after this method has returned. It therefore holds the controllers
        // weakly, so as not to keep them alive, and takes copies of the hex list and the flag
        // instead of reading this node.
        std::weak_ptr<IActionBarController> weakBar = actionBarController();
        std::weak_ptr<IBattleController> weakBattle = battleController();
        std::weak_ptr<BoardControllerNode> weakBoard = boardController();
        // Before a choice, all possible hexes are shown; after one, just that hex. With hexes 12
        // and 15 possible and 15 picked earlier, the overlay shows 15 alone.
        const std::vector<int32_t> visible =
            _retreatIdx == NO_HEX ? _possibleRetreatIdxes : std::vector<int32_t>{_retreatIdx};
        const bool chosen = _retreatIdx != NO_HEX;
        requireActionBar().callWhileHidden(
            false,
            [weakBar, weakBattle, weakBoard, visible, chosen] {
                auto& bar = RulesSupport::present(weakBar.lock());
                bar.updateBasicInfoAction(RETREAT_FORM_BATTLE_TEXT);
                bar.appendControls(true, false, true);
                // Accept is enabled at once if a hex was picked on an earlier visit to the board;
                // otherwise onHexSelected enables it.
                bar.setControlsEnabled(chosen, false, true);
                RulesSupport::present(weakBattle.lock()).hideBattleDisplay(true);
                auto& board = RulesSupport::present(weakBoard.lock());
                board.updateHexOverlay(visible);
                board.showOverlay(true);
            },
            true);
        return;
    }
    // Set before the hiding starts, so that another press during it cannot begin a second answer.
    _answering = true;
    BattleRetreatRequest& retreat = retreatRequest();
    retreat.setIsRetreat(false);
    // Registered before hideGroupButtons below, so the event is not missed if the buttons vanish
    // at once.
    listenOnce(battleControllerNode(), BattleControllerEvent::BUTTONS_HIDDEN, [this] {
        requireBattle().hideInfoText();
        answer(false);
    });
    requireBattle().hideGroupButtons(retreat.shipType(), RulesSupport::present(playerModel()).color());
}

// The first valid hex stands until the plugin is deactivated or activated again. With 12 and 15
// possible, a tap on 9 is ignored, 15 is taken, and a later tap on 12 does nothing.
void HumanPlayerBattleRetreatRequestPluginNode::onHexSelected(int32_t hexIdx) {
    if (_retreatIdx != NO_HEX) return;
    if (std::find(_possibleRetreatIdxes.begin(), _possibleRetreatIdxes.end(), hexIdx) == _possibleRetreatIdxes.end()) {
        return;
    }
    _retreatIdx = hexIdx;
    // Narrowing the overlay to the picked hex shows the choice, and accept becomes usable because
    // _retreatIdx is now set.
    requireBoard().updateHexOverlay({hexIdx});
    requireActionBar().setControlsEnabled(true, false, true);
}

void HumanPlayerBattleRetreatRequestPluginNode::onAccept() {
    // Without a picked hex there is no destination to send, so accept does nothing.
    if (requireHumanPlayer().readyToSend() || _answering || _retreatIdx == NO_HEX) return;
    _answering = true;
    BattleRetreatRequest& retreat = retreatRequest();
    IBattleController& battle = requireBattle();
    battle.hideGroupButtons(retreat.shipType(), RulesSupport::present(playerModel()).color());
    // The answer waits until the battle display is back, and the listener is in place before
    // showBattleDisplay asks for it. Reading _retreatIdx that late works because onHexSelected
    // refuses to replace a hex once picked.
    listenOnce(battleControllerNode(), BattleControllerEvent::SHOWN, [this] {
        requireBoard().hideOverlay(false);
        BattleRetreatRequest& answered = retreatRequest();
        answered.setIsRetreat(true);
        answered.setRetreatingHexModelIndex(_retreatIdx);
        answer(true);
    });
    battle.showBattleDisplay(true);
    requireActionBar().hideActionBar(true);
    battle.hideInfoText();
}

// Both decisions end here, and the request's fields must be filled by then. The check on
// readyToSend prevents queuing twice, and the request goes in before the pause is released so that
// the flow resumes with its answer.
void HumanPlayerBattleRetreatRequestPluginNode::answer(bool) {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    seat.addRequest(std::dynamic_pointer_cast<BattleRetreatRequest>(request()), true);
    releasePause();
}

// Returns from the board to the battle without deciding. _retreatIdx is kept, so pressing retreat
// again shows the hex picked before, ready to accept.
void HumanPlayerBattleRetreatRequestPluginNode::onBack() {
    if (requireHumanPlayer().readyToSend() || _answering) return;
    std::weak_ptr<IBattleController> weakBattle = battleController();
    std::weak_ptr<BoardControllerNode> weakBoard = boardController();
    requireActionBar().callWhileHidden(
        true,
        [weakBattle, weakBoard] {
            RulesSupport::present(weakBattle.lock()).showBattleDisplay(true);
            RulesSupport::present(weakBoard.lock()).hideOverlay(true);
        },
        true);
}

void HumanPlayerBattleRetreatRequestPluginNode::onMapButton() {
    // Once a decision is being played out the map button is ignored, since onAccept waits for the
    // battle display to be shown and the board would get in its way.
    if (requireHumanPlayer().readyToSend() || _answering) return;
    BattleMapView::showBoard(*this);
}

BattleRetreatRequest& HumanPlayerBattleRetreatRequestPluginNode::retreatRequest() const {
    // The setters called through this reference change the very object that answer queues.
    return RulesSupport::present(std::dynamic_pointer_cast<BattleRetreatRequest>(request()));
}

void HumanPlayerBattleRetreatRequestPluginNode::onAttackEvent(quandrel::event::Event&) { onButtonPressed(true); }

void HumanPlayerBattleRetreatRequestPluginNode::onRetreatEvent(quandrel::event::Event&) { onButtonPressed(false); }

void HumanPlayerBattleRetreatRequestPluginNode::onHexEvent(quandrel::event::Event& event) {
    onHexSelected(BattleEventFields::hexIdx(event));
}

void HumanPlayerBattleRetreatRequestPluginNode::onHideEvent(quandrel::event::Event&) { onMapButton(); }

void HumanPlayerBattleRetreatRequestPluginNode::onBarEvent(quandrel::event::Event& event) {
    // Accept and back belong to the board view opened by the retreat button; other action IDs are
    // ignored.
    const std::string id = ControllerEventFields::actionID(event);
    if (id == "accept") {
        onAccept();
    } else if (id == "back") {
        onBack();
    }
}

}  // namespace tavimore::logic::player::human::plugin::combat
