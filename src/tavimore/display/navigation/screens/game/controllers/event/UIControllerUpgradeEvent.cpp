/*
 * Carries a part name, a blueprint and a slot index on top of the UI controller event, all
 * replaced together by resetPart.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerUpgradeEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(UIControllerUpgradeEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::UIControllerUpgradeEvent",
                   UIControllerEvent)

UIControllerUpgradeEvent::UIControllerUpgradeEvent(std::string type) : UIControllerEvent(std::move(type)) {}

UIControllerUpgradeEvent::~UIControllerUpgradeEvent() = default;

UIControllerUpgradeEvent& UIControllerUpgradeEvent::resetPart(std::string name,
                                                              std::shared_ptr<model::ship::ShipType> shipType,
                                                              int32_t slotIndex) {
    _partName = std::move(name);
    _shipType = std::move(shipType);
    // All three fields are written on each call, so nothing lingers from an earlier drag: after a
    // call with slot 3, one that passes just a name leaves a null blueprint and slot -1.
    _slotIndex = slotIndex;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
