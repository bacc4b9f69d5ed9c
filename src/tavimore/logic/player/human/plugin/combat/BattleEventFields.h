#pragma once

#include <cstdint>

namespace quandrel::event {
class Event;
}
namespace tavimore::display::navigation::screens::game::controllers::event {
class BattleControllerPlanetHitEvent;
class BattleControllerPlanetHitSelectedEvent;
class BattleControllerShipEvent;
class BattleControllerShipHitEvent;
class BattleControllerShipHitSelectedEvent;
}  // namespace tavimore::display::navigation::screens::game::controllers::event

namespace tavimore::logic::player::human::plugin::combat {

// The battle and board controllers' payload events as the battle plugins
// read them. A type error for an event of another class (the planet and the
// ship hit-selected events share one type string: each plugin takes it as
// its own class).
struct BattleEventFields {
    using ShipHit = display::navigation::screens::game::controllers::event::BattleControllerShipHitEvent;
    using Ship = display::navigation::screens::game::controllers::event::BattleControllerShipEvent;
    using ShipHitSelected =
        display::navigation::screens::game::controllers::event::BattleControllerShipHitSelectedEvent;
    using PlanetHit = display::navigation::screens::game::controllers::event::BattleControllerPlanetHitEvent;
    using PlanetHitSelected =
        display::navigation::screens::game::controllers::event::BattleControllerPlanetHitSelectedEvent;

    static ShipHit& shipHit(quandrel::event::Event& event);
    static Ship& ship(quandrel::event::Event& event);
    static ShipHitSelected& shipHitSelected(quandrel::event::Event& event);
    static PlanetHit& planetHit(quandrel::event::Event& event);
    static PlanetHitSelected& planetHitSelected(quandrel::event::Event& event);
    // The tapped hex of the board controller's selected-hex event.
    static int32_t hexIdx(quandrel::event::Event& event);
};

}  // namespace tavimore::logic::player::human::plugin::combat
