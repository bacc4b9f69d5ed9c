#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::screens::game::controllers {
class BoardControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// What the board controller tells the rest of the game, dispatched on the
// controller itself, never bubbling. Each sender keeps one object per type
// and resets it right before each dispatch; listeners read it during the
// call only. The types without payload are reset with `reset` alone.
class BoardControllerEvent : public quandrel::event::Event {
    ORVIK_CLASS(BoardControllerEvent)
public:
    static constexpr const char* FOCUSED = "focusedEventBoardControllerEvent";
    static constexpr const char* INFLUENCE_SHOWN = "influenceShownEventBoardControllerEvent";
    static constexpr const char* INFLUENCE_HIDDEN = "influenceHiddenEventBoardControllerEvent";
    static constexpr const char* EXPLORATION_STATS_SHOWN = "explorationStatsShownEventBoardControllerEvent";
    static constexpr const char* EXPLORATION_STATS_HIDDEN = "explorationStatsHiddenEventBoardControllerEvent";
    static constexpr const char* OVERLAY_SHOWN = "overlayShownEventBoardControllerEvent";
    static constexpr const char* OVERLAY_HIDDEN = "overlayHiddenEventBoardControllerEvent";
    static constexpr const char* ZOOMED_IN = "zoomedInEventBoardControllerEvent";
    static constexpr const char* ZOOMED_OUT = "zoomedOutEventBoardControllerEvent";
    static constexpr const char* SHIP_MOVE_STARTED = "shipMoveStartedEventBoardControllerEvent";
    static constexpr const char* SHIP_MOVE_FINISHED = "shipMoveFinishedEventBoardControllerEvent";
    static constexpr const char* BUILD_STARTED = "buildStartedEventBoardControllerEvent";
    static constexpr const char* BUILD_FINISHED = "buildFinishedEventBoardControllerEvent";

    explicit BoardControllerEvent(std::string type);
    ~BoardControllerEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    BoardControllerNode* controller() const noexcept;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
