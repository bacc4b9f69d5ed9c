/*
 * Shows a colonize request on the board for a fixed time and then cleans up after it. animate
 * pauses the arbiter, clones the game model, applies each colonization to the clone, marks it with
 * a ship on the board and schedules finish. The marked (hex, planet) pairs wait in a list shared
 * by the handlers of a thread, and finish reads them to remove the markers before it drops the
 * clone and resumes the arbiter.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/ColonizationHandler.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
}  // namespace

// One list for every instance: it is only read while a replay runs, on
// the main thread.
std::vector<std::pair<int32_t, int32_t>>& ColonizationHandler::scratch() noexcept {
    // Handed out by reference, also through colonizedPlanets. The pairs stay after finish and are
    // replaced when the next animate clears the list.
    thread_local std::vector<std::pair<int32_t, int32_t>> planets;
    return planets;
}

void ColonizationHandler::animate(const logic::request::action::ColonizeRequest& colonizeRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    auto arbiter = owner.arbiter();
    auto board = owner.boardController();
    auto rules = owner.gameRules();
    if (!arbiter || !board || !rules) nullReference();
    // Paused before the clone is taken; finish is what resumes the arbiter when the delay is over.
    arbiter->pauseExecution();
    owner.cloneGameModel();
    auto clone = owner.uiGameModel();
    if (!clone) nullReference();
    auto& planets = scratch();
    planets.clear();
    auto player = clone->playerModelForColor(clone->currentPlayerColor());
    if (!player) throw runtime::error::Error("no current player");
    const auto color = player->color();
    owner.showActionBar(COLONIZING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, color);
    std::vector<int32_t> hexes;
    if (const auto& infos = colonizeRequest.colonizations()) {
        for (const auto& info : *infos) {
            // A null entry is skipped altogether, so it gets neither a marker nor a place in the
            // two lists.
            if (!info) continue;
            rules->colonize(info->hexIndex(), info->planetIndex(), info->populationPlaceIndex(), info->resourceType(),
                            color, clone);
            board->addColonizationShip(info->hexIndex(), info->planetIndex(), info->populationPlaceIndex(),
                                       info->resourceType());
            // Duplicates are kept: two places on planet 0 of hex 7 give hexes {7, 7} and the pair
            // (7, 0) twice, so finish asks for the removal of that pair twice.
            hexes.push_back(info->hexIndex());
            planets.emplace_back(info->hexIndex(), info->planetIndex());
        }
    }
    board->focusOnHexes(hexes, true, false);
    board->updatePlanetColonizationOverlay(color, true);
    board->showOverlay(true);
    owner.delayCall(PlayerUpdaterNode::COLONIZATION_ANIM_DELAY, [this] { finish(); });
}

void ColonizationHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    if (auto board = owner.boardController()) {
        // Removal goes by planet, not by population place, which is why the pairs carry no place
        // index.
        for (const auto& [hex, planet] : scratch()) board->removeAllColonizationShips(hex, planet);
    }
    owner.removeClonedGameModel();
    // The board is asked for again after the clone is removed, and its absence does not stop the
    // remaining cleanup.
    if (auto board = owner.boardController()) board->hideOverlay(true);
    if (auto* ui = dynamic_cast<controllers::IUIController*>(owner.uiControllerNode().get())) ui->hideShipsPanel(true);
    owner.hideActionBar();
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
