/*
 * Carries the resource type picked in a colonization popup. The sender stores the pick with
 * resetResourceType and dispatches the same object, which it gets back by reference.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerColonizationEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerColonizationEvent",
                   quandrel::event::Event)

PopupControllerColonizationEvent::PopupControllerColonizationEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerColonizationEvent::~PopupControllerColonizationEvent() = default;

PopupControllerNode* PopupControllerColonizationEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

PopupControllerColonizationEvent& PopupControllerColonizationEvent::resetResourceType(ResourceTypePtr resourceType) {
    // The event shares ownership of the type until the next refill or its own destruction. A
    // listener that needs the type for longer must copy the pointer, since resourceType() returns
    // a reference to this field.
    _resourceType = std::move(resourceType);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
