/*
 * Replays what a player did with a discovery: the popup choice, a ship part taken, or a technology
 * taken. Each replay opens with begin, then moves on through one-shot listeners on the popup, UI
 * or board controller, and changes the UI clone along the way. The player colour stored by begin
 * serves the later steps. The paths meet in finish, whose flags say which overlay and panels to
 * take down before the arbiter is resumed.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/DiscoveryHandler.h"

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
controllers::IUIController* uiOf(const PlayerUpdaterNode& updater) {
    // Gives null both for a missing node and for one without this interface. The raw pointer does
    // not keep the node alive, so callbacks ask for it again rather than capture it.
    return dynamic_cast<controllers::IUIController*>(updater.uiControllerNode().get());
}
controllers::IPopupController* popupsOf(const PlayerUpdaterNode& updater) {
    return dynamic_cast<controllers::IPopupController*>(updater.popupControllerNode().get());
}
}  // namespace

// Pending listeners go first; the null updater then makes a step that still gets called return
// early.
void DiscoveryHandler::dispose() {
    _oneShots.clear();
    _playerColor.reset();
    _updater = nullptr;
}

// Callers must have checked the updater, which is used here without a test. The colour is kept in
// the member because the steps that follow run from later events.
std::shared_ptr<model::PlayerColor> DiscoveryHandler::begin(const char* textID) {
    auto& owner = *_updater;
    auto player = owner.beginReplay();
    _playerColor = player->color();
    owner.showActionBar(textID, {runtime::Value(owner.getProcessedPlayerName(*player))}, _playerColor);
    return _playerColor;
}

// Runs as a chain of events: SHOW starts the flash, FLASH_FINISHED hides the popup, and HIDE leads
// to onPopupHidden. Each listener is registered before the call that leads to its event.
void DiscoveryHandler::animatePopup(const logic::request::discovery::DiscoveryRequest& discoveryRequest) {
    if (!_updater) nullReference();
    auto* popups = popupsOf(*_updater);
    if (!popups || !_updater->gameRules() || !_updater->boardController()) nullReference();
    begin(EXAMINING_TEXT);
    const int32_t index = discoveryRequest.discoveryIndex();
    const bool getDiscovery = discoveryRequest.getDiscovery();
    auto popupNode = _updater->popupControllerNode();
    _oneShots.listenOnce(popupNode, events::PopupControllerEvent::SHOW, [this, index, getDiscovery] {
        if (!_updater) return;
        auto* p = popupsOf(*_updater);
        if (!p) return;
        _oneShots.listenOnce(_updater->popupControllerNode(), events::PopupControllerDiscoveryEvent::FLASH_FINISHED,
                             [this, index, getDiscovery] {
                                 if (!_updater) return;
                                 auto* q = popupsOf(*_updater);
                                 if (!q) return;
                                 _oneShots.listenOnce(_updater->popupControllerNode(),
                                                      events::PopupControllerEvent::HIDE,
                                                      [this, index, getDiscovery] { onPopupHidden(index, getDiscovery); });
                                 q->hideDiscoveryPopup(true);
                             });
        // The same choice decides the flash here and, once the popup has gone, whether a ship may
        // be built.
        if (getDiscovery) {
            p->flashPopupDiscoveryBonus();
        } else {
            p->flashPopupDiscoveryVP();
        }
    });
    popups->showDiscoveryPopup(true, index);
}

void DiscoveryHandler::onPopupHidden(int32_t discoveryIndex, bool getDiscovery) {
    if (!_updater) return;
    auto& owner = *_updater;
    auto clone = owner.uiGameModel();
    auto board = owner.boardController();
    if (!clone || !board) nullReference();
    const auto& discoveries = clone->discoveries();
    std::shared_ptr<model::discovery::Discovery> discovery;
    // With 3 discoveries, indexes 0 to 2 are looked up; -1 or 3 leaves the pointer null, and the
    // replay then ends below without a ship.
    if (discoveries && discoveryIndex >= 0 && discoveryIndex < discoveries->size()) {
        discovery = discoveries->at(discoveryIndex);
    }
    // Of the discoveries taken, just the ancient ship has something left to draw on the board. The
    // cast of a null pointer fails too, so an unknown index takes this exit.
    if (!getDiscovery || !std::dynamic_pointer_cast<model::discovery::AncientShipDiscovery>(discovery)) {
        finish(false, false, false);
        return;
    }
    const int32_t hex = clone->currentHexIdxWithDiscovery();
    auto player = clone->playerModelForColor(_playerColor);
    auto hexModel = clone->boardModel() ? clone->boardModel()->hexModelForIndex(hex) : nullptr;
    if (!player || !hexModel || !hexModel->sector()) throw runtime::error::Error("no discovery hex " + std::to_string(hex));
    const auto& cruiser = *model::ship::ShipType::Cruiser();
    // The cruiser is entered twice on the clone, with the player and in the hex's sector, so that
    // both counts agree before the board draws it.
    player->addShips(1, cruiser);
    hexModel->sector()->addShips(1, *_playerColor, cruiser);
    std::weak_ptr<controllers::BoardControllerNode> weakBoard = board;
    // The replay now ends with the board's animation, so finish waits for this event instead of
    // being called directly.
    _oneShots.listenOnce(board, events::BoardControllerEvent::BUILD_FINISHED, [this] { finish(false, false, false); });
    board->buildShip(true, _playerColor, hex, [weakBoard, hex] {
        if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(hex, nullptr, true, false, false, true);
    });
}

void DiscoveryHandler::animateUpgrade(const logic::request::discovery::ChooseShipPartFromDiscoveryRequest& partDiscovery) {
    if (!_updater) nullReference();
    const auto& additions = partDiscovery.shipPartsToAdd();
    // Nothing to add means no replay: this returns before begin, so there is no action bar or
    // clone to clean up.
    if (!additions || additions->isEmpty()) return;
    auto* ui = uiOf(*_updater);
    auto board = _updater->boardController();
    if (!ui || !board || !_updater->gameRules()) nullReference();
    begin(UPGRADING_TEXT);
    board->showOverlay(true);
    // Just the first addition is replayed. It is copied out here because the listener below runs
    // after this call has returned.
    const auto entry = additions->at(0);
    const int32_t partIndex = partDiscovery.shipPartFromDiscoveryIdx();
    _oneShots.listenOnce(_updater->uiControllerNode(), events::UIControllerEvent::SHOW_SHIPS_PANEL, [this, entry,
                                                                                                       partIndex] {
        if (!_updater) return;
        auto& owner = *_updater;
        auto clone = owner.uiGameModel();
        auto* u = uiOf(owner);
        if (!clone || !u || !entry) nullReference();
        const auto& parts = clone->shipPartsFromDiscoveries();
        // The index counts within the clone's discovered parts: for 2 parts, 0 and 1 are valid and
        // 2 throws.
        if (!parts || partIndex < 0 || partIndex >= parts->size()) {
            throw runtime::error::Error("no discovered part at " + std::to_string(partIndex));
        }
        auto part = parts->at(partIndex);
        auto player = clone->playerModelForColor(_playerColor);
        if (!player || !player->shipParts()) nullReference();
        // Listed among the spare parts for the flight to start from.
        player->shipParts()->add(runtime::Value(part));
        const auto color = _playerColor;
        // Redrawn after the part was added to the clone, so the panel can show it before the
        // upgrade animation starts.
        u->updateShipPanel(color, true, true, false);
        _oneShots.listenOnce(owner.uiControllerNode(), events::UIControllerUpgradeEvent::ANIMATION_FINISHED,
                             [this] { finish(true, false, true); });
        const auto shipType = entry->shipType();
        const int32_t slot = entry->shipPartIndexOnDesign();
        u->upgradeShip(
            part->name(), shipType, slot,
            [this, life = alive(), color] {
                // The token is tested first: if the handler is gone, the test stops there and no
                // member is read through this.
                if (life.expired() || !_updater) return;
                if (auto* v = uiOf(*_updater)) v->updateShipPanel(color, true, true, false);
            },
            [this, life = alive(), color, shipType, part, slot] {
                if (life.expired() || !_updater) return;
                auto c = _updater->uiGameModel();
                auto r = _updater->gameRules();
                if (!c || !r) return;
                // The upgrade and the removal of the spare part belong together. Without the
                // removal the clone would hold the part both on the design and among the spares.
                r->upgradeShipType(shipType, part, slot, color, c);
                if (auto p = c->playerModelForColor(color); p && p->shipParts()) p->shipParts()->remove(runtime::Value(part));
                if (auto* v = uiOf(*_updater)) v->updateShipPanel(color, true, true, false);
            });
    });
    ui->showShipsPanel(true);
}

void DiscoveryHandler::animateResearch(const logic::request::discovery::ChooseTechnologyFromDiscoveryRequest& techDiscovery) {
    if (!_updater) nullReference();
    auto* ui = uiOf(*_updater);
    auto board = _updater->boardController();
    if (!ui || !board || !_updater->gameRules()) nullReference();
    const auto color = begin(RESEARCHING_TEXT);
    board->showOverlay(true);
    ui->updateResearchPanel(color, true, true);
    ui->updateTechnologyPanel(color);
    const int32_t idx = techDiscovery.choseIndex();
    auto start = [this, idx] { flyResearch(idx); };
    auto uiNode = _updater->uiControllerNode();
    // The technology has to fly between open panels, so the start depends on what is visible. If
    // the research panel is hidden, its show event starts the flight, though both panels are told
    // to open; if just the technology panel is hidden, that panel's event does.
    if (!ui->researchPanelVisible()) {
        _oneShots.listenOnce(uiNode, events::UIControllerEvent::SHOW_RESEARCH_PANEL, start);
        ui->showResearchPanel(true);
        ui->showTechnologyPanel(true);
    } else if (!ui->technologyPanelVisible()) {
        _oneShots.listenOnce(uiNode, events::UIControllerEvent::SHOW_TECHNOLOGY_PANEL, start);
        ui->showTechnologyPanel(true);
    } else {
        // Both panels are already open, so no show event is waited for and the flight starts at
        // once.
        start();
    }
}

// The index is resolved on the clone, and an index without a technology throws before any listener
// is added for the flight.
void DiscoveryHandler::flyResearch(int32_t technologyIdx) {
    if (!_updater) return;
    auto& owner = *_updater;
    auto* ui = uiOf(owner);
    auto clone = owner.uiGameModel();
    if (!ui || !clone) nullReference();
    auto technology = clone->technologyForIdx(technologyIdx);
    if (!technology) throw runtime::error::Error("no technology at " + std::to_string(technologyIdx));
    const auto color = _playerColor;
    // Added before the flight begins, since the end of the animation is what closes this replay.
    _oneShots.listenOnce(owner.uiControllerNode(), events::UIControllerResearchEvent::ANIMATION_FINISHED,
                         [this] { finish(true, true, false); });
    ui->researchTechnology(
        technology->name(), technology->category(),
        [this, life = alive(), technologyIdx, color] {
            if (life.expired() || !_updater) return;
            auto c = _updater->uiGameModel();
            auto r = _updater->gameRules();
            if (!c || !r) return;
            // The clone changes in this callback, not when the flight is requested, and the
            // research panel is redrawn right after so that it shows the new state. The other
            // callback redraws the technology panel and leaves the clone alone.
            r->researchTechnologyWithIdx(technologyIdx, true, color, c);
            if (auto* u = uiOf(*_updater)) u->updateResearchPanel(color);
        },
        [this, life = alive(), color] {
            if (life.expired() || !_updater) return;
            if (auto* u = uiOf(*_updater)) u->updateTechnologyPanel(color);
        });
}

// The flags mirror what each replay opened: the popup path passes none, the upgrade passes overlay
// and ships panel, and research passes overlay and both research panels.
void DiscoveryHandler::finish(bool overlay, bool researchPanels, bool shipsPanel) {
    if (!_updater) return;
    auto& owner = *_updater;
    owner.removeClonedGameModel();
    if (overlay) {
        if (auto board = owner.boardController()) board->hideOverlay(true);
    }
    if (auto* ui = uiOf(owner)) {
        if (researchPanels) {
            ui->hideResearchPanel(true);
            ui->hideTechnologyPanel(true);
        }
        if (shipsPanel) ui->hideShipsPanel(true);
    }
    owner.hideActionBar();
    // Resuming comes last, after the clone and the replay's displays have been dealt with, and is
    // left out if the arbiter is gone or already running.
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
