#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"

namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A shot of the centre panel dragged onto a ship (ship shot drag handler):
// the hit's index in the game model's hit list and, once assigned, the
// target ship's owner and unit ID (no colour and -1 otherwise).
class BattleControllerShipHitEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerShipHitEvent)
public:
    static constexpr const char* PICKED_UP = "pickedUpBattleControllerShipHitEvent";
    static constexpr const char* ASSIGNED = "assignedBattleControllerShipHitEvent";
    static constexpr const char* CANCELED = "canceledBattleControllerShipHitEvent";

    explicit BattleControllerShipHitEvent(std::string type);
    ~BattleControllerShipHitEvent() override;

    int32_t hitIndex() const noexcept { return _hitIndex; }
    const std::shared_ptr<model::PlayerColor>& destinationColor() const noexcept { return _destinationColor; }
    int32_t unitID() const noexcept { return _unitID; }
    // Stores the payload, resets the event and returns it.
    BattleControllerShipHitEvent& resetEvent(int32_t hitIndex,
                                             std::shared_ptr<model::PlayerColor> destinationColor,
                                             int32_t unitID) noexcept;

private:
    int32_t _hitIndex = -1;
    std::shared_ptr<model::PlayerColor> _destinationColor;
    int32_t _unitID = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
