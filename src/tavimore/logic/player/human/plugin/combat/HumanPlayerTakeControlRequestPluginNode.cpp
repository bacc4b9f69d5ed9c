/*
 * Previews on a cloned model which offered hexes receive influence, then writes the choice into
 * the request. activate() makes the clone and copies the offered indexes, processRequest() takes a
 * starting choice and pauses the answer through setupDisplays(), taps change the choice in
 * onHexSelected(), and onAccept() fills the request and releases the pause. _highlightedIdxes
 * stays fixed from activation to deactivation. _influencedIdxes has to change together with the
 * clone, because the rules judge a further hex by the clone's current state while the answer is
 * written from the list.
 */
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerTakeControlRequestPluginNode.h"

#include <algorithm>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/player/human/plugin/combat/BattleEventFields.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::plugin::combat {

using display::navigation::screens::game::controllers::BoardControllerNode;
using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IUIController;
using display::navigation::screens::game::controllers::event::BoardControllerHexEvent;
using quandrel::event::Listener;
using request::combat::TakeControlRequest;
using Self = HumanPlayerTakeControlRequestPluginNode;

ORVIK_DEFINE_CLASS(HumanPlayerTakeControlRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.combat::HumanPlayerTakeControlRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerTakeControlRequestPluginNode>());
                   }))

HumanPlayerTakeControlRequestPluginNode::HumanPlayerTakeControlRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerTakeControlRequestPluginNode::~HumanPlayerTakeControlRequestPluginNode() = default;

bool HumanPlayerTakeControlRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The cast yields null for a null request as well as for another request type, so both are
    // declined.
    return std::dynamic_pointer_cast<TakeControlRequest>(request) != nullptr;
}

void HumanPlayerTakeControlRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    // The clone has to exist before processRequest() and onHexSelected(), which fetch it through
    // uiGameModel() and change it.
    requireHumanPlayer().cloneGameModel();
    _highlightedIdxes.clear();
    _influencedIdxes.clear();
    if (auto take = std::dynamic_pointer_cast<TakeControlRequest>(request())) {
        // Without an offered list nothing is highlighted, so processRequest() takes no hex and
        // onHexSelected() ignores every tap.
        if (const auto& offered = take->hexIndexes()) {
            for (int32_t i = 0; i < offered->size(); ++i) {
                _highlightedIdxes.push_back(runtime::Number::toInt32(offered->get(i).number()));
            }
        }
    }
    if (auto board = boardControllerNode()) {
        board->addEventListener(BoardControllerHexEvent::SELECTED, Listener::of(this, &Self::onHexEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED, Listener::of(this, &Self::onBarEvent));
    }
}

