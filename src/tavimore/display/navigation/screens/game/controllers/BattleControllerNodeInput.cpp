// The battle controller's input switches, ship selection, decision buttons
// and instruction texts.

#include <string>
#include <utility>

#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PlanetSelectionHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/PlanetShotDragHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipSelectionHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipShotDragHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::battle::BattleConsts;
using ::tavimore::display::game::battle::BattleLayerDisplay;
using ::tavimore::display::game::battle::groups::BattleFleetDisplay;

// The eight drag and selection switches keep no flag of their own and read or write the state of
// the matching handler. While a handler is null its getter reports false and its setter does
// nothing, so a value set before the handler exists is not remembered and must be set again.
bool BattleControllerNode::userShipHitDragEnabled() const {
    return _shipShotDragHandler && _shipShotDragHandler->enabled();
}
void BattleControllerNode::setUserShipHitDragEnabled(bool value) {
    if (_shipShotDragHandler) _shipShotDragHandler->setEnabled(value);
}
bool BattleControllerNode::userShipHitSelectionEnabled() const {
    return _shipSelectionHandler && _shipSelectionHandler->enabled();
}
void BattleControllerNode::setUserShipHitSelectionEnabled(bool value) {
    if (_shipSelectionHandler) _shipSelectionHandler->setEnabled(value);
}
bool BattleControllerNode::userPlanetHitDragEnabled() const {
    return _planetShotDragHandler && _planetShotDragHandler->enabled();
}
void BattleControllerNode::setUserPlanetHitDragEnabled(bool value) {
    if (_planetShotDragHandler) _planetShotDragHandler->setEnabled(value);
}
bool BattleControllerNode::userPlanetHitSelectionEnabled() const {
    return _planetSelectionHandler && _planetSelectionHandler->enabled();
}
void BattleControllerNode::setUserPlanetHitSelectionEnabled(bool value) {
    if (_planetSelectionHandler) _planetSelectionHandler->setEnabled(value);
}

// Looks the ship up in two steps, first the group for colour and type, then the ship display whose
// name is the unit ID as decimal text, so unit 7 is found as "7". Both lookups throw before
// anything is marked, so a failed call leaves the old selection in place.
void BattleControllerNode::selectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType, int32_t unitID) {
    auto group = findGroup(playerColor, shipType);
    if (!group) throw runtime::error::Error("no group for ship type " + shipType->name);
    auto ship = group->getShipByName(std::to_string(unitID));
    if (!ship) throw runtime::error::Error("ship not found for unitID: " + std::to_string(unitID));
    group->selectShip(*ship);
    // The handler gets the same colour, type and unit as the display, so that what is drawn as
    // selected and what the handler holds agree.
    if (_shipSelectionHandler) _shipSelectionHandler->setSelected(playerColor, shipType, unitID);
}

// Needs no unit ID, because the group itself is asked to drop its selection.
void BattleControllerNode::deselectShip(const ColorPtr& playerColor, const ShipTypePtr& shipType) {
    auto group = findGroup(playerColor, shipType);
    if (!group) throw runtime::error::Error("no group for ship type " + shipType->name);
    group->deselectShip();
    // Null, null and -1 take the place of the colour, type and unit that selectShip recorded.
    if (_shipSelectionHandler) _shipSelectionHandler->setSelected(nullptr, nullptr, -1);
}

// Slides in the requested decision buttons and dispatches _buttonsShownEvent when the slide ends.
// The trigger listeners added here stay on the group until hideGroupButtons removes them, so that
// method has to run before the buttons are shown again; otherwise one press would reach two
// listeners.
void BattleControllerNode::showGroupButtons(bool showAttack, bool showRetreat, const ShipTypePtr& shipType,
                                            const ColorPtr& playerColor) {
    checkLayer();
    // With no button to slide, no finish notice would come, so the event goes out at once. This
    // happens before the group lookup, so the colour and type need not name an existing group
    // here.
    if (!showAttack && !showRetreat) {
        dispatchKept(_buttonsShownEvent);
        return;
    }
    auto group = findGroup(playerColor, shipType);
    if (!group) throw runtime::error::Error("no group for ship type " + shipType->name);
    // The listeners live on the group and hold the controller weakly, so they neither prolong its
    // life nor call into it once it is gone.
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    // Both buttons slide for the same time, so one end stands for both.
    auto id = std::make_shared<engine::notice::NoticeDispatcher::ListenerId>(0);
    // A plain pointer, because the listener is stored in this very group and a shared_ptr captured
    // there would form a cycle that keeps the group alive.
    auto* raw = group.get();
    *id = group->addNoticeListener(showAttack ? BattleFleetDisplay::SHOW_ATTACK_BUTTON_FINISHED_EVENT
                                              : BattleFleetDisplay::SHOW_RETREAT_BUTTON_FINISHED_EVENT,
                                   [weak, raw, id](engine::notice::Notice&) {
                                       // The listener takes itself off at the first finish, so a
                                       // later slide of the same button does not report this call
                                       // again.
                                       raw->removeNoticeListener(*id);
                                       if (auto self = weak.lock()) self->dispatchKept(self->_buttonsShownEvent);
                                   });
    // The finish listener is registered before either slide starts, so that even a slide ending at
    // once would be noticed.
    if (showAttack) {
        group->addNoticeListener(BattleFleetDisplay::ATTACK_TRIGGERED_EVENT, [weak](engine::notice::Notice&) {
            if (auto self = weak.lock()) self->dispatchButton(self->_attackEvent);
        });
        group->showAttackButton();
    }
    if (showRetreat) {
        group->addNoticeListener(BattleFleetDisplay::RETREAT_TRIGGERED_EVENT, [weak](engine::notice::Notice&) {
            if (auto self = weak.lock()) self->dispatchButton(self->_retreatEvent);
        });
        group->showRetreatButton();
    }
}

