/*
 * Declares the event that follows a fitted part as it is taken off a blueprint. One class serves
 * both the drag and the flight, told apart by the type string given at construction, while
 * resetPart supplies the blueprint and slot.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

namespace tavimore::model::ship {
// A forward declaration is enough for the shared_ptr here; code that uses the ship type's members
// must include its header.
class ShipType;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A fitted part's drag or flight: the blueprint and slot it leaves.
class UIControllerDowngradeEvent : public UIControllerEvent {
    ORVIK_CLASS(UIControllerDowngradeEvent)
public:
    static constexpr const char* STARTED = "startedUIControllerDowngradeEvent";
    static constexpr const char* FINISHED = "finishedUIControllerDowngradeEvent";
    static constexpr const char* CANCELED = "canceledUIControllerDowngradeEvent";
    static constexpr const char* ANIMATION_STARTED = "animationStartedUIControllerDowngradeEvent";
    static constexpr const char* ANIMATION_FINISHED = "animationFinishedUIControllerDowngradeEvent";

    explicit UIControllerDowngradeEvent(std::string type);
    ~UIControllerDowngradeEvent() override;

    // Refers to the field itself, so the next resetPart changes what the caller sees; copy the
    // pointer to keep it.
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t slotIndex() const noexcept { return _slotIndex; }
    // Stores the fields, resets the event and returns it.
    UIControllerDowngradeEvent& resetPart(std::shared_ptr<model::ship::ShipType> shipType, int32_t slotIndex);

private:
    std::shared_ptr<model::ship::ShipType> _shipType;
    // Stays -1, which is no slot, until the first resetPart.
    int32_t _slotIndex = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
