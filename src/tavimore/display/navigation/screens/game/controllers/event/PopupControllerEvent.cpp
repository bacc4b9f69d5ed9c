/*
 * Tells listeners that a popup was shown or hidden. The event type is the whole message, and
 * resetEvent makes the one object ready for another dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerEvent",
                   quandrel::event::Event)

PopupControllerEvent::PopupControllerEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerEvent::~PopupControllerEvent() = default;

PopupControllerNode* PopupControllerEvent::controller() const noexcept { return targetAs<PopupControllerNode>(); }

// Wraps the base reset so that the call returns this class by reference and can stand directly in
// a dispatch expression.
PopupControllerEvent& PopupControllerEvent::resetEvent() {
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
