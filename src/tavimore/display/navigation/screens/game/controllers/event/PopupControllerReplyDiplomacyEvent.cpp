#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerReplyDiplomacyEvent, "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerReplyDiplomacyEvent",
                   quandrel::event::Event)

PopupControllerReplyDiplomacyEvent::PopupControllerReplyDiplomacyEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerReplyDiplomacyEvent::~PopupControllerReplyDiplomacyEvent() = default;

PopupControllerReplyDiplomacyEvent& PopupControllerReplyDiplomacyEvent::resetResourceType(
    std::shared_ptr<model::ResourceType> resourceType) {
    _resourceType = std::move(resourceType);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
