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

// A ship tapped for selection, or the selection let go (ship selection
// handler): the ship's owner, its type (its group) and its unit ID.
class BattleControllerShipEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerShipEvent)
public:
    static constexpr const char* SELECTED = "selectedBattleControllerShipEvent";
    static constexpr const char* DESELECTED = "deselectedBattleControllerShipEvent";

    explicit BattleControllerShipEvent(std::string type);
    ~BattleControllerShipEvent() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t unitID() const noexcept { return _unitID; }
    // Stores the payload, resets the event and returns it.
    BattleControllerShipEvent& resetEvent(std::shared_ptr<model::PlayerColor> playerColor,
                                          std::shared_ptr<model::ship::ShipType> shipType, int32_t unitID) noexcept;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    std::shared_ptr<model::ship::ShipType> _shipType;
    int32_t _unitID = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
