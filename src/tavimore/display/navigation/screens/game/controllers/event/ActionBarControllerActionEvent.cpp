#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(ActionBarControllerActionEvent, "com.veltrane.display.navigation.screens.game.controllers.event::ActionBarControllerActionEvent",
                   quandrel::event::Event)

ActionBarControllerActionEvent::ActionBarControllerActionEvent(std::string type) : Event(std::move(type), false) {}

ActionBarControllerActionEvent::~ActionBarControllerActionEvent() = default;

ActionBarControllerActionEvent& ActionBarControllerActionEvent::resetEvent(const std::string& actionID) {
    _actionID = actionID;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
