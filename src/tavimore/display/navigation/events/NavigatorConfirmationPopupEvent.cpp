/*
 * Supplies the constructor and class registration of the confirm/cancel event, which adds no
 * payload: the type string handed to the base tells the two apart.
 */
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorConfirmationPopupEvent,
                   "com.veltrane.display.navigation.events::NavigatorConfirmationPopupEvent", NavigatorPopupEvent)

NavigatorConfirmationPopupEvent::NavigatorConfirmationPopupEvent(std::string type)
    : NavigatorPopupEvent(std::move(type)) {}

}  // namespace tavimore::display::navigation::events
