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

// A weapon icon of a planet group's readout tapped (planet selection
// handler): the planet's index. Its type string is the ship hit-selected
// event's: only one of the two hit plugins listens at a time, and each
// takes the event as its own class.
class BattleControllerPlanetHitSelectedEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerPlanetHitSelectedEvent)
public:
    static constexpr const char* SELECTED = "selectedBattleControllerShipHitSelectedEvent";

    explicit BattleControllerPlanetHitSelectedEvent(std::string type);
    ~BattleControllerPlanetHitSelectedEvent() override;

    int32_t planetIndex() const noexcept { return _planetIndex; }
    // Stores the payload, resets the event and returns it.
    BattleControllerPlanetHitSelectedEvent& resetEvent(int32_t planetIndex) noexcept;

private:
    int32_t _planetIndex = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
