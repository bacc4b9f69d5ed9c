/*
 * Carries a technology name on top of the UI controller event, refilled through
 * resetTechnologyName before each reuse of the object.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(UIControllerResearchEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::UIControllerResearchEvent",
                   UIControllerEvent)

UIControllerResearchEvent::UIControllerResearchEvent(std::string type) : UIControllerEvent(std::move(type)) {}

UIControllerResearchEvent::~UIControllerResearchEvent() = default;

UIControllerResearchEvent& UIControllerResearchEvent::resetTechnologyName(std::string name) {
    // The old name is overwritten here, so a reference that a listener kept from technologyName()
    // would now read the new one.
    _technologyName = std::move(name);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
