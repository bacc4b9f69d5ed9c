/*
 * Replays researched technologies one by one on the UI clone with the research and technology
 * panels open. animate() queues the technology indexes, makes sure both panels are shown and,
 * after a delay, starts next(0). Each next() starts one flight, whose callbacks apply the research
 * to the clone and refresh the panels, and ANIMATION_FINISHED leads on to the following index.
 * finish() removes the clone, closes the panels and resumes the game. The clone and _playerColor
 * serve all the flights, so they have to last until then.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/ResearchHandler.h"

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
// Null when the node is missing or is not an IUIController. The pointer owns nothing, so each step
// asks for it anew and does not keep it across a wait.
controllers::IUIController* uiOf(const PlayerUpdaterNode& updater) {
    return dynamic_cast<controllers::IUIController*>(updater.uiControllerNode().get());
}
}  // namespace

// Late steps stop at the null _updater; a flight's callbacks also need their life token, as they
// may outlast the handler itself.
void ResearchHandler::dispose() {
    _oneShots.clear();
    _researchData.clear();
    _playerColor.reset();
    _updater = nullptr;
}

void ResearchHandler::animate(const logic::request::action::ResearchRequest& researchRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    auto board = owner.boardController();
    auto* ui = uiOf(owner);
    // Everything needed is checked before beginReplay(), so a failure here leaves no replay half
    // begun.
    if (!owner.arbiter() || !board || !ui || !owner.gameRules()) nullReference();
    auto player = owner.beginReplay();
    _playerColor = player->color();
    _researchData.clear();
    // A null list leaves the queue empty: the panels are still shown, and next(0) then goes
    // straight to finish().
    if (const auto& indexes = researchRequest.technologiesIdx()) {
        for (int32_t i = 0; i < indexes->size(); ++i) {
            _researchData.push_back(static_cast<int32_t>(indexes->get(i).number()));
        }
    }
    owner.showActionBar(RESEARCHING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, _playerColor);
    board->showOverlay(true);
    ui->updateResearchPanel(_playerColor, true);
    ui->updateTechnologyPanel(_playerColor);
    // Shared by the three cases below. It tests _updater because the panel notice may come after
    // dispose().
    auto start = [this] {
        if (_updater) _updater->delayCall(PlayerUpdaterNode::RESEARCH_DELAY, [this] { next(0); });
    };
    auto uiNode = owner.uiControllerNode();
    // Waits for one panel only. With the research panel hidden, its notice is the one awaited,
    // though both panels are asked to show; with just the technology panel hidden, that one is
    // awaited; with both visible nothing is opened, so the start is made directly.
    if (!ui->researchPanelVisible()) {
        _oneShots.listenOnce(uiNode, events::UIControllerEvent::SHOW_RESEARCH_PANEL, start);
        ui->showResearchPanel(true);
        ui->showTechnologyPanel(true);
    } else if (!ui->technologyPanelVisible()) {
        _oneShots.listenOnce(uiNode, events::UIControllerEvent::SHOW_TECHNOLOGY_PANEL, start);
        ui->showTechnologyPanel(true);
    } else {
        start();
    }
}

void ResearchHandler::next(std::size_t position) {
    if (!_updater) return;
    if (position >= _researchData.size()) {
        finish();
        return;
    }
    auto& owner = *_updater;
    auto* ui = uiOf(owner);
    auto clone = owner.uiGameModel();
    auto rules = owner.gameRules();
    if (!ui || !clone || !rules) nullReference();
    const int32_t idx = _researchData[position];
    auto technology = clone->technologyForIdx(idx);
    // An unknown index stops the replay with an error before a listener is set or a flight
    // started.
    if (!technology) throw runtime::error::Error("no technology at " + std::to_string(idx));
    // Set ahead of researchTechnology(), so a flight completed within that call is noticed too.
    _oneShots.listenOnce(owner.uiControllerNode(), events::UIControllerResearchEvent::ANIMATION_FINISHED,
                         [this, position] { next(position + 1); });
    ui->researchTechnology(
        technology->name(), technology->category(),
        [this, life = alive(), idx] {
            // The token is tested first: if the handler is gone, reading _updater would already be
            // invalid. A missing clone or rules object is then passed over quietly, as the flight
            // may end during a teardown.
            if (life.expired() || !_updater) return;
            auto c = _updater->uiGameModel();
            auto r = _updater->gameRules();
            if (!c || !r) return;
            // The clone gains the technology only when this callback runs, and the research panel
            // is refreshed after it so that it shows the new state.
            r->researchTechnologyWithIdx(idx, false, _playerColor, c);
            if (auto* u = uiOf(*_updater)) u->updateResearchPanel(_playerColor, true);
        },
        [this, life = alive()] {
            if (life.expired() || !_updater) return;
            if (auto* u = uiOf(*_updater)) u->updateTechnologyPanel(_playerColor);
        });
}

void ResearchHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    owner.removeClonedGameModel();
    if (auto board = owner.boardController()) board->hideOverlay(true);
    if (auto* ui = uiOf(owner)) {
        // Both panels are closed, including one that was already open when animate() began.
        ui->hideResearchPanel(true);
        ui->hideTechnologyPanel(true);
    }
    owner.hideActionBar();
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
