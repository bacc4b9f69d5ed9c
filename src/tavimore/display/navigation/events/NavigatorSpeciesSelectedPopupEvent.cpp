/*
 * Carries the species whose button was pressed, in an event object that can be refilled through
 * resetSpecies and dispatched again.
 */
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorSpeciesSelectedPopupEvent,
                   "com.veltrane.display.navigation.events::NavigatorSpeciesSelectedPopupEvent", NavigatorPopupEvent)

NavigatorSpeciesSelectedPopupEvent::NavigatorSpeciesSelectedPopupEvent(std::string type)
    : NavigatorPopupEvent(std::move(type)) {}

NavigatorSpeciesSelectedPopupEvent& NavigatorSpeciesSelectedPopupEvent::resetSpecies(
    std::shared_ptr<model::Species> species) noexcept {
    // The event shares ownership of the species until the next refill; passing null clears the one
    // it held.
    _species = std::move(species);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::events
