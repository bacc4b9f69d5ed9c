#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::notice {
class Notice;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}
namespace tavimore::display::game::ui::round {
class RoundOrderDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class UIControllerNode;
namespace event {
class UIControllerPlayerInfoEvent;
}

// The round-order peek: while a finger rests on a seat's avatar, the four
// side panels come in and every panel shows that seat; sliding onto another
// avatar switches the seat; lifting the finger shows the current seat
// again and slides out the panels that were out before. Each refresh ends
// in the controller's "selectedUIControllerPlayerInfoEvent" (the seat, or
// null once the peek has ended).
class UIRoundOrderTouchHandler {
public:
    UIRoundOrderTouchHandler(UIControllerNode& controller,
                             std::shared_ptr<::tavimore::display::game::ui::round::RoundOrderDisplay> panel,
                             std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer);
    ~UIRoundOrderTouchHandler();
    UIRoundOrderTouchHandler(const UIRoundOrderTouchHandler&) = delete;
    UIRoundOrderTouchHandler& operator=(const UIRoundOrderTouchHandler&) = delete;

    bool tracking() const noexcept { return _tracking; }
    void dispose();

private:
    void onTouch(engine::notice::Notice& notice);
    void onMove(double x, double y, bool moved);
    void onRelease();
    void update(const std::shared_ptr<model::PlayerColor>& color, bool showCurrentPlayer);

    UIControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::round::RoundOrderDisplay> _panel;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    engine::notice::NoticeDispatcher::ListenerId _listener = 0;
    bool _tracking = false;
    std::array<bool, 4> _wasVisible{};
    std::vector<std::shared_ptr<model::PlayerColor>> _colors;
    std::shared_ptr<event::UIControllerPlayerInfoEvent> _selectedEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
