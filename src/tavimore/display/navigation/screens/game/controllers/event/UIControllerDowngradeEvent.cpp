/*
 * Fills and readies the event for a fitted part that leaves its blueprint. The target handling
 * comes from UIControllerEvent, and this class adds only the blueprint and the slot.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerDowngradeEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(UIControllerDowngradeEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::UIControllerDowngradeEvent",
                   UIControllerEvent)

UIControllerDowngradeEvent::UIControllerDowngradeEvent(std::string type) : UIControllerEvent(std::move(type)) {}

UIControllerDowngradeEvent::~UIControllerDowngradeEvent() = default;

// Sets blueprint and slot together, since a slot index has meaning only within its own blueprint.
// The index is not range-checked.
UIControllerDowngradeEvent& UIControllerDowngradeEvent::resetPart(std::shared_ptr<model::ship::ShipType> shipType,
                                                                  int32_t slotIndex) {
    _shipType = std::move(shipType);
    _slotIndex = slotIndex;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
