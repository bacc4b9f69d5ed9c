/*
 * Listens for touches on the round-order panel and redraws the board through the controller from
 * the point of view of the player under the finger. onTouch follows a single touch by its id and
 * passes it to touchBegan, touchMoved and touchEnded. touchBegan records which colour sits in each
 * panel slot, touchMoved looks the slot up there, and drawView redraws wormholes and edges.
 * Controller and panel are borrowed, so both must outlive this object or its dispose call.
 */
#include "tavimore/display/navigation/screens/game/controllers/BoardRoundOrderTouchHandler.h"

#include <algorithm>

#include "engine/displaylist/DisplayObject.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchNotice.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IRoundOrderPanel.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::controllers {

using engine::input::TouchPhase;
using model::PlayerColor;

BoardRoundOrderTouchHandler::BoardRoundOrderTouchHandler(BoardControllerNode& controller, IRoundOrderPanel& panel)
    : _controller(&controller), _panel(&panel), _display(panel.touchDisplay()) {
    if (_display) {
        _listener = _display->addNoticeListener(engine::input::TouchNotice::TOUCH,
                                                [this](engine::notice::Notice& n) { onTouch(n); });
    }
}

BoardRoundOrderTouchHandler::~BoardRoundOrderTouchHandler() { dispose(); }

// Can be called repeatedly, and the destructor relies on that. The listener captures this, so it
// has to be removed before the object goes away.
void BoardRoundOrderTouchHandler::dispose() {
    if (_display && _listener) _display->removeNoticeListener(_listener);
    _listener = 0;
    _display.reset();
    _controller = nullptr;
    _panel = nullptr;
    _colors.clear();
}

void BoardRoundOrderTouchHandler::onTouch(engine::notice::Notice& notice) {
    auto* touches = dynamic_cast<engine::input::TouchNotice*>(&notice);
    if (!touches || !_display) return;
    for (const auto& touch : touches->touches()) {
        // A new touch is adopted only while none is followed and only if it lies on the panel.
        // Other fingers are ignored until the followed one ends.
        if (touch->phase() == TouchPhase::Began && _touchId < 0) {
            if (!touch->isTouching(*_display)) continue;
            _touchId = touch->id();
            const auto at = touch->location(_display.get());
            touchBegan(at.x, at.y);
        } else if (touch->id() != _touchId) {
            continue;
        } else if (touch->phase() == TouchPhase::Moved) {
            const auto at = touch->location(_display.get());
            touchMoved(at.x, at.y);
        } else if (touch->phase() == TouchPhase::Ended) {
            _touchId = -1;
            touchEnded();
        }
    }
}

// The slot list is rebuilt for each touch and then stays fixed until the next one begins.
void BoardRoundOrderTouchHandler::touchBegan(double x, double y) {
    if (!_controller) return;
    // The panel's slots: the round's order first, then the seats not in it.
    _colors.clear();
    auto model = _controller->activeGameModel();
    const auto& order = *model->playerOrder();
    for (int32_t i = 0; i < order.size(); ++i) _colors.push_back(order.getAs<PlayerColor>(i));
    const auto& players = *model->playerModels();
    for (int32_t i = 0; i < players.size(); ++i) {
        auto color = players.getAs<model::player::PlayerModel>(i)->color();
        // Colours are compared by pointer, so the order and the players must share the same colour
        // objects.
        if (std::find(_colors.begin(), _colors.end(), color) == _colors.end()) _colors.push_back(color);
    }
    touchMoved(x, y);
}

void BoardRoundOrderTouchHandler::touchMoved(double x, double y) {
    if (!_controller || !_panel) return;
    const int32_t index = _panel->getPlayerIndexAtLocation(x, y);
    if (index < 0) return;
    // Set for any slot, even the selected one, so that lifting the finger restores the view.
    _tracking = true;
    if (index == _panel->selectedPlayerIndex() || index >= static_cast<int32_t>(_colors.size())) return;
    drawView(_colors[index]);
}

void BoardRoundOrderTouchHandler::touchEnded() {
    if (!_tracking || !_controller) return;
    _tracking = false;
    // A null colour makes the controller fall back to the current player.
    drawView(nullptr);
}

void BoardRoundOrderTouchHandler::drawView(const std::shared_ptr<PlayerColor>& color) {
    auto model = _controller->activeGameModel();
    const auto& hexes = *model->boardModel()->hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) {
        auto hex = hexes.getAs<model::board::HexModel>(i);
        // Only the wormhole flag is set, as planets, stats and fleets are left alone when the view
        // changes.
        if (hex->sector()) _controller->updateHex(hex->idx(), color, false, false, true, false);
    }
    _controller->updateEntireGrid(color);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
