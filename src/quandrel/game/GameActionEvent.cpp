/*
 * Defines the event an action sends about itself: the constructor turns bubbling off and action()
 * derives the action from the target.
 */
#include "quandrel/game/GameActionEvent.h"

#include "quandrel/game/GameActionNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(GameActionEvent, "quandrel.game::GameActionEvent", event::Event)

GameActionEvent::GameActionEvent(std::string type) : Event(std::move(type), false) {}

GameActionNode* GameActionEvent::action() const noexcept {
    return targetAs<GameActionNode>();
}

}  // namespace quandrel::game
