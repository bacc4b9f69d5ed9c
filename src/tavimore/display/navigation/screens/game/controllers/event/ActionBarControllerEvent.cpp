/*
 * Implements a non-bubbling event that holds no data of its own and finds its controller through
 * the dispatch target.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(ActionBarControllerEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::ActionBarControllerEvent",
                   quandrel::event::Event)

ActionBarControllerEvent::ActionBarControllerEvent(std::string type) : Event(std::move(type), false) {}

ActionBarControllerEvent::~ActionBarControllerEvent() = default;

// Read from the event's target on every call, with no pointer stored here, so the result changes
// with each dispatch or reset; check for null outside a dispatch.
ActionBarControllerNode* ActionBarControllerEvent::controller() const noexcept {
    return targetAs<ActionBarControllerNode>();
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
