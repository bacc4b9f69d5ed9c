/*
 * Carries one cube move of a clean-up popup to its listeners. All the data comes in through
 * resetResourceTypeAndAmount, which must run before each dispatch, as the getters only return what
 * was stored last.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerCleanupEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerCleanupEvent",
                   quandrel::event::Event)

PopupControllerCleanupEvent::PopupControllerCleanupEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerCleanupEvent::~PopupControllerCleanupEvent() = default;

// The amount keeps its sign and is not range-checked, so a listener must be ready for negative
// counts as well as positive ones.
PopupControllerCleanupEvent& PopupControllerCleanupEvent::resetResourceTypeAndAmount(ResourceTypePtr resourceType,
                                                                                     int32_t amount, bool done) {
    _resourceType = std::move(resourceType);
    _amount = amount;
    _done = done;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
