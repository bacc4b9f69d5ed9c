/*
 * Carries the answer to a diplomacy proposal, where the resource pointer holds both the decision
 * and the cube. The sender sets it through resetResourceType before each dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerReplyDiplomacyEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerReplyDiplomacyEvent",
                   quandrel::event::Event)

PopupControllerReplyDiplomacyEvent::PopupControllerReplyDiplomacyEvent(std::string type)
    : Event(std::move(type), false) {}

PopupControllerReplyDiplomacyEvent::~PopupControllerReplyDiplomacyEvent() = default;

PopupControllerNode* PopupControllerReplyDiplomacyEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

// Called with no argument it stores null and so declines. This also drops the cube of an earlier
// answer, which would otherwise read as an acceptance. Listeners must test resourceType() before
// using it.
PopupControllerReplyDiplomacyEvent& PopupControllerReplyDiplomacyEvent::resetResourceType(
    ResourceTypePtr resourceType) {
    _resourceType = std::move(resourceType);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
