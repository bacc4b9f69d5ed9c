#pragma once

#include <cstdint>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

// A hex was tapped: its index (column + row × 10000).
class BoardControllerHexEvent : public BoardControllerEvent {
    ORVIK_CLASS(BoardControllerHexEvent)
public:
    static constexpr const char* SELECTED = "selectedBoardControllerHexEvent";

    explicit BoardControllerHexEvent(std::string type);
    ~BoardControllerHexEvent() override;

    int32_t hexIdx() const noexcept { return _hexIdx; }
    // Stores the index, resets the event and returns it.
    BoardControllerHexEvent& resetHex(int32_t hexIdx) noexcept;

private:
    int32_t _hexIdx = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
