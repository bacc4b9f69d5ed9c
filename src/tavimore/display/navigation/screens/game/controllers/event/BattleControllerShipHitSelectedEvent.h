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

// A weapon icon of the selected ship's readout tapped (ship selection
// handler): the selected ship and the weapon id ("ion-cannon",
// "plasma-cannon" or "antimatter-cannon").
class BattleControllerShipHitSelectedEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerShipHitSelectedEvent)
public:
    static constexpr const char* SELECTED = "selectedBattleControllerShipHitSelectedEvent";

    explicit BattleControllerShipHitSelectedEvent(std::string type);
    ~BattleControllerShipHitSelectedEvent() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t unitID() const noexcept { return _unitID; }
    const std::string& weaponID() const noexcept { return _weaponID; }
    // Stores the payload, resets the event and returns it.
    BattleControllerShipHitSelectedEvent& resetEvent(std::shared_ptr<model::PlayerColor> playerColor,
                                                     std::shared_ptr<model::ship::ShipType> shipType, int32_t unitID,
                                                     std::string weaponID) noexcept;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::ship::ShipType> _shipType;
    int32_t _unitID = -1;
    std::string _weaponID;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
