/*
 * Reports a discovery popup's choice or the end of its flash through the event type alone, with no
 * data fields of its own.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerDiscoveryEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerDiscoveryEvent",
                   quandrel::event::Event)

PopupControllerDiscoveryEvent::PopupControllerDiscoveryEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerDiscoveryEvent::~PopupControllerDiscoveryEvent() = default;

// Reads the event's current target on each call and stores nothing, so a listener should fetch the
// controller while it handles the event.
PopupControllerNode* PopupControllerDiscoveryEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
