/*
 * Adds a planet index to the hex event, so listeners get the hex and the planet on it from one
 * object.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerPlanetEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BoardControllerPlanetEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BoardControllerPlanetEvent",
                   BoardControllerHexEvent)

BoardControllerPlanetEvent::BoardControllerPlanetEvent(std::string type) : BoardControllerHexEvent(std::move(type)) {}

BoardControllerPlanetEvent::~BoardControllerPlanetEvent() = default;

// Sets the planet first, then lets resetHex store the hex and reset the event, so both values are
// in place before dispatch. Calling resetHex alone would leave the former planet index beside a
// new hex.
BoardControllerPlanetEvent& BoardControllerPlanetEvent::resetHexAndPlanet(int32_t hexIdx,
                                                                          int32_t planetIndex) noexcept {
    _planetIndex = planetIndex;
    resetHex(hexIdx);
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
