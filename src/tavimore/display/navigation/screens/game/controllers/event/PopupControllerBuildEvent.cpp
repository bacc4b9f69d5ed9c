/*
 * Carries the choice made in the build popup, as either a ship type or a structure. Two refill
 * methods share one object, and each clears the field the other one fills, so listeners can tell
 * the kind of choice by which pointer is set.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerBuildEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerBuildEvent",
                   quandrel::event::Event)

PopupControllerBuildEvent::PopupControllerBuildEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerBuildEvent::~PopupControllerBuildEvent() = default;

PopupControllerNode* PopupControllerBuildEvent::controller() const noexcept { return targetAs<PopupControllerNode>(); }

PopupControllerBuildEvent& PopupControllerBuildEvent::resetShip(ShipTypePtr shipType) {
    _shipType = std::move(shipType);
    // Needed because the object is reused: after resetStructure and then resetShip, the old
    // structure would otherwise still be set beside the new ship.
    _structureType = nullptr;
    reset();
    return *this;
}

PopupControllerBuildEvent& PopupControllerBuildEvent::resetStructure(SpaceStructureTypePtr structureType) {
    _structureType = std::move(structureType);
    _shipType = nullptr;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
