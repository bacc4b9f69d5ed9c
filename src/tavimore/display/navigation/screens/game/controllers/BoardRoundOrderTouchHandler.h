#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::displaylist {
class DisplayObject;
}
namespace engine::notice {
class Notice;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IRoundOrderPanel;

// While a finger rests on a player of the HUD's round-order panel, the
// board's wormhole marks and edges are drawn as that player sees them
// (only when the finger reaches a player other than the one the panel
// marks as selected); lifting it draws the current player's view again.
// Only the first touch on the panel is read, whatever the interaction flag.
class BoardRoundOrderTouchHandler {
public:
    BoardRoundOrderTouchHandler(BoardControllerNode& controller, IRoundOrderPanel& panel);
    ~BoardRoundOrderTouchHandler();
    BoardRoundOrderTouchHandler(const BoardRoundOrderTouchHandler&) = delete;
    BoardRoundOrderTouchHandler& operator=(const BoardRoundOrderTouchHandler&) = delete;

    void dispose();
    bool tracking() const noexcept { return _tracking; }

    // A touch on the panel at a point of the panel's space.
    void touchBegan(double x, double y);
    void touchMoved(double x, double y);
    void touchEnded();

private:
    void onTouch(engine::notice::Notice& notice);
    void drawView(const std::shared_ptr<model::PlayerColor>& color);

    BoardControllerNode* _controller;
    IRoundOrderPanel* _panel;
    std::shared_ptr<engine::displaylist::DisplayObject> _display;
    engine::notice::NoticeDispatcher::ListenerId _listener = 0;
    int32_t _touchId = -1;
    bool _tracking = false;
    std::vector<std::shared_ptr<model::PlayerColor>> _colors;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
