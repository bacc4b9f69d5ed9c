/*
 * Turns touches on the round-order display into a temporary look at one seat. Began and moved
 * touches go from onTouch to onMove, an ended touch goes to onRelease, and both finish in update,
 * which refreshes the controller's panels and then sends the event. They share the tracking flag,
 * the visibility of four panels saved when tracking starts, and the colour list that turns an
 * avatar index into a seat. The constructor adds the touch listener and dispose removes it.
 */
#include "tavimore/display/navigation/screens/game/controllers/UIRoundOrderTouchHandler.h"

#include <utility>

#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::TouchPhase;

UIRoundOrderTouchHandler::UIRoundOrderTouchHandler(
    UIControllerNode& controller, std::shared_ptr<::tavimore::display::game::ui::round::RoundOrderDisplay> panel,
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer)
    : _controller(&controller),
      _panel(std::move(panel)),
      _uiLayer(std::move(uiLayer)),
      _selectedEvent(
          std::make_shared<event::UIControllerPlayerInfoEvent>(event::UIControllerPlayerInfoEvent::SELECTED)) {
    // The callback captures this, so the returned id is kept for dispose to remove the listener
    // before the handler goes away.
    _listener = _panel->addNoticeListener(engine::input::TouchNotice::TOUCH,
                                          [this](engine::notice::Notice& n) { onTouch(n); });
}

UIRoundOrderTouchHandler::~UIRoundOrderTouchHandler() { dispose(); }

void UIRoundOrderTouchHandler::onTouch(engine::notice::Notice& notice) {
    if (!_panel) return;
    // The cast is unchecked and relies on this callback being registered for TouchNotice::TOUCH
    // alone.
    auto* touch = static_cast<engine::input::TouchNotice&>(notice).touch(*_panel);
    if (!touch) return;
    const auto location = touch->location(_panel.get());
    switch (touch->phase()) {
        case TouchPhase::Began:
            // Must come before onMove, which indexes _colors; moved touches reuse the list taken
            // here.
            _controller->displayOrder(_colors);
            onMove(location.x, location.y, false);
            break;
        case TouchPhase::Moved:
            onMove(location.x, location.y, true);
            break;
        case TouchPhase::Ended:
            onRelease();
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void UIRoundOrderTouchHandler::onMove(double x, double y, bool moved) {
    const int32_t index = _panel->getPlayerIndexAtLocation(runtime::geom::Point(x, y));
    // Off the avatars nothing changes: a peek in progress keeps its last seat, and one that has
    // not begun stays unstarted until the finger reaches an avatar.
    if (index < 0) return;
    if (!_tracking) {
        _tracking = true;
        // Each visibility is read before its show call; read afterwards, it would no longer tell
        // onRelease which panels to hide again.
        _wasVisible[0] = _controller->researchPanelVisible();
        _controller->showResearchPanel(true);
        _wasVisible[1] = _controller->technologyPanelVisible();
        _controller->showTechnologyPanel(true);
        _wasVisible[2] = _controller->diplomacyPanelVisible();
        _controller->showDiplomacyPanel(true);
        _wasVisible[3] = _controller->shipsPanelVisible();
        _controller->showShipsPanel(true);
    }
    // Dragging within one avatar would otherwise refresh every panel on each move. A began touch
    // passes false, so it refreshes even when that index is already selected.
    if (moved && index == _panel->selectedPlayerIndex()) return;
    if (static_cast<size_t>(index) >= _colors.size()) return;
    update(_colors[static_cast<size_t>(index)], true);
}

void UIRoundOrderTouchHandler::onRelease() {
    // A touch that never reached an avatar opened nothing, so there is nothing to restore.
    if (!_tracking) return;
    _tracking = false;
    if (!_wasVisible[0]) _controller->hideResearchPanel(true);
    if (!_wasVisible[1]) _controller->hideTechnologyPanel(true);
    if (!_wasVisible[2]) _controller->hideDiplomacyPanel(true);
    if (!_wasVisible[3]) _controller->hideShipsPanel(true);
    auto model = _controller->activeGameModel();
    // The null colour makes update fall back to the current seat, and the current player is marked
    // only during the action phase.
    update(nullptr, model && model->gamePhase() == model::GamePhaseType::Action());
}

void UIRoundOrderTouchHandler::update(const std::shared_ptr<model::PlayerColor>& color,
                                      bool showCurrentPlayer) {
    auto& event = _selectedEvent->resetPlayerColor(color);
    // The event keeps the colour as passed, possibly null, while the panels get the resolved one;
    // listeners can thus tell the end of a peek from a peek at the current seat.
    auto shown = _controller->colorOrCurrent(color);
    auto model = _controller->activeGameModel();
    _controller->updateRoundOrder(shown, showCurrentPlayer);
    _controller->updateResourcesAndInfluence(shown, true, false);
    _controller->updateResearchPanel(shown, false, false);
    _controller->updateTechnologyPanel(shown);
    bool reveal = false;
    // Reveal needs all of these: a single-player game, the shown seat being the current one, and a
    // human profile on it. A peek at another seat therefore passes false.
    if (_controller->singlePlayerGame() && model && shown == model->currentPlayerColor()) {
        auto seat = model->playerModelForColor(shown);
        reveal = seat && dynamic_cast<model::player::HumanPlayerProfile*>(seat->profile().get()) != nullptr;
    }
    _controller->updateDiplomacyPanel(shown, true, reveal);
    _controller->updateShipPanel(shown, true, true, true, false, false, false);
    _controller->updateAvailableActions(shown);
    _controller->dispatchEvent(event);
}

void UIRoundOrderTouchHandler::dispose() {
    // A listener id of 0 means none, so a second call, such as the destructor's after an explicit
    // dispose, does nothing.
    if (_panel && _listener) _panel->removeNoticeListener(_listener);
    _listener = 0;
    _panel.reset();
    _uiLayer.reset();
    _tracking = false;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
