#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::display::navigation::screens::game::controllers {
class PopupControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The ship type chosen in the move popup.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerMoveShipEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerMoveShipEvent)
public:
    static constexpr const char* SELECTED = "selectedPopupControllerMoveShipEvent";
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    explicit PopupControllerMoveShipEvent(std::string type);
    ~PopupControllerMoveShipEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    const ShipTypePtr& shipType() const noexcept { return _shipType; }
    // Stores the type, resets the event and returns it.
    PopupControllerMoveShipEvent& resetShipType(ShipTypePtr shipType);

private:
    ShipTypePtr _shipType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
