/*
 * Replays a player's ship design changes as a chain of flights. animateUpgrade gathers the
 * entries, opens the ships panel and waits for it to be shown; next then starts the flight for one
 * position and is called again with the following position when that flight's finished event
 * arrives. Past the last entry, finish puts the UI back and resumes the arbiter. The flights'
 * callbacks change the UI clone of the model, so the clone has to last until the chain ends.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/UpgradeDowngradeHandler.h"

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
// Null when the updater has no UI controller node or the node does not implement IUIController, so
// callers check one pointer for both cases.
controllers::IUIController* uiOf(const PlayerUpdaterNode& updater) {
    return dynamic_cast<controllers::IUIController*>(updater.uiControllerNode().get());
}
}  // namespace

// Clearing _updater is what stops a chain under way: next, finish and the flight callbacks return
// as soon as they find it null. A later animateUpgrade throws instead.
void UpgradeDowngradeHandler::dispose() {
    _oneShots.clear();
    _upgradeData.clear();
    _updater = nullptr;
}

void UpgradeDowngradeHandler::animateUpgrade(const logic::request::action::UpgradeRequest& upgradeRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    auto board = owner.boardController();
    auto* ui = uiOf(owner);
    if (!owner.arbiter() || !board || !ui || !owner.gameRules()) nullReference();
    auto player = owner.beginReplay();
    // Entries left from an earlier replay would otherwise be played again ahead of the new ones.
    // Null entries are dropped while filling, which lets next dereference whatever it finds.
    _upgradeData.clear();
    if (const auto& removals = upgradeRequest.shipPartsToRemove()) {
        for (const auto& entry : *removals) {
            if (entry) _upgradeData.push_back(entry);
        }
    }
    if (const auto& additions = upgradeRequest.shipPartsToAdd()) {
        for (const auto& entry : *additions) {
            if (entry) _upgradeData.push_back(entry);
        }
    }
    owner.showActionBar(UPGRADING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, player->color());
    board->showOverlay(true);
    // Registered before the panel is asked to show, so the event is caught even if it is sent
    // during showShipsPanel itself.
    _oneShots.listenOnce(owner.uiControllerNode(), events::UIControllerEvent::SHOW_SHIPS_PANEL, [this] { next(0); });
    ui->showShipsPanel(true);
}

// Plays one entry per call. With two removals and one addition, positions 0, 1 and 2 each start a
// flight and next(3) calls finish; with no entries, next(0) finishes as soon as the panel is
// shown.
void UpgradeDowngradeHandler::next(std::size_t position) {
    if (!_updater) return;
    if (position >= _upgradeData.size()) {
        finish();
        return;
    }
    auto& owner = *_updater;
    auto* ui = uiOf(owner);
    auto clone = owner.uiGameModel();
    if (!ui || !clone || !owner.gameRules()) nullReference();
    // Looked up on the clone, whose parts and designs the callbacks below alter, so each step
    // starts from the result of the steps before it.
    auto player = clone->playerModelForColor(clone->currentPlayerColor());
    if (!player) throw runtime::error::Error("no current player");
    const auto color = player->color();
    const auto entry = _upgradeData[position];
    model::ship::ShipPartPtr part;
    // The index alone decides the direction, not the list the entry came from: 0 or more names a
    // spare part to fly into the slot, a negative one leaves part null and leads to the downgrade
    // below.
    if (entry->shipPartIndex() >= 0) {
        const auto& stock = player->shipParts();
        if (!stock) nullReference();
        part = stock->get(entry->shipPartIndex()).as<model::ship::ShipPart>();
        if (!part) throw runtime::error::Error("no spare part at " + std::to_string(entry->shipPartIndex()));
    }
    ui->updateShipPanel(color, true, true, false);
    const auto shipType = entry->shipType();
    const int32_t slot = entry->shipPartIndexOnDesign();
    auto uiNode = owner.uiControllerNode();
    if (part) {
        // Listening starts before the flight does, since a flight that completes at once could
        // otherwise report its end unheard and leave the chain stuck with the overlay up.
        _oneShots.listenOnce(uiNode, events::UIControllerUpgradeEvent::ANIMATION_FINISHED,
                             [this, position] { next(position + 1); });
        // The callbacks capture their values by copy, not the entry, so they do not depend on
        // _upgradeData, which dispose clears. life is tested before _updater because reading
        // _updater through a destroyed handler would be invalid.
        ui->upgradeShip(
            part->name(), shipType, slot,
            [this, life = alive(), color] {
                if (life.expired() || !_updater) return;
                if (auto* u = uiOf(*_updater)) u->updateShipPanel(color, true, true, false);
            },
            [this, life = alive(), color, shipType, part, slot] {
                if (life.expired() || !_updater) return;
                // Clone and rules are fetched again when the callback runs, as the clone may be
                // gone by then; in that case the change is skipped without an error.
                auto c = _updater->uiGameModel();
                auto r = _updater->gameRules();
                if (!c || !r) return;
                // The spare part stays listed, so the later entries' indexes still hold.
                r->upgradeShipType(shipType, part, slot, color, c);
                if (auto* u = uiOf(*_updater)) u->updateShipPanel(color, true, true, false);
            });
        return;
    }
    _oneShots.listenOnce(uiNode, events::UIControllerDowngradeEvent::ANIMATION_FINISHED,
                         [this, position] { next(position + 1); });
    // Only one callback here, against two for an upgrade: the slot is emptied on the clone and the
    // panel redrawn in the same step.
    ui->downgradeShip(shipType, slot, [this, life = alive(), color, shipType, slot] {
        if (life.expired() || !_updater) return;
        auto c = _updater->uiGameModel();
        auto r = _updater->gameRules();
        if (!c || !r) return;
        r->downgradeShipType(shipType, slot, color, c);
        if (auto* u = uiOf(*_updater)) u->updateShipPanel(color, true, true, false);
    });
}

// Also runs for an empty replay. Controllers that have gone in the meantime are skipped rather
// than treated as errors, so the remaining clean-up still happens.
void UpgradeDowngradeHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    owner.removeClonedGameModel();
    if (auto board = owner.boardController()) board->hideOverlay(true);
    if (auto* ui = uiOf(owner)) ui->hideShipsPanel(true);
    owner.hideActionBar();
    // Resumed last, so whatever the arbiter runs next finds the clone removed and the panel and
    // action bar already told to hide. An arbiter that is not paused is left alone.
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
