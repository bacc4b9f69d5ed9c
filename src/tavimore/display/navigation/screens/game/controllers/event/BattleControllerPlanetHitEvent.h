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

// A shot of the centre panel dragged onto a planet (planet shot drag
// handler): the hit's index and, once assigned, the defender's colour and
// the planet's index in the battle sector (no colour and -1 otherwise).
class BattleControllerPlanetHitEvent : public BattleControllerEvent {
    ORVIK_CLASS(BattleControllerPlanetHitEvent)
public:
    static constexpr const char* PICKED_UP = "pickedUpBattleControllerPlanetHitEvent";
    static constexpr const char* ASSIGNED = "assignedBattleControllerPlanetHitEvent";
    static constexpr const char* CANCELED = "canceledBattleControllerPlanetHitEvent";

    explicit BattleControllerPlanetHitEvent(std::string type);
    ~BattleControllerPlanetHitEvent() override;

    int32_t hitIndex() const noexcept { return _hitIndex; }
    const std::shared_ptr<model::PlayerColor>& destinationColor() const noexcept { return _destinationColor; }
    int32_t planetIndex() const noexcept { return _planetIndex; }
    // Stores the payload, resets the event and returns it.
    BattleControllerPlanetHitEvent& resetEvent(int32_t hitIndex,
                                               std::shared_ptr<model::PlayerColor> destinationColor,
                                               int32_t planetIndex) noexcept;

private:
    int32_t _hitIndex = -1;
    std::shared_ptr<model::PlayerColor> _destinationColor;
    int32_t _planetIndex = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
