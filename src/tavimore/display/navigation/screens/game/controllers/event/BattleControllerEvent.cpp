/*
 * Implements the common base of the battle events, which fixes that none of them bubbles and
 * derives the controller from the dispatch target.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BattleControllerEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerEvent",
                   quandrel::event::Event)

BattleControllerEvent::BattleControllerEvent(std::string type) : Event(std::move(type), false) {}

BattleControllerEvent::~BattleControllerEvent() = default;

// Subclasses inherit this lookup and store no controller; a reset clears the target, so ask for
// the controller during the dispatch.
BattleControllerNode* BattleControllerEvent::controller() const noexcept { return targetAs<BattleControllerNode>(); }

}  // namespace tavimore::display::navigation::screens::game::controllers::event
