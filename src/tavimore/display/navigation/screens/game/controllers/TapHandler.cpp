/*
 * Turns a tap on the game board into selection events for the hex, and for the planet, orbital or
 * fleets under the finger. Two recognisers share one target: a single tap stores its position and
 * arms a timed gate on the clock, while a double tap takes that gate away again. When the gate
 * runs out undisturbed, select finds the hex and dispatches on the controller. One tap can send
 * several events, with the hex event first.
 */
#include "tavimore/display/navigation/screens/game/controllers/TapHandler.h"

#include <utility>

#include "engine/displaylist/DisplayObject.h"
#include "engine/input/GestureRecognizer.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerFleetEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::GestureNotice;
using engine::input::TapRecognizer;
using model::board::HexModel;
using model::PlayerColor;
using model::ship::ShipType;

// Without a gesture target both recognisers stay null, so no taps arrive, and dispose copes with
// that.
TapHandler::TapHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                       engine::animation::AnimationClock& clock)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _clock(&clock),
      _hexEvent(std::make_shared<event::BoardControllerHexEvent>(event::BoardControllerHexEvent::SELECTED)),
      _planetEvent(std::make_shared<event::BoardControllerPlanetEvent>(event::BoardControllerPlanetEvent::SELECTED)),
      _fleetEvent(std::make_shared<event::BoardControllerFleetEvent>(event::BoardControllerFleetEvent::SELECTED)) {
    auto target = _gameSprite->gestureTarget();
    if (!target) return;
    _singleTap = std::make_unique<TapRecognizer>(target, 1);
    _singleTap->addNoticeListener(GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) { onSingleTap(); });
    _doubleTap = std::make_unique<TapRecognizer>(target, 2);
    // The same delay is used for the gate in onSingleTap, so a pending selection waits as long as
    // a second tap may take.
    _doubleTap->setMaxTapDelay(DOUBLE_TAP_MAX_DELAY);
    _doubleTap->addNoticeListener(GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) { onDoubleTap(); });
}

TapHandler::~TapHandler() { dispose(); }

// The gate goes first, because its callback captures this and must not fire once the members are
// released. Each step tolerates null, so the destructor can follow an explicit call.
void TapHandler::dispose() {
    if (_clock) _clock->remove(_gate.get());
    if (_singleTap) _singleTap->dispose();
    if (_doubleTap) _doubleTap->dispose();
    _singleTap.reset();
    _doubleTap.reset();
    _gameSprite.reset();
    _controller = nullptr;
    _clock = nullptr;
    _hexEvent.reset();
    _planetEvent.reset();
    _fleetEvent.reset();
}

void TapHandler::onSingleTap() {
    // The tap waits for the double tap to fail: no second tap within the delay.
    const auto at = _singleTap->location();
    // Kept in members because select runs later, from the gate. A new single tap overwrites them
    // and restarts the wait, so of two quick taps at different places just the later position can
    // be selected.
    _tapX = at.x;
    _tapY = at.y;
    _clock->remove(_gate.get());
    _gate->arm(DOUBLE_TAP_MAX_DELAY, [this] {
        // A finger down now began within the delay: the second tap of a double tap.
        if (_doubleTap && _doubleTap->followedTouchCount() > 0) return;
        select(_tapX, _tapY);
    });
    _clock->add(_gate);
}

// Sends no event of its own; its whole effect is to withdraw the selection that the first tap left
// pending.
void TapHandler::onDoubleTap() {
    if (_clock) _clock->remove(_gate.get());
}

// Expects stage coordinates and converts them separately for each layer it tests. Does nothing
// while board interaction is switched off.
void TapHandler::select(double stageX, double stageY) {
    if (!_controller || !_controller->userBoardInteractionEnabled()) return;
    const runtime::geom::Point stagePoint(stageX, stageY);
    auto layer = _gameSprite->activeHexLayer();
    const auto inLayer = layer->globalToLocal(stagePoint);
    auto hexDisplay = layer->getHexDisplayForLocation(inLayer.x, inLayer.y);
    int32_t col = 0, row = 0;
    if (hexDisplay) {
        col = hexDisplay->col();
        row = hexDisplay->row();
    } else if (_controller->explorationStatsVisible()) {
        auto odds = _gameSprite->activeHexStatsLayer();
        const auto inOdds = odds->globalToLocal(stagePoint);
        auto stats = odds->getHexDisplayForLocation(inOdds.x, inOdds.y);
        if (!stats) return;
        col = stats->col();
        row = stats->row();
    } else {
        return;
    }
    auto model = _controller->activeGameModel();
    // The lookup takes the row first: a display at column 3, row 5 is asked for as (5, 3).
    auto hex = model->boardModel()->hexModelForRowAndColumn(row, col);
    if (!hex) return;
    const int32_t idx = hex->idx();
    // Sent for a hex without a sector too; planets and fleets are looked at only when there is
    // one.
    _controller->dispatchEvent(_hexEvent->resetHex(idx));
    const auto& sector = hex->sector();
    if (!sector) return;
    // Reached when the tap was resolved through the odds layer although the model already has a
    // sector there, so the displays are out of step with the model.
    if (!hexDisplay) {
        throw runtime::error::IllegalOperationError(
            "no HexDisplay for a sector on board, probably displays hasn't been not updated");
    }
    const auto inHex = hexDisplay->globalToLocal(stagePoint);
    const int32_t planet = hexDisplay->planetIndexForLocation(inHex.x, inHex.y);
    if (planet >= 0) {
        _controller->dispatchEvent(_planetEvent->resetHexAndPlanet(idx, planet));
    } else if (hexDisplay->isOrbitalForLocation(inHex.x, inHex.y)) {
        // The orbital shares the planet event and takes the index after the last planet: with
        // three planets, numbered 0 to 2, it is sent as 3. A planet at the same point wins.
        _controller->dispatchEvent(_planetEvent->resetHexAndPlanet(idx, hexDisplay->planetCount()));
    }
    // The display knows a fleet by its species, while the event needs a colour. The first player
    // whose displayed species matches supplies it; if none does, the event still goes out with a
    // null colour.
    if (auto species = hexDisplay->fleetSpeciesForLocation(inHex.x, inHex.y)) {
        std::shared_ptr<PlayerColor> color;
        const auto& players = *model->playerModels();
        for (int32_t p = 0; p < players.size() && !color; ++p) {
            auto player = players.getAs<model::player::PlayerModel>(p);
            if (BoardControllerNode::displaySpecies(*player) == species) color = player->color();
        }
        _controller->dispatchEvent(_fleetEvent->resetHexAndFleet(idx, color));
    }
    // Checked independently of the player fleets above, so both can be reported for one tap. The
    // event goes out only if the sector holds at least one ancient Dreadnought or Interceptor.
    if (hexDisplay->isSpecialFleetForLocation(inHex.x, inHex.y)) {
        const auto& ancient = *PlayerColor::Ancient();
        if (sector->shipsPerPlayerAndType(ancient, *ShipType::Dreadnought()) > 0 ||
            sector->shipsPerPlayerAndType(ancient, *ShipType::Interceptor()) > 0) {
            _controller->dispatchEvent(_fleetEvent->resetHexAndFleet(idx, PlayerColor::Ancient()));
        }
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
