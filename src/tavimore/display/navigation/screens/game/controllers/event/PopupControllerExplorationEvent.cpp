/*
 * Carries the index of the sector tile picked in the explore popup, with a negative value for a
 * rejection. The sender sets it through resetIndex before each dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerExplorationEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerExplorationEvent",
                   quandrel::event::Event)

PopupControllerExplorationEvent::PopupControllerExplorationEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerExplorationEvent::~PopupControllerExplorationEvent() = default;

PopupControllerNode* PopupControllerExplorationEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

// Called with no argument it stores -1, the rejection, while resetIndex(2) reports tile 2. A new
// event holds 0, so the index means nothing before the first call.
PopupControllerExplorationEvent& PopupControllerExplorationEvent::resetIndex(int32_t index) {
    _index = index;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