void HumanPlayerTakeControlRequestPluginNode::deactivate() {
    // Teardown looks up the seat and the controllers with null checks instead of the require
    // calls, so one that is absent does not keep the rest from being cleaned up.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    if (auto board = boardControllerNode()) {
        // The object and method named here must stay the same pair that activate() registered.
        board->removeEventListener(BoardControllerHexEvent::SELECTED, Listener::identity(this, &Self::onHexEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED, Listener::identity(this, &Self::onBarEvent));
    }
    _highlightedIdxes.clear();
    _influencedIdxes.clear();
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerTakeControlRequestPluginNode::processRequest() {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto clone = seat.uiGameModel();
    RulesSupport::present(clone);
    GameRulesNode& rules = RulesSupport::present(gameRules());
    const auto color = RulesSupport::present(playerModel()).color();
    for (const int32_t hexIdx : _highlightedIdxes) {
        // Each check sees the hexes already influenced by this loop. The first refusal ends the
        // loop instead of skipping one hex: with 4, 7 and 9 offered and 7 refused, only 4 starts
        // influenced, even if the rules would accept 9.
        if (!rules.canInfluenceSector(hexIdx, color, clone)) break;
        rules.influenceSector(hexIdx, color, clone);
        _influencedIdxes.push_back(hexIdx);
    }
    return setupDisplays();
}

runtime::Value HumanPlayerTakeControlRequestPluginNode::setupDisplays() {
    std::weak_ptr<IActionBarController> weakBar = actionBarController();
    std::weak_ptr<IUIController> weakUI = uiController();
    std::weak_ptr<BoardControllerNode> weakBoard = boardController();
    const auto color = RulesSupport::present(playerModel()).color();
    // The callback captures weak pointers, so waiting for the bar to hide does not keep the plugin
    // or the controllers alive. If the plugin is gone by then, the callback does nothing.
    std::weak_ptr<Self> weakSelf = selfAs<Self>();
    requireActionBar().callWhileHidden(
        true,
        [weakSelf, weakBar, weakUI, weakBoard, color] {
            auto self = weakSelf.lock();
            if (!self) return;
            auto& bar = RulesSupport::present(weakBar.lock());
            bar.updateBasicInfoAction(TAKE_CONTROL_TEXT);
            bar.appendControls(true, false, false);
            bar.setControlsEnabled(true, false, false);
            auto& board = RulesSupport::present(weakBoard.lock());
            // processRequest() changed the clone without redrawing anything, so the starting
            // choice becomes visible on the board here.
            for (const int32_t hexIdx : self->_influencedIdxes) {
                board.updateHex(hexIdx, color, false, false, false, true);
            }
            RulesSupport::present(weakUI.lock()).updateResourcesAndInfluence(color);
            // Frames, overlay and focus take the whole offered list, not just the influenced
            // hexes, because each offered hex stays open to a tap.
            board.updateHexInfluenceChangeFrames(self->_highlightedIdxes);
            board.updateHexOverlay(self->_highlightedIdxes);
            board.showOverlay(true);
            board.focusOnHexes(self->_highlightedIdxes, true, false);
        },
        true);
    requirePopups().setUserInfoEnabled(false);
    // The answer stays pending from here until onAccept() releases the pause.
    return pauseAnswer();
}

// Toggles one offered hex in the clone and in the list. A hex that is taken again goes to the end:
// with 4 and 7 influenced, tapping 4 twice leaves 7, 4, and onAccept() writes them in that order.
void HumanPlayerTakeControlRequestPluginNode::onHexSelected(int32_t hexIdx) {
    if (std::find(_highlightedIdxes.begin(), _highlightedIdxes.end(), hexIdx) == _highlightedIdxes.end()) return;
    auto clone = requireHumanPlayer().uiGameModel();
    RulesSupport::present(clone);
    GameRulesNode& rules = RulesSupport::present(gameRules());
    const auto color = RulesSupport::present(playerModel()).color();
    auto influenced = std::find(_influencedIdxes.begin(), _influencedIdxes.end(), hexIdx);
    if (influenced != _influencedIdxes.end()) {
        // The call needs both counters, but nothing here reads them afterwards, unlike the
        // bankruptcy plugin, which opens a cleanup popup from them.
        int32_t populationPlacesToResolve = 0;
        int32_t orbitalsToResolve = 0;
        rules.removeInfluenceSector(hexIdx, populationPlacesToResolve, orbitalsToResolve, color, clone);
        _influencedIdxes.erase(influenced);
    } else if (rules.canInfluenceSector(hexIdx, color, clone)) {
        rules.influenceSector(hexIdx, color, clone);
        _influencedIdxes.push_back(hexIdx);
    } else {
        // A refused hex has changed neither the clone nor the list, so there is nothing to redraw.
        return;
    }
    refreshHex(hexIdx);
}

void HumanPlayerTakeControlRequestPluginNode::refreshHex(int32_t hexIdx) {
    const auto color = RulesSupport::present(playerModel()).color();
    requireUI().updateResourcesAndInfluence(color);
    requireBoard().updateHex(hexIdx, color, false, false, false, true);
}

void HumanPlayerTakeControlRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // The request is filled by appending, so running this again once the seat is ready to send
    // would add the influenced hexes a second time.
    if (seat.readyToSend()) return;
    TakeControlRequest& take = takeControlRequest();
    // The hexes go in before addRequest() hands the request to the seat.
    for (const int32_t hexIdx : _influencedIdxes) take.addInfluenceToHexIndex(hexIdx);
    seat.addRequest(std::dynamic_pointer_cast<TakeControlRequest>(request()), true);
    requirePopups().setUserInfoEnabled(true);
    BoardControllerNode& board = requireBoard();
    board.hideOverlay(true);
    board.updateHexInfluenceChangeFrames();
    std::weak_ptr<Self> weakSelf = selfAs<Self>();
    // The pause is released only from the hidden bar's callback, so the answer goes on after the
    // controls of this choice have left the screen.
    requireActionBar().callWhileHidden(
        true,
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->releasePause();
        },
        false);
}

TakeControlRequest& HumanPlayerTakeControlRequestPluginNode::takeControlRequest() const {
    return RulesSupport::present(std::dynamic_pointer_cast<TakeControlRequest>(request()));
}

void HumanPlayerTakeControlRequestPluginNode::onHexEvent(quandrel::event::Event& event) {
    onHexSelected(BattleEventFields::hexIdx(event));
}

void HumanPlayerTakeControlRequestPluginNode::onBarEvent(quandrel::event::Event& event) {
    if (ControllerEventFields::actionID(event) == "accept") onAccept();
}

}  // namespace tavimore::logic::player::human::plugin::combat
