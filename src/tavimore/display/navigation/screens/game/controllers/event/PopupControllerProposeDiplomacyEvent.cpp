/*
 * Carries a diplomacy proposal: the player it goes to and the cube sent along. Both values are set
 * in one call before each dispatch, and controller() gives listeners the popup controller that
 * sent it.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerProposeDiplomacyEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(
    PopupControllerProposeDiplomacyEvent,
    "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerProposeDiplomacyEvent",
    quandrel::event::Event)

PopupControllerProposeDiplomacyEvent::PopupControllerProposeDiplomacyEvent(std::string type)
    : Event(std::move(type), false) {}

PopupControllerProposeDiplomacyEvent::~PopupControllerProposeDiplomacyEvent() = default;

PopupControllerNode* PopupControllerProposeDiplomacyEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

// Takes both values together so that a reused event can't pair a new player with the cube of an
// earlier proposal. Neither pointer is checked for null here.
PopupControllerProposeDiplomacyEvent& PopupControllerProposeDiplomacyEvent::resetPlayerColorAndResourceType(
    PlayerColorPtr playerColor, ResourceTypePtr resourceType) {
    _playerColor = std::move(playerColor);
    _resourceType = std::move(resourceType);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
