/*
 * Narrows a general event to the concrete battle or board event that a handler expects. Every
 * accessor goes through the same checked cast, so a handler either gets a typed reference to the
 * very event it was given or is left by a TypeError. The references own nothing and are valid only
 * as long as the caller's event.
 */
#include "tavimore/logic/player/human/plugin/combat/BattleEventFields.h"

#include "quandrel/event/Event.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"

namespace tavimore::logic::player::human::plugin::combat {

namespace events = display::navigation::screens::game::controllers::event;

namespace {

template <class E>
E& as(quandrel::event::Event& event) {
    // Casting a pointer yields null on a mismatch, so the error can name both the event and the
    // wanted class; a reference cast would throw std::bad_cast instead.
    auto* typed = dynamic_cast<E*>(&event);
    if (!typed) throw runtime::error::TypeError("event " + event.toString() + " is no " + E::staticClass().name());
    return *typed;
}

}  // namespace

BattleEventFields::ShipHit& BattleEventFields::shipHit(quandrel::event::Event& event) { return as<ShipHit>(event); }

BattleEventFields::Ship& BattleEventFields::ship(quandrel::event::Event& event) { return as<Ship>(event); }

BattleEventFields::ShipHitSelected& BattleEventFields::shipHitSelected(quandrel::event::Event& event) {
    return as<ShipHitSelected>(event);
}

BattleEventFields::PlanetHit& BattleEventFields::planetHit(quandrel::event::Event& event) {
    return as<PlanetHit>(event);
}

BattleEventFields::PlanetHitSelected& BattleEventFields::planetHitSelected(quandrel::event::Event& event) {
    return as<PlanetHitSelected>(event);
}

// Returns the index and not the event, which keeps the board event's class out of the header.
int32_t BattleEventFields::hexIdx(quandrel::event::Event& event) {
    return as<events::BoardControllerHexEvent>(event).hexIdx();
}

}  // namespace tavimore::logic::player::human::plugin::combat
