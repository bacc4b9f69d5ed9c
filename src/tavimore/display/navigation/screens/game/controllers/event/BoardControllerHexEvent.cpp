/*
 * Adds a hex index to the board event and serves as the base for events that carry more about the
 * same hex.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BoardControllerHexEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BoardControllerHexEvent",
                   BoardControllerEvent)

BoardControllerHexEvent::BoardControllerHexEvent(std::string type) : BoardControllerEvent(std::move(type)) {}

BoardControllerHexEvent::~BoardControllerHexEvent() = default;

// Column 3 in row 2 arrives as 20003. The starting value 0 is also column 0, row 0, so it does not
// mark an unset index.
BoardControllerHexEvent& BoardControllerHexEvent::resetHex(int32_t hexIdx) noexcept {
    _hexIdx = hexIdx;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
