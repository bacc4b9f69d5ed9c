#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(ActionBarControllerActionEvent, "com.veltrane.display.navigation.screens.game.controllers.event::ActionBarControllerActionEvent",
                   quandrel::event::Event)

ActionBarControllerActionEvent::ActionBarControllerActionEvent(std::string type) : Event(std::move(type), false) {}

ActionBarControllerActionEvent::~ActionBarControllerActionEvent() = default;

ActionBarControllerActionEvent& ActionBarControllerActionEvent::resetAction(std::string actionID) {
    _actionID = std::move(actionID);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
