/*
 * Implements the common base of the board events, passing false for bubbling and deriving the
 * controller from the dispatch target.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BoardControllerEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BoardControllerEvent",
                   quandrel::event::Event)

BoardControllerEvent::BoardControllerEvent(std::string type) : Event(std::move(type), false) {}

BoardControllerEvent::~BoardControllerEvent() = default;

// The target is the only source, so the answer holds just for the current dispatch; a listener
// needing the controller later must keep the pointer itself.
BoardControllerNode* BoardControllerEvent::controller() const noexcept { return targetAs<BoardControllerNode>(); }

}  // namespace tavimore::display::navigation::screens::game::controllers::event
