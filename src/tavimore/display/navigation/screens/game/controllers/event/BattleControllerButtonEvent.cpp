/*
 * Builds button events as a thin layer over BattleControllerEvent, which supplies the non-bubbling
 * flag and the controller lookup.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

// The base named here is BattleControllerEvent, the same as in the C++ declaration; the two have
// to agree.
ORVIK_DEFINE_CLASS(BattleControllerButtonEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerButtonEvent",
                   BattleControllerEvent)

BattleControllerButtonEvent::BattleControllerButtonEvent(std::string type) : BattleControllerEvent(std::move(type)) {}

BattleControllerButtonEvent::~BattleControllerButtonEvent() = default;

}  // namespace tavimore::display::navigation::screens::game::controllers::event
