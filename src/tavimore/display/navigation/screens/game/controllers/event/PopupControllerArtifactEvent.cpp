/*
 * Carries one artifact spend from the popup to its listeners. The sender calls
 * resetResourceTypeAndAmount before dispatching and can pass the returned reference straight on;
 * the getters then show what that last refill stored.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerArtifactEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerArtifactEvent",
                   quandrel::event::Event)

PopupControllerArtifactEvent::PopupControllerArtifactEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerArtifactEvent::~PopupControllerArtifactEvent() = default;

// Overwrites all three fields on each call, so no value of an earlier spend is left beside a new
// one. The amount is stored unchecked.
PopupControllerArtifactEvent& PopupControllerArtifactEvent::resetResourceTypeAndAmount(ResourceTypePtr resourceType,
                                                                                       int32_t amount, bool done) {
    _resourceType = std::move(resourceType);
    _amount = amount;
    _done = done;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