// Counterpart of showGroupButtons: it cuts the buttons off from their decisions, slides out what
// is visible and dispatches _buttonsHiddenEvent at the end.
void BattleControllerNode::hideGroupButtons(const ShipTypePtr& shipType, const ColorPtr& playerColor) {
    checkLayer();
    auto group = findGroup(playerColor, shipType);
    if (!group) throw runtime::error::Error("no group for ship type " + shipType->name);
    // The trigger listeners go before the slide-out starts, so a press on a button that is still
    // leaving no longer dispatches a decision.
    group->removeNoticeListeners(BattleFleetDisplay::ATTACK_TRIGGERED_EVENT);
    group->removeNoticeListeners(BattleFleetDisplay::RETREAT_TRIGGERED_EVENT);
    // A button still sliding in counts as shown, so that the caller waiting
    // for the hidden event always gets it and the button goes.
    const bool attackShown = group->attackButtonVisibility() > 0;
    const bool retreatShown = group->retreatButtonVisibility() > 0;
    if (!attackShown && !retreatShown) {
        dispatchKept(_buttonsHiddenEvent);
        return;
    }
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    auto id = std::make_shared<engine::notice::NoticeDispatcher::ListenerId>(0);
    auto* raw = group.get();
    *id = group->addNoticeListener(attackShown ? BattleFleetDisplay::HIDE_ATTACK_BUTTON_FINISHED_EVENT
                                               : BattleFleetDisplay::HIDE_RETREAT_BUTTON_FINISHED_EVENT,
                                   [weak, raw, id](engine::notice::Notice&) {
                                       raw->removeNoticeListener(*id);
                                       if (auto self = weak.lock()) self->dispatchKept(self->_buttonsHiddenEvent);
                                   });
    // Only a visible button is hidden, matching the finish notice chosen above. With attack at 0.3
    // and retreat at 0, only the attack button slides and its end is awaited; with both visible,
    // the attack button's end reports for the two.
    if (attackShown) group->hideAttackButton();
    if (retreatShown) group->hideRetreatButton();
}

// Sets the label and the action of the acting side's button from the state of the assignment: no
// shots assigned gives skip, all assigned gives shoot, anything between gives auto-assign.
void BattleControllerNode::updateCenterPanelButtons(const ColorPtr& playerColor, bool allShotsAssigned,
                                                    bool noShotsAssigned) {
    checkLayer();
    const bool left = isAttacker(playerColor);
    // The method runs again as assignments change, so the old listeners of both sides are dropped
    // first. If they stayed, one press would also dispatch the action of an earlier state.
    _layer->removeNoticeListeners(BattleLayerDisplay::LEFT_BUTTON_TRIGGERED_EVENT);
    _layer->removeNoticeListeners(BattleLayerDisplay::RIGHT_BUTTON_TRIGGERED_EVENT);
    std::string label;
    bool shoot = allShotsAssigned || noShotsAssigned;
    if (shoot) {
        // When both flags are true the skip label wins.
        label = std::string(noShotsAssigned ? BattleConsts::SKIP_BUTTON_LABEL : BattleConsts::SHOOT_BUTTON_LABEL);
    } else {
        label = std::string(BattleConsts::AUTOASSIGN_BUTTON_LABEL);
    }
    std::weak_ptr<BattleControllerNode> weak = selfAs<BattleControllerNode>();
    _layer->addNoticeListener(
        left ? BattleLayerDisplay::LEFT_BUTTON_TRIGGERED_EVENT : BattleLayerDisplay::RIGHT_BUTTON_TRIGGERED_EVENT,
        [weak, shoot](engine::notice::Notice&) {
            // Skip and shoot both dispatch _shootEvent and differ only in their label. The choice
            // is captured by value, so it stays the one that belongs to the label shown.
            if (auto self = weak.lock()) self->dispatchButton(shoot ? self->_shootEvent : self->_autoEvent);
        });
    // The attacker's button is on the left and the other side's on the right. The opposite button
    // is not hidden here, it only loses its listener.
    if (left) {
        _layer->showLeftButton(label);
    } else {
        _layer->showRightButton(label);
    }
}

void BattleControllerNode::showAttackInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) {
    checkLayer();
    // The type is dereferenced for the text below, so a null one is turned into a TypeError first.
    if (!shipType) throw runtime::error::TypeError::nullReference();
    _layer->infoDisplay()->showAttackInfoText(playerName(playerColor), *shipType);
}

void BattleControllerNode::showRetreatInfoText(const ColorPtr& playerColor, const ShipTypePtr& shipType) {
    checkLayer();
    if (!shipType) throw runtime::error::TypeError::nullReference();
    _layer->infoDisplay()->showRetreatInfoText(playerName(playerColor), *shipType);
}

void BattleControllerNode::showAssignHitsInfoText(const ColorPtr& playerColor) {
    checkLayer();
    _layer->infoDisplay()->showAssignHitsInfoText(playerName(playerColor));
}

void BattleControllerNode::showShootAssignedHitsInfoText(const ColorPtr& playerColor) {
    checkLayer();
    _layer->infoDisplay()->showShootAssignedHitsInfoText(playerName(playerColor));
}

void BattleControllerNode::showSkipHitsInfoText(const ColorPtr& playerColor) {
    checkLayer();
    _layer->infoDisplay()->showSkipHitsInfoText(playerName(playerColor));
}

void BattleControllerNode::hideInfoText() {
    checkLayer();
    _layer->infoDisplay()->hideInfoText();
}

}  // namespace tavimore::display::navigation::screens::game::controllers
