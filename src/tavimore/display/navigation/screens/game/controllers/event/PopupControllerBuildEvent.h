#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}
namespace tavimore::display::navigation::screens::game::controllers {
class PopupControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A ship type or a space structure chosen in the build popup; the other is null.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerBuildEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerBuildEvent)
public:
    static constexpr const char* SHIP_SELECTED = "shipSelectedPopupControllerBuildEvent";
    static constexpr const char* STRUCTURE_SELECTED = "structureSelectedPopupControllerBuildEvent";
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;
    using SpaceStructureTypePtr = std::shared_ptr<model::structure::SpaceStructureType>;

    explicit PopupControllerBuildEvent(std::string type);
    ~PopupControllerBuildEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    const ShipTypePtr& shipType() const noexcept { return _shipType; }
    const SpaceStructureTypePtr& structureType() const noexcept { return _structureType; }
    // Stores the ship type (the structure becomes null), resets and returns the event.
    PopupControllerBuildEvent& resetShip(ShipTypePtr shipType);
    // Stores the structure (the ship type becomes null), resets and returns the event.
    PopupControllerBuildEvent& resetStructure(SpaceStructureTypePtr structureType);

private:
    ShipTypePtr _shipType;
    SpaceStructureTypePtr _structureType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
